/*
 * Decides when a tip page may appear and builds its content from constant tables. Show_Tip checks
 * the page index and the once-per-turn flag, places the tip window, then builds a node layer at
 * the window's position; the turn events clear the flag again. Read-all mode borrows the same
 * index and puts the saved one back on leaving. The operations return false while the system is
 * not ready, so Initialize comes first.
 */
#include "app/CXTutorTipSystem.h"

#include <cstring>

#include "app/CAppSys.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/SXTutorTipPageTable.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXMediaLayer.h"
#include "game/CXGameRoot.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stage/sprite.h"

namespace qv {

namespace {

int Whole(float value) { return static_cast<int>(value); }

stage::Node* GUI_Layer() { return Media_Layer_Node(E_LAYER_INDEX_GUI); }

// The registered sheet of that file; 0 when the media table has none.
CXID Find_Sheet(const char* pFile) {
    // The two tables run in parallel: entry i of one names the file whose id entry i of the other
    // points to. The id is read through the pointer at the time of the call, and the name must
    // match exactly, including case.
    for (int i = 0; i < kNumAppTextures; ++i) {
        if (std::strcmp(kAppTextureTable[i].pFile, pFile) == 0) return *kAppTextureIDs[i];
    }
    return 0;
}

stage::Sprite* Create_Sheet_Cell_Sprite(const char* pFile, int cell) {
    CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    const CXID sheet = Find_Sheet(pFile);
    stage::Texture* pTexture = textures.Get_Stage_Tex2D_Pointer(sheet);
    // Without a texture there is nothing to cut from, so the rectangle is not even looked up and
    // the picture is left out.
    if (pTexture == nullptr) return nullptr;
    const CXRect rect = textures.Get_Rect_From_Texture_RectList(sheet, cell);
    return stage::Sprite::create(pTexture, stage::Rect{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height});
}

stage::Node* Create_Picture_Node(const SXTutorTipPictureRow& row) {
    // The kind decides how pName is read: as a sheet's file, a picture file, an atlas frame or the
    // label's own text. The cell matters to sheet cells alone and the colour to labels alone. A
    // kind outside the four ends in null.
    switch (row.kind) {
        case E_TIP_PICTURE_SHEET_CELL: return Create_Sheet_Cell_Sprite(row.pName, row.cell);
        case E_TIP_PICTURE_FILE: return stage::Sprite::create(std::string(row.pName));
        case E_TIP_PICTURE_ATLAS_FRAME: return stage::Sprite::create_from_frame(row.pName);
        case E_TIP_PICTURE_LABEL: {
            stage::Label* pLabel = stage::Label::create(C_TutorTip_Font, row.pName, stage::TextAlign::Center);
            if (pLabel != nullptr) pLabel->set_color(stage::Color3{row.color.r, row.color.g, row.color.b});
            return pLabel;
        }
    }
    return nullptr;
}

}  // namespace

// Works in coordinates whose y grows upwards. Centred, a window 301.5 wide on a screen of 1024 is
// cut to 301, halved as an integer to 150 and placed at x = 362. Otherwise, with a screen height
// of 768, a top bar of 40.9 and a window of 300.2, y is 768 - 40 - 300 = 428.
CXPoint Get_TutorTip_Window_Position(bool readAll, CXSize screen, CXSize menuBar, CXSize topBar, CXSize tipWindow) {
    if (readAll) {
        return {screen.width * 0.5f - static_cast<float>(Whole(tipWindow.width) / 2),
                screen.height * 0.5f - static_cast<float>(Whole(tipWindow.height) / 2)};
    }
    return {static_cast<float>(Whole(menuBar.width)),
            screen.height - static_cast<float>(Whole(topBar.height)) - static_cast<float>(Whole(tipWindow.height))};
}

CXString Get_TutorTip_Paragraph_Text(const char* pText, const char* pJoined) {
    CXString text(pText);
    if (pJoined != nullptr) text += pJoined;
    return text;
}

CXTutorTipSystem::~CXTutorTipSystem() = default;

bool CXTutorTipSystem::Initialize(int tipIndex, CXID texture, const std::array<CXPoint, 4>& positions) {
    if (!Enter_Ready()) return false;
    for (SXTipSlot& slot : m_Slots) slot.used = false;
    Clear_Turn_Flags();
    m_Tip_Index = tipIndex;
    m_Positions = positions;
    m_Texture = texture;
    m_ReadAll = false;
    m_pPageLayer.reset();
    rootGame.Write_Log("Success - APP - CXTutorTipSystem::Initialize()\n\n");
    return true;
}

bool CXTutorTipSystem::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    for (SXTipSlot& slot : m_Slots) slot.used = false;
    Remove_Page_Layer();
    Leave_Ready();
    rootGame.Write_Log("Success - APP - CXTutorTipSystem::Shutdown()\n\n");
    return true;
}

bool CXTutorTipSystem::Show_Tip(POID, bool force) {
    // The upper limit turns away both 23 and 10000, so force overrides the once-per-turn rule but
    // not finished or disabled tips.
    if (!Is_Ready_To_Use() || m_Tip_Index < 0 || m_Tip_Index > C_Last_Page) return false;
    if (!force && m_ShownThisTurn) return false;
    // Set for forced pages too, which therefore use up the turn's automatic one, and before the
    // layer is built, so a failed build also counts as shown.
    m_ShownThisTurn = true;
    rootInternal.Get_GUIHandler().Set_Active_Window(&win_S4_WTutorTip, true);
    // Must come before Build_Page_Layer, which copies the window's position, size and z order into
    // the new layer.
    Place_Window();
    Reset_Widgets();
    // The index counts from 0 and the display from 1: index 4 reads "5/23".
    CXString counter(m_Tip_Index + 1);
    counter += "/";
    counter += C_All_Shown;
    label_S4_WTutorTip_CurrentIndex.Set_Text(counter);
    if (GUI_Layer() == nullptr) return true;
    return Build_Page_Layer(m_Tip_Index);
}

// The once-per-turn flag stays set, so an unforced Show_Tip later in the same turn is still
// refused.
bool CXTutorTipSystem::Hide_Tip() {
    if (!Is_Ready_To_Use()) return false;
    Remove_Page_Layer();
    return true;
}

bool CXTutorTipSystem::Restart() {
    if (!Is_Ready_To_Use()) return false;
    m_Tip_Index = 0;
    // Lets the first page appear in the current turn even when another page was already shown in
    // it.
    Clear_Turn_Flags();
    Remove_Page_Layer();
    return true;
}

bool CXTutorTipSystem::Disable(int value) {
    if (!Is_Ready_To_Use()) return false;
    m_Tip_Index = value;
    // Switched off from the browser: leaving it must not bring the tips back.
    if (m_ReadAll) m_Saved_Tip_Index = value;
    return true;
}

bool CXTutorTipSystem::Set_ReadAll_Mode(bool on) {
    // Refusing a repeated call protects the saved index: entering twice would overwrite it with
    // the browser's page. Entering at page 7 saves 7 and starts at 0; after browsing to 12,
    // leaving returns to 7.
    if (!Is_Ready_To_Use() || on == m_ReadAll) return false;
    m_ReadAll = on;
    if (on) {
        m_Saved_Tip_Index = m_Tip_Index;
        m_Tip_Index = 0;
    } else {
        m_Tip_Index = m_Saved_Tip_Index;
    }
    return true;
}

bool CXTutorTipSystem::ReadAll_Mode_Reset() {
    if (!Is_Ready_To_Use() || !m_ReadAll) return false;
    // Moves the browser alone; the saved automatic position is untouched.
    m_Tip_Index = 0;
    return true;
}

bool CXTutorTipSystem::Event_ConfirmWindow_Show() {
    if (!Is_Ready_To_Use() || !win_S4_WTutorTip.Is_Visible() || !m_pPageLayer) return false;
    // The layer got its z when it was built and does not follow the window, so it is worked out
    // anew: a window now at 40 puts the page at 48.
    m_pPageLayer->set_local_z(win_S4_WTutorTip.Get_Z_Order() + C_Page_Layer_Z_Above_Window);
    return true;
}

bool CXTutorTipSystem::On_Event_Start_Turn() {
    if (!Is_Ready_To_Use()) return false;
    Clear_Turn_Flags();
    Set_Delay_Start();
    return true;
}

// Differs from a plain turn start by also taking down a page left over from before.
bool CXTutorTipSystem::On_Event_Continue_Game() {
    if (!On_Event_Start_Turn()) return false;
    Remove_Page_Layer();
    return true;
}

bool CXTutorTipSystem::Start_ShowTip_Delay() {
    if (!Is_Ready_To_Use()) return false;
    Set_Delay_Start();
    return true;
}

int CXTutorTipSystem::Update() {
    // Pages are shown by the turn's events, never by time; the delay start is only kept.
    if (Is_Ready_To_Use() && m_Tip_Index <= C_Last_Page) static_cast<void>(rootInternal.Get_TimeHandler().Get_Elapsed_Time());
    return 0;
}

bool CXTutorTipSystem::Add_Member(const CXTutorTip& tip, int slot) {
    if (!Is_Ready_To_Use() || slot < 0 || slot >= C_Numof_Slots) return false;
    SXTipSlot& target = m_Slots[static_cast<std::size_t>(slot)];
    target.used = true;
    target.tip = tip;
    return true;
}

bool CXTutorTipSystem::On_Event_Restart_Game() {
    if (!Is_Ready_To_Use()) return false;
    // Asks the stored setting, not m_Tip_Index. Switched-off tips count as success, but flags,
    // delay and layer stay as they are.
    if (CAppSys::Get_Value__SDX_tipIndex() == C_Disabled) return true;
    Clear_Turn_Flags();
    Set_Delay_Start();
    Remove_Page_Layer();
    return true;
}

bool CXTutorTipSystem::On_Event_Unit_Move() {
    if (!Is_Ready_To_Use()) return false;
    m_UnitMoved = true;
    return true;
}

void CXTutorTipSystem::Clear_Turn_Flags() {
    m_ShownThisTurn = false;
    m_UnitMoved = false;
}

void CXTutorTipSystem::Set_Delay_Start() { m_DelayStart = rootInternal.Get_TimeHandler().Get_Elapsed_Time(); }

void CXTutorTipSystem::Remove_Page_Layer() {
    if (!m_pPageLayer) return;
    if (GUI_Layer() == nullptr) return;
    // The member's reference keeps the layer alive while it is emptied and detached, so it is
    // released last.
    m_pPageLayer->remove_all_children(true);
    m_pPageLayer->remove_from_parent(true);
    m_pPageLayer.reset();
}

void CXTutorTipSystem::Place_Window() const {
    const bool normal = !m_ReadAll;
    // Visibility is set in both modes, so the three buttons hidden for browsing return with the
    // next normal page.
    for (GXButton* pButton : {&btn_S4_WTutorTip__Close, &btn_S4_WTutorTip__DisableSystem, &btn_S4_WTutorTip__ShowAll}) {
        pButton->Set_Visible(normal);
    }
    win_S4_WTutorTip.Set_Screen_Position(Get_TutorTip_Window_Position(m_ReadAll, rootInternal.Get_Window_Size(),
                                                                      win_S4_WMainMenu.Get_Size(),
                                                                      win_S4_WMainTop.Get_Size(),
                                                                      win_S4_WTutorTip.Get_Size()));
}

// Follows the order given to Initialize: text, picture, text, picture. Running it before each page
// undoes any move or scaling of these widgets.
void CXTutorTipSystem::Reset_Widgets() const {
    label_S4_WTutorTip_Text_01.Set_Local_Position(m_Positions[0]);
    img_S4_WTutorTip__Img_01.Set_Local_Position(m_Positions[1]);
    label_S4_WTutorTip_Text_02.Set_Local_Position(m_Positions[2]);
    img_S4_WTutorTip__Img_02.Set_Local_Position(m_Positions[3]);
    img_S4_WTutorTip__Img_01.Set_Scale(1.0f);
    img_S4_WTutorTip__Img_02.Set_Scale(1.0f);
}

// Expects a page in 0..22 and an existing GUI layer, both checked by Show_Tip; neither is tested
// again here.
bool CXTutorTipSystem::Build_Page_Layer(int page) {
    Remove_Page_Layer();
    // The local reference owns the new layer until the parent accepts it, so the early return
    // below releases it.
    stage::Ref<stage::Node> pLayer(stage::Layer::create());
    if (!pLayer) return false;
    const CXPoint at = win_S4_WTutorTip.Get_Screen_Position();
    const CXSize size = win_S4_WTutorTip.Get_Size();
    pLayer->set_anchor(stage::Vec2{0.0f, 0.0f});
    pLayer->set_position(at.x, at.y);
    pLayer->set_content_size(stage::Size{size.width, size.height});
    if (!GUI_Layer()->add_child(pLayer.get(), win_S4_WTutorTip.Get_Z_Order() + C_Page_Layer_Z_Above_Window)) return false;
    // Assigned only after the layer has been added, so a failed build leaves the member null.
    m_pPageLayer = pLayer;
    const SXTutorTipPageRow& row = kTutorTipPageTable[page];
    Add_Paragraph(*pLayer, row.first.pText, row.first.pJoined, row.first.y);
    Add_Paragraph(*pLayer, row.second.pText, row.second.pJoined, row.second.y);
    // A page's pictures are consecutive rows: first 10 with a count of 3 adds rows 10, 11 and 12,
    // and a count of 0 adds none.
    for (int i = row.firstPicture; i < row.firstPicture + row.numPictures; ++i) Add_Picture(*pLayer, kTutorTipPictureTable[i]);
    return true;
}

void CXTutorTipSystem::Add_Paragraph(stage::Node& layer, const char* pText, const char* pJoined, int y) {
    const CXString text = Get_TutorTip_Paragraph_Text(pText, pJoined);
    stage::Label* pLabel =
        stage::Label::create(C_TutorTip_Font, text.Get_Std_String(), stage::TextAlign::Left, C_TutorTip_Paragraph_Width);
    // Without the font the paragraph is dropped and the page still counts as built.
    if (pLabel == nullptr) return;
    pLabel->set_anchor(stage::Vec2{0.0f, 0.0f});
    pLabel->set_position(C_TutorTip_Paragraph_X, static_cast<float>(y));
    layer.add_child(pLabel, 0);
}

void CXTutorTipSystem::Add_Picture(stage::Node& layer, const SXTutorTipPictureRow& row) {
    stage::Node* pNode = Create_Picture_Node(row);
    // A missing picture leaves only itself out.
    if (pNode == nullptr) return;
    pNode->set_anchor(stage::Vec2{0.0f, 0.0f});
    pNode->set_position(row.position.x, row.position.y);
    pNode->set_scale(row.scale);
    // Paragraphs sit at z 0, so a row with a negative z lies behind the text and one with a
    // positive z in front.
    layer.add_child(pNode, row.z);
}

}  // namespace qv
