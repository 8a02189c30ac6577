/*
 * Registers what the GUI consists of and turns touches into window and widget events. Windows, tab
 * windows and widgets are owned by their callers and merely listed here, while elements, painted
 * rectangles and static labels are created here and deleted by Release or the destructor. Setup
 * comes first, then Set_Texture, because set-up and creation calls are refused until a sheet is
 * set. Z order is the stacking rank: activating a node can raise it and lower those that stood
 * above it, and a touch goes to the highest visible node under the point. Touch begin records the
 * touched object, and touch end reports to that object wherever the finger lifts.
 */
#include "engine/gui/GXGUIHandler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXButton.h"
#include "engine/gui/GXCheckbox.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/gui/GXImageGrid.h"
#include "engine/gui/GXLabel.h"
#include "engine/gui/GXLabelGrid.h"
#include "engine/gui/GXList.h"
#include "engine/gui/GXRadio.h"
#include "engine/gui/GXWindow.h"
#include "engine/gui/GXWindowParent.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "engine/gui/GXsystemStaticLabel.h"
#include "stage/sprite_batch.h"

namespace qv {

namespace {

// Slots can be empty between used ones, so the walk goes over the whole capacity and skips the
// holes. Capacity and slot are read anew at each step, so a visitor that adds to the list may meet
// its own additions.
template <typename T, typename F>
void For_Each_Slot(const CXStaticOrderArray<T>& list, F&& visit) {
    for (int i = 0; i < list.Get_Capacity(); ++i) {
        if (list.Is_Data_At_Index(i)) visit(list.Get_Data_At_Index(i));
    }
}

// Where a layer's nodes go when its widget joins a window, and at what z
// above the window's (second: the nodes a layer draws above its others).
enum class E_ATTACH_TARGET { BATCH, GUI_LAYER };

struct SAttachRow {
    E_GXCONF_LAYER layer;
    E_ATTACH_TARGET target;
    int z;
    int zSecond;
};

// A window at z 100 gets its static backgrounds at 103 or 104, sprites at 103, icons at 104,
// static text at 105, external sprites at 106 and text at 107. Only the static background has a
// different second z.
constexpr SAttachRow C_Attach_Rows[] = {
    {E_GXCONF_LAYER_BACKGROUND_STATIC, E_ATTACH_TARGET::BATCH, 3, 4},
    {E_GXCONF_LAYER_BACKGROUND_SPRITE, E_ATTACH_TARGET::BATCH, 3, 3},
    {E_GXCONF_LAYER_ICON, E_ATTACH_TARGET::BATCH, 4, 4},
    {E_GXCONF_LAYER_TEXT_STATIC, E_ATTACH_TARGET::BATCH, 5, 5},
    {E_GXCONF_LAYER_SPRITE_EXTERNAL_TEXTURE, E_ATTACH_TARGET::GUI_LAYER, 6, 6},
    {E_GXCONF_LAYER_TEXT, E_ATTACH_TARGET::GUI_LAYER, 7, 7},
};

// Fills in the tag alone; the row and column fields keep the defaults of SGUIEventData.
SGUIEventData Window_Event(const GXUserTag& tag) {
    SGUIEventData data;
    data.tagID = tag.m_TagID;
    data.tagText = tag.m_TagText;
    return data;
}

// The tag comes from the widget and the cell from the element, so one callback on a grid can tell
// which of its cells was touched.
SGUIEventData Configurable_Event(const GXConfigurable& element, const GXConfigurableParent& widget) {
    SGUIEventData data = Window_Event(widget);
    data.rowCount = widget.Get_Row_Count();
    data.colCount = widget.Get_Column_Count();
    data.row = element.Get_Row();
    data.col = element.Get_Col();
    return data;
}

// The tag, callbacks and sounds of a window or tab window.
struct STouchParts {
    GXUserTag* pTag = nullptr;
    GXEventInterface* pEvents = nullptr;
    GXSoundInterface* pSounds = nullptr;
};

// Whatever is not a plain window is cast to a tab window, so a configurable must not be passed in.
// The pointers refer to base parts of the node itself and last as long as it does.
STouchParts Window_Parts(GXNode& node) {
    if (node.Get_Kind() == E_GXNODE_KIND_WINDOW) {
        auto& window = static_cast<GXWindow&>(node);
        return {&window, &window, &window};
    }
    auto& tab = static_cast<GXWindowParent&>(node);
    return {&tab, &tab, &tab};
}

void Play(bool on, CXID sound) {
    if (on) rootInternal.Get_SoundHandler().Play_Sound(sound);
}

// A new object under a slot of the id list, set up with that slot as its
// id and counted; a failed one is logged, its slot freed and destroyed.
template <typename T, typename L, typename S>
T* Create_Registered(CXStaticOrderArray<L>& idList, int& counter, const char* pErrorLine, S&& setup) {
    auto pNew = std::make_unique<T>();
    // The slot is taken before set-up because the slot number is the id that set-up needs.
    const int id = idList.Add(pNew.get());
    if (!setup(*pNew, id)) {
        Write_Log(pErrorLine);
        // The slot is emptied before pNew goes out of scope and deletes the object, so the list is
        // not left with a dangling pointer.
        idList.Remove(id);
        return nullptr;
    }
    ++counter;
    // Ownership passes out of the smart pointer here. From now on the object is deleted through
    // the handler's owning list, not by the caller that receives the pointer.
    return pNew.release();
}

// Releases and deletes every object of an owning list, counting each.
template <typename T>
void Delete_Owned(CXStaticOrderArray<T*>& list, int& counter) {
    // The slots hold dangling pointers from the delete until Remove_All below, so nothing run by
    // Release may walk this list.
    For_Each_Slot(list, [&counter](T* p) {
        p->Release();
        delete p;
        ++counter;
    });
    list.Remove_All();
}

// Appends the label, both numbers and the ending: 5 and 4 give "5/4" between pLabel and pEnd.
void Write_Pair(CXString& text, const char* pLabel, int a, int b, const char* pEnd) {
    text += pLabel;
    text += CXString(a);
    text += "/";
    text += CXString(b);
    text += pEnd;
}

}  // namespace

// Deletes the owned objects when Release was not called; after a Release the lists are empty and
// this does nothing. Windows and widgets are not touched, as their owners may have destroyed them
// already.
GXGUIHandler::~GXGUIHandler() { Release_Owned_Lists(); }

bool GXGUIHandler::Setup() {
    // A refused call leaves the lists, the sheet and the active pointers as they were.
    if (!Enter_Ready()) return false;
    m_NodeList.Reset_New_Size(C_List_Size_After_Setup);
    m_ConfigurableList.Reset_New_Size(C_List_Size_After_Setup);
    m_WindowParentWindowList.Reset_New_Size(C_List_Size_After_Setup);
    m_WindowParentList.Reset_New_Size(C_List_Size_After_Setup);
    m_WindowList.Reset_New_Size(C_List_Size_After_Setup);
    m_StaticLabelList.Reset_New_Size(C_List_Size_After_Setup);
    m_PaintedRectangleList.Reset_New_Size(C_List_Size_After_Setup);
    m_ConfigurableParentList.Reset_New_Size(C_List_Size_After_Setup);
    // The counters start from zero with each set-up, so the release report compares only what was
    // made and released since then.
    m_Counters = SGUICounters{};
    m_SheetSet = false;
    m_SheetID = 0;
    m_SheetWarned = false;
    m_SheetCells.Clear();
    m_pActiveWindow = nullptr;
    m_pActiveWindowParent = nullptr;
    m_pTouchedObject = nullptr;
    m_GUITouched = false;
    m_TouchCaptured = false;
    return true;
}

bool GXGUIHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Elements are deleted before the widgets and windows that point to them are released. A
    // widget's or window's Release may therefore forget its element pointers but must not follow
    // them.
    Release_Owned_Lists();
    For_Each_Slot(m_ConfigurableParentList, [this](GXConfigurableParent* p) {
        p->Release();
        ++m_Counters.m_ConfigurableParent_release;
    });
    For_Each_Slot(m_WindowParentWindowList, [this](GXNode* p) {
        p->Release();
        ++m_Counters.m_WindowParentWindow_release;
    });
    // The node list also holds the ids of the elements deleted above, so it is emptied without
    // visiting its entries.
    m_NodeList.Remove_All();
    m_ConfigurableParentList.Remove_All();
    m_WindowParentWindowList.Remove_All();
    m_WindowParentList.Remove_All();
    m_WindowList.Remove_All();
    m_pActiveWindow = nullptr;
    m_pActiveWindowParent = nullptr;
    m_pTouchedObject = nullptr;
    // The report needs the final counts, so it comes after the last release.
    Write_Release_Report(m_Counters);
    Leave_Ready();
    return true;
}

// Shared by Release and the destructor. It may run twice, since Delete_Owned leaves each list
// empty.
void GXGUIHandler::Release_Owned_Lists() {
    Delete_Owned(m_ConfigurableList, m_Counters.m_Configurable_delete);
    Delete_Owned(m_StaticLabelList, m_Counters.m_TextStatic_delete);
    Delete_Owned(m_PaintedRectangleList, m_Counters.m_BackgroundStatic_delete);
}

// Writes one summary with all pairs, then an extra error line for each pair that differs. With 12
// elements made and 11 deleted, the summary shows 12/11 and the same pair follows in an error
// line.
void GXGUIHandler::Write_Release_Report(const SGUICounters& c) {
    CXString summary;
    Write_Pair(summary, "GUI - Configurable new/delete: ", c.m_Configurable_new, c.m_Configurable_delete, "\n");
    Write_Pair(summary, "GUI - systemStaticLabel new/delete: ", c.m_TextStatic_new, c.m_TextStatic_delete, "\n");
    Write_Pair(summary, "GUI - systemPaintedRectangle new/delete: ", c.m_BackgroundStatic_new,
               c.m_BackgroundStatic_delete, "\n");
    Write_Pair(summary, "GUI - ConfigurableParent setup/release: ", c.m_ConfigurableParent_setup,
               c.m_ConfigurableParent_release, "\n\n");
    Write_Pair(summary, "GUI - WindowParentWindow setup/release: ", c.m_WindowParentWindow_setup,
               c.m_WindowParentWindow_release, "\n\n");
    Write_Log(summary);
    const struct {
        const char* pLine;
        int a;
        int b;
    } pairs[] = {
        {"Error - GUI - m_Configurable_new != m_Configurable_delete - ", c.m_Configurable_new, c.m_Configurable_delete},
        {"Error - GUI - m_TextStatic_new != m_TextStatic_delete - ", c.m_TextStatic_new, c.m_TextStatic_delete},
        {"Error - GUI - m_BackgroundStatic_new != m_BackgroundStatic_delete - ", c.m_BackgroundStatic_new,
         c.m_BackgroundStatic_delete},
        {"Error - GUI - m_ConfigurableParent_setup != m_ConfigurableParent_release - ", c.m_ConfigurableParent_setup,
         c.m_ConfigurableParent_release},
        {"Error - GUI - m_WindowParentWindow_setup != m_WindowParentWindow_release - ", c.m_WindowParentWindow_setup,
         c.m_WindowParentWindow_release},
    };
    for (const auto& pair : pairs) {
        if (pair.a == pair.b) continue;
        CXString line;
        Write_Pair(line, pair.pLine, pair.a, pair.b, "\n\n");
        Write_Log(line);
    }
}

// The result tells whether the texture is loaded, but the sheet counts as set either way and later
// creation calls are let through. A second call replaces both the id and the cell list.
bool GXGUIHandler::Set_Texture(CXID sheet) {
    if (!Is_Ready_To_Use()) return false;
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    m_SheetID = sheet;
    m_SheetCells = textures.Get_Texture_RectList(sheet);
    // A sheet without a cell list gets one default rectangle, so that index 0 exists.
    if (m_SheetCells.Is_Empty()) m_SheetCells.Add_Child(CXRect());
    m_SheetSet = true;
    return textures.Get_Texture_Pointer(sheet) != nullptr;
}

stage::Texture* GXGUIHandler::Get_Sheet_Texture() const {
    // The flag is tested rather than the id, because m_SheetID is 0 before a sheet is set and 0
    // can also be a real texture id.
    if (!m_SheetSet) return nullptr;
    return rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(m_SheetID);
}

// A window or element made before the sheet would draw from whatever texture
// holds id 0, so every such call is refused; the line is written once.
bool GXGUIHandler::Check_Sheet() {
    if (m_SheetSet) return true;
    if (!m_SheetWarned) {
        m_SheetWarned = true;
        Write_Log(C_Missing_Sheet_Line);
    }
    return false;
}

// On success the window stands in three lists: m_NodeList for its id, m_WindowParentWindowList for
// hit tests and ranking, and m_WindowList for the z moves of windows alone. The window must
// outlive its registration, because the lists keep its address.
bool GXGUIHandler::Setup_Window(GXWindow& window, CXID scene, CXPoint position, CXSize size, bool painted,
                                GXIndexList looks, unsigned char fillAlpha, CXColor3B fill, CXColor3B border,
                                unsigned char borderWidth) {
    if (!Is_Ready_To_Use() || !Check_Sheet()) return false;
    const bool done = Register_Node(
        window, scene, "Error - GXGUIHandler::Setup_Window() - new_obj->Setup()\n\n",
        [&](int id) { return window.Setup(id, position, size, painted, looks, fillAlpha, fill, border, borderWidth); });
    if (done) m_WindowList.Add(&window);
    return done;
}

bool GXGUIHandler::Setup_WindowParent(GXWindowParent& tab, CXID scene, CXPoint position, CXSize size, GXIndexList looks,
                                      unsigned char fillAlpha, CXColor3B fill, CXColor3B border,
                                      unsigned char borderWidth) {
    if (!Is_Ready_To_Use() || !Check_Sheet()) return false;
    const bool done = Register_Node(
        tab, scene, "Error - GXGUIHandler::Setup_TabWindow() - new_obj->Setup()\n\n",
        [&](int id) { return tab.Setup(id, position, size, looks, fillAlpha, fill, border, borderWidth); });
    if (done) m_WindowParentList.Add(&tab);
    return done;
}

// Common registration of windows and tab windows. A failed set-up gives its id slot back and joins
// no other list, so Release and the touch code do not meet a half-made node.
bool GXGUIHandler::Register_Node(GXNode& node, CXID scene, const char* pErrorLine,
                                 const std::function<bool(int id)>& setup) {
    const int id = m_NodeList.Add(&node);
    if (!setup(id)) {
        Write_Log(pErrorLine);
        m_NodeList.Remove(id);
        return false;
    }
    // The scene is assigned before the node enters the combined list, whose walks select nodes by
    // scene id.
    node.Assign_Screen_Scene(scene);
    m_WindowParentWindowList.Add(&node);
    ++m_Counters.m_WindowParentWindow_setup;
    return true;
}

// Widget ids come from m_ConfigurableParentList and are separate from node ids, so a widget and a
// window can carry the same number. Elements that a failed set-up had already created stay in the
// handler's lists until Release.
bool GXGUIHandler::Setup_ConfigurableParent(GXConfigurableParent& widget, const char* pErrorLine,
                                            const std::function<bool(int id)>& setup) {
    if (!Is_Ready_To_Use() || !Check_Sheet()) return false;
    const int id = m_ConfigurableParentList.Add(&widget);
    if (!setup(id)) {
        Write_Log(pErrorLine);
        m_ConfigurableParentList.Remove(id);
        return false;
    }
    ++m_Counters.m_ConfigurableParent_setup;
    return true;
}

// Capturing by reference is sound here because the lambda runs before Setup_ConfigurableParent
// returns. The same holds for the set-up calls below.
bool GXGUIHandler::Setup_Button(GXButton& button, CXPoint position, CXID font, GXIndexList looks) {
    return Setup_ConfigurableParent(button, "Error - GXGUIHandler::Setup_Button() - new_obj->Setup()\n\n",
                                    [&](int id) { return button.Setup(id, position, font, looks); });
}

bool GXGUIHandler::Setup_Label(GXLabel& label, CXPoint position, CXID font, CXString text, float width) {
    return Setup_ConfigurableParent(label, "Error - GXGUIHandler::Setup_Label() - new_obj->Setup()\n\n",
                                    [&](int id) { return label.Setup(id, position, font, text, width); });
}

bool GXGUIHandler::Setup_LabelStatic(GXLabelStatic& label, CXPoint position, CXString text) {
    return Setup_ConfigurableParent(label, "Error - GXGUIHandler::Setup_LabelStatic() - new_obj->Setup()\n\n",
                                    [&](int id) { return label.Setup(id, position, text); });
}

bool GXGUIHandler::Setup_LabelGrid(GXLabelGrid& grid, CXPoint position, CXID font, CXRowsCols rowsCols, CXSize cell,
                                   int columnGap, int rowGap) {
    return Setup_ConfigurableParent(
        grid, "Error - GXGUIHandler::Setup_LabelGrid() - new_obj->Setup()\n\n",
        [&](int id) { return grid.Setup(id, position, font, rowsCols, cell, columnGap, rowGap); });
}

// The flag true goes with the current sheet id. Setup_Image_ExtTexture passes false with the
// caller's own texture, and the two image grid calls differ in the same way.
bool GXGUIHandler::Setup_Image(GXImage& image, CXPoint position, GXIndexList looks) {
    return Setup_ConfigurableParent(image, "Error - GXGUIHandler::Setup_Image() - new_obj->Setup()\n\n",
                                    [&](int id) { return image.Setup(id, position, true, m_SheetID, looks); });
}

// The sheet must be set even though this image draws from another texture, since the check in
// Setup_ConfigurableParent applies to all widgets.
bool GXGUIHandler::Setup_Image_ExtTexture(GXImage& image, CXPoint position, CXID texture, GXIndexList looks) {
    return Setup_ConfigurableParent(image, "Error - GXGUIHandler::Setup_Image_ExtTexture() - new_obj->Setup()\n\n",
                                    [&](int id) { return image.Setup(id, position, false, texture, looks); });
}

bool GXGUIHandler::Setup_ImageGrid(GXImageGrid& grid, CXPoint position, CXRowsCols rowsCols, CXSize cell, int gap,
                                   GXIndexList looks) {
    return Setup_ConfigurableParent(
        grid, "Error - GXGUIHandler::Setup_ImageGrid() - new_obj->Setup()\n\n",
        [&](int id) { return grid.Setup(id, position, rowsCols, cell, gap, true, m_SheetID, looks); });
}

bool GXGUIHandler::Setup_ImageGrid_ExtTexture(GXImageGrid& grid, CXPoint position, CXRowsCols rowsCols, CXSize cell,
                                              int gap, CXID texture, GXIndexList looks) {
    return Setup_ConfigurableParent(
        grid, "Error - GXGUIHandler::Setup_ImageGrid_ExtTexture() - new_obj->Setup()\n\n",
        [&](int id) { return grid.Setup(id, position, rowsCols, cell, gap, false, texture, looks); });
}

bool GXGUIHandler::Setup_List(GXList& list, CXPoint position, CXSize row, int rows, CXID font, GXIndexList looks) {
    return Setup_ConfigurableParent(list, "Error - GXGUIHandler::Setup_List() - new_obj->Setup()\n\n",
                                    [&](int id) { return list.Setup(id, position, row, rows, font, looks); });
}

bool GXGUIHandler::Setup_Checkbox(GXCheckbox& box, CXPoint position, CXSize size, bool withBackground,
                                  GXIndexList looks) {
    return Setup_ConfigurableParent(box, "Error - GXGUIHandler::Setup_Checkbox() - new_obj->Setup()\n\n",
                                    [&](int id) { return box.Setup(id, position, size, withBackground, looks); });
}

bool GXGUIHandler::Setup_Radio(GXRadio& radio, CXPoint position, int count, bool vertical, GXIndexList looks) {
    return Setup_ConfigurableParent(radio, "Error - GXGUIHandler::Setup_Radio() - new_obj->Setup()\n\n",
                                    [&](int id) { return radio.Setup(id, position, count, vertical, looks); });
}

// An element shares the id list with windows and tab windows, which is how
// Get_Object_Pointer_From_ID finds all three. The id is its slot in m_NodeList, not its slot in
// the owning list.
GXConfigurable* GXGUIHandler::Create_Configurable(CXPoint position) {
    if (!Is_Ready_To_Use() || !Check_Sheet()) return nullptr;
    GXConfigurable* pNew = Create_Registered<GXConfigurable>(
        m_NodeList, m_Counters.m_Configurable_new, "Error - GXGUIHandler::Create_Configurable() - new_obj->Setup()\n\n",
        [position](GXConfigurable& c, int id) { return c.Setup(id, position); });
    // This second list is the one that owns the element; without the entry Release would not
    // delete it.
    if (pNew != nullptr) m_ConfigurableList.Add(pNew);
    return pNew;
}

// One list serves here both as id source and as owner, so the id is unique among painted
// rectangles only. The static labels below work the same way.
GXsystemPaintedRectangle* GXGUIHandler::Create_systemPaintedRectangle(CXSize size, GXIndexList looks, CXColor3B fill,
                                                                      CXColor3B outline, int outlineWidth) {
    if (!Is_Ready_To_Use() || !Check_Sheet()) return nullptr;
    return Create_Registered<GXsystemPaintedRectangle>(
        m_PaintedRectangleList, m_Counters.m_BackgroundStatic_new,
        "Error - GXGUIHandler::Create_systemPaintedRectangle() - new_obj->Setup()\n\n",
        [&](GXsystemPaintedRectangle& r, int id) { return r.Setup(id, size, looks, fill, outline, outlineWidth); });
}

GXsystemStaticLabel* GXGUIHandler::Create_systemStaticLabel(CXString text) {
    if (!Is_Ready_To_Use() || !Check_Sheet()) return nullptr;
    return Create_Registered<GXsystemStaticLabel>(
        m_StaticLabelList, m_Counters.m_TextStatic_new,
        "Error - GXGUIHandler::Create_systemStaticLabel() - new_obj->Setup()\n\n",
        [&text](GXsystemStaticLabel& l, int id) { return l.Setup(id, text); });
}

// Closes the gap left by a node that is being raised. If the step were 10 and nodes stood at 80,
// 90 and 100, raising the one at 80 would move the other two to 80 and 90. Nodes at or below z and
// nodes of other scenes stay put.
void GXGUIHandler::Lower_Scene_Above(CXID scene, int z, const GXNode* pExcept) const {
    const auto lower = [&](GXNode* pNode) {
        if (pNode == pExcept || pNode->Get_Scene_ID() != scene || pNode->Get_Z_Order() <= z) return;
        pNode->_Set_Z_Order(pNode->Get_Z_Order() - C_Z_Step);
    };
    For_Each_Slot(m_WindowList, [&](GXWindow* p) {
        // A window inside a tab window takes no rank of its own here; its tab window is lowered
        // instead.
        if (p->Get_Parent_Tab() == nullptr) lower(p);
    });
    For_Each_Slot(m_WindowParentList, [&](GXWindowParent* p) { lower(p); });
}

// Null clears the active window and leaves the active tab window as it is. Without reorder the
// window becomes active and visible, but no z order changes.
void GXGUIHandler::Set_Active_Window(GXWindow* pWindow, bool reorder) {
    if (!Is_Ready_To_Use()) return;
    m_pActiveWindow = pWindow;
    if (pWindow == nullptr) return;
    if (!pWindow->Is_Visible()) pWindow->Set_Visible(true);
    // Done before the window is raised, while its z still tells which nodes were above it.
    if (reorder) Lower_Scene_Above(pWindow->Get_Scene_ID(), pWindow->Get_Z_Order(), pWindow);
    GXWindowParent* pTab = pWindow->Get_Parent_Tab();
    if (pTab != nullptr) {
        // For a window inside a tab window, the tab window is the one raised, and both active
        // pointers end up set.
        if (reorder) pTab->_Set_Z_Order(C_Z_Active_WindowParent);
        m_pActiveWindowParent = pTab;
        return;
    }
    if (reorder) pWindow->_Set_Z_Order(C_Z_Active_Window);
    // A window outside any tab window leaves no tab window active.
    m_pActiveWindowParent = nullptr;
}

void GXGUIHandler::Set_Active_WindowParent(GXWindowParent* pTab) {
    if (!Is_Ready_To_Use()) return;
    m_pActiveWindowParent = pTab;
    if (pTab == nullptr) return;
    if (!pTab->Is_Visible()) pTab->Set_Visible(true);
    // Kept because the next line overwrites the z that Lower_Scene_Above needs for finding the
    // nodes that stood above this one.
    const int formerZ = pTab->Get_Z_Order();
    pTab->_Set_Z_Order(C_Z_Active_WindowParent);
    Lower_Scene_Above(pTab->Get_Scene_ID(), formerZ, pTab);
    if (pTab->Get_Child_From_Index(0) == nullptr) {
        m_pActiveWindow = nullptr;
        return;
    }
    // The child with the highest z becomes the active window, and on equal z the one with the
    // lowest index. The loop relies on the children being packed, as it stops at the first null.
    GXWindow* pTop = nullptr;
    for (int i = 0; pTab->Get_Child_From_Index(i) != nullptr; ++i) {
        GXWindow* pChild = pTab->Get_Child_From_Index(i);
        if (pTop == nullptr || pChild->Get_Z_Order() > pTop->Get_Z_Order()) pTop = pChild;
    }
    m_pActiveWindow = pTop;
    // This must follow the choice above, because it gives all children the same z and so wipes out
    // their ranking.
    for (int i = 0; pTab->Get_Child_From_Index(i) != nullptr; ++i) {
        pTab->Get_Child_From_Index(i)->_Set_Z_Order(C_Z_Active_Window);
    }
}

// Renumbers a scene from the top down with even steps while keeping the present order. If the top
// value were 100 and the step 10, nodes at 7, 5 and 5 would become 100, 90 and 80. An unknown
// scene changes nothing.
void GXGUIHandler::Update_All_Z_WindowParentAndWindow(const CXID& scene) {
    if (!Is_Ready_To_Use() || rootInternal.Get_ScreenSceneHandler().Get_ScreenScene_Pointer_From_ID(scene) == nullptr)
        return;
    std::vector<GXNode*> ranked;
    ranked.reserve(100);
    For_Each_Slot(m_WindowParentWindowList, [&](GXNode* p) {
        if (p->Get_Scene_ID() == scene) ranked.push_back(p);
    });
    // The sort is stable so that nodes with equal z keep their list order instead of swapping
    // places from call to call. Nodes are collected first, since setting z during the walk would
    // alter the sort key.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const GXNode* a, const GXNode* b) { return a->Get_Z_Order() > b->Get_Z_Order(); });
    int z = C_Z_Active_WindowParent;
    for (GXNode* pNode : ranked) {
        pNode->_Set_Z_Order(z);
        z -= C_Z_Step;
    }
}

// Hidden nodes count too, because On_ScreenScene_Activate asks before it shows the scene. Equal z
// goes to the earlier slot, and a scene without nodes gives null.
GXNode* GXGUIHandler::Find_Top_Of_Scene(CXID scene) const {
    GXNode* pTop = nullptr;
    For_Each_Slot(m_WindowParentWindowList, [&](GXNode* p) {
        if (p->Get_Scene_ID() != scene) return;
        if (pTop == nullptr || p->Get_Z_Order() > pTop->Get_Z_Order()) pTop = p;
    });
    return pTop;
}

void GXGUIHandler::On_ScreenScene_Activate(CXID scene) {
    if (!Is_Ready_To_Use()) return;
    // The active pointers are set directly, not through the Set_Active calls, so no z order moves
    // before the ranking at the end. A scene without nodes leaves both pointers as they were.
    if (GXNode* pTop = Find_Top_Of_Scene(scene)) {
        if (pTop->Get_Kind() == E_GXNODE_KIND_TABWINDOW) {
            m_pActiveWindowParent = static_cast<GXWindowParent*>(pTop);
            m_pActiveWindow = nullptr;
        } else {
            m_pActiveWindow = static_cast<GXWindow*>(pTop);
            m_pActiveWindowParent = m_pActiveWindow->Get_Parent_Tab();
        }
    }
    // A tab window shows its active child only, so its children are left to it.
    For_Each_Slot(m_WindowParentWindowList, [scene](GXNode* p) {
        const bool inTab =
            p->Get_Kind() == E_GXNODE_KIND_WINDOW && static_cast<GXWindow*>(p)->Get_Parent_Tab() != nullptr;
        // Besides showing this scene's nodes, this hides those of all other scenes.
        if (!inTab) p->Set_Visible(p->Get_Scene_ID() == scene);
    });
    Update_All_Z_WindowParentAndWindow(scene);
}

// Hides the scene's windows, including those inside tab windows. The active pointers and z orders
// stay, so the next activation finds the same top node.
void GXGUIHandler::On_ScreenScene_Deactivate(CXID scene) {
    if (!Is_Ready_To_Use()) return;
    For_Each_Slot(m_WindowParentWindowList, [scene](GXNode* p) {
        if (p->Get_Scene_ID() == scene) p->Set_Visible(false);
    });
}

bool GXGUIHandler::Add_Child_To_Window(GXWindow* pWindow, GXNode* pNode) {
    if (!Is_Ready_To_Use() || pWindow == nullptr || pWindow->Get_Batch_Node() == nullptr || pNode == nullptr)
        return false;
    // Only configurables have layers to attach; a window or tab window is accepted with nothing
    // done.
    if (pNode->Get_Kind() != E_GXNODE_KIND_CONFIGURABLE) return true;
    const auto& element = static_cast<const GXConfigurable&>(*pNode);
    for (const SAttachRow& row : C_Attach_Rows) Add_Layer_To_Window(pWindow, element, row.layer);
    return true;
}

// Can also be called for one layer alone. True means that the layer has a row in the table, not
// that a node was added; an unlisted layer gives false.
bool GXGUIHandler::Add_Layer_To_Window(GXWindow* pWindow, const GXConfigurable& element, int layer) const {
    if (!Is_Ready_To_Use() || pWindow == nullptr || pWindow->Get_Batch_Node() == nullptr) return false;
    for (const SAttachRow& row : C_Attach_Rows) {
        if (row.layer != layer) continue;
        stage::Node* pTarget =
            row.target == E_ATTACH_TARGET::BATCH ? pWindow->Get_Batch_Node() : Media_Layer_Node(E_LAYER_INDEX_GUI);
        const int z = pWindow->Get_Z_Order();
        for (int i = 0; pTarget != nullptr && i < element.Get_Layer_Node_Count(row.layer); ++i) {
            // Get_Layer_Node sets this for a node that belongs above the others of its layer,
            // which selects zSecond.
            bool second = false;
            stage::Node* pLayerNode = element.Get_Layer_Node(row.layer, i, second);
            if (pLayerNode != nullptr) pTarget->add_child(pLayerNode, z + (second ? row.zSecond : row.z));
        }
        return true;
    }
    return false;
}

// Picks the highest visible node whose screen rectangle holds the point. On equal z the earlier
// slot wins, because only a greater z replaces the find.
GXNode* GXGUIHandler::Find_Hit_Window(CXPoint point) const {
    GXNode* pHit = nullptr;
    For_Each_Slot(m_WindowParentWindowList, [&](GXNode* p) {
        if (!p->Is_Visible() || !p->Get_Screen_Rect().containsPoint(point)) return;
        if (pHit == nullptr || p->Get_Z_Order() > pHit->Get_Z_Order()) pHit = p;
    });
    return pHit;
}

void GXGUIHandler::Raise_Begin(GXNode& node, const SGUIEventData& data) const {
    const STouchParts parts = Window_Parts(node);
    Play(parts.pSounds->m_BeginSoundOn, parts.pSounds->m_BeginSound);
    if (parts.pEvents->m_pCallback_TouchBegin != nullptr) parts.pEvents->m_pCallback_TouchBegin(data);
}

// Lifting outside gives neither click nor sound, but Event_TouchEnd still runs so that the pressed
// state can end. The click callback must not destroy the window, because the parts are used after
// it.
void GXGUIHandler::Raise_End(GXNode& node, const SGUIEventData& data, bool inside) const {
    const STouchParts parts = Window_Parts(node);
    if (inside) {
        if (parts.pEvents->m_pCallback_Click != nullptr) parts.pEvents->m_pCallback_Click(data);
        Play(parts.pSounds->m_EndSoundOn, parts.pSounds->m_EndSound);
    }
    parts.pEvents->Event_TouchEnd(nullptr, inside);
}

// A callback may activate, show or fill windows, so the walk runs over the
// list as it stood before the first callback.
bool GXGUIHandler::Touch_Begin_Configurables(GXWindow& window, CXPoint point) {
    std::vector<GXConfigurable*> elements;
    For_Each_Slot(window.Get_Configurables(), [&](GXConfigurable* p) { elements.push_back(p); });
    bool touched = false;
    for (GXConfigurable* pElement : elements) {
        // Tested when the element's turn comes, not when the list is copied, so an element that an
        // earlier callback hid or disabled is skipped.
        if (!pElement->Is_Enabled() || !pElement->Is_Touch_Events_Enabled() || !pElement->Is_Visible() ||
            !pElement->Get_Screen_Rect().containsPoint(point))
            continue;
        if (GXConfigurableParent* pWidget = pElement->Get_Parent()) {
            Play(pWidget->m_BeginSoundOn, pWidget->m_BeginSound);
            if (pWidget->m_pCallback_TouchBegin != nullptr)
                pWidget->m_pCallback_TouchBegin(Configurable_Event(*pElement, *pWidget));
            pWidget->Event_TouchBegin(pElement);
        }
        // The walk does not stop at the first hit. Overlapping elements each get their begin
        // event, but only the last one is remembered and gets the touch end. An element without a
        // widget is remembered too, though it raises no events.
        m_pTouchedObject = pElement;
        touched = true;
    }
    return touched;
}

bool GXGUIHandler::Delegation_Event_Touch_Begin(CXPoint point) {
    if (!Is_Ready_To_Use()) return false;
    // State from an earlier touch is dropped first, so a begin that hits nothing cannot leave an
    // old object for the next touch end.
    m_TouchCaptured = false;
    m_pTouchedObject = nullptr;
    GXNode* pHit = Find_Hit_Window(point);
    if (pHit == nullptr) {
        m_GUITouched = false;
        return false;
    }
    if (pHit->Get_Kind() == E_GXNODE_KIND_WINDOW) {
        auto* pWindow = static_cast<GXWindow*>(pHit);
        // Activation comes before the callbacks, so they already see the touched window as the
        // active one. m_RaiseOnTouch decides whether it also moves to the front.
        if (pWindow != m_pActiveWindow) Set_Active_Window(pWindow, m_RaiseOnTouch);
        // The window raises its own begin event only when no element took the touch.
        if (!Touch_Begin_Configurables(*pWindow, point)) {
            Raise_Begin(*pWindow, Window_Event(*pWindow));
            m_pTouchedObject = pWindow;
        }
    } else {
        auto* pTab = static_cast<GXWindowParent*>(pHit);
        if (pTab != m_pActiveWindowParent) Set_Active_WindowParent(pTab);
        pTab->Local_Objects_Touched(point);
        // The active pointer is read again after Local_Objects_Touched instead of using pTab, in
        // case that call changed or cleared it. The tab window then becomes the touched object, so
        // the touch end goes to it.
        if (m_pActiveWindowParent != nullptr) {
            Raise_Begin(*m_pActiveWindowParent, Window_Event(*m_pActiveWindowParent));
            m_pTouchedObject = m_pActiveWindowParent;
        }
    }
    m_TouchCaptured = true;
    m_GUITouched = true;
    return true;
}

// A click needs the finger to lift within the rectangle of the object where the touch began. The
// result is true for any touch that began on a remembered object, even when it ends outside.
bool GXGUIHandler::Delegation_Event_Touch_End(CXPoint point) {
    if (!Is_Ready_To_Use()) return false;
    // A local copy is used because callbacks below may change m_pTouchedObject.
    GXNode* pTouched = m_pTouchedObject;
    if (pTouched == nullptr) {
        m_GUITouched = false;
        return false;
    }
    // Worked out before any callback, which might move the object.
    const bool inside = pTouched->Get_Screen_Rect().containsPoint(point);
    if (pTouched->Get_Kind() == E_GXNODE_KIND_CONFIGURABLE) {
        auto* pElement = static_cast<GXConfigurable*>(pTouched);
        if (GXConfigurableParent* pWidget = pElement->Get_Parent()) {
            if (inside) {
                if (pWidget->m_pCallback_Click != nullptr)
                    pWidget->m_pCallback_Click(Configurable_Event(*pElement, *pWidget));
                Play(pWidget->m_EndSoundOn, pWidget->m_EndSound);
            }
            pWidget->Event_TouchEnd(pElement, inside);
        }
    } else {
        Raise_End(*pTouched, Window_Event(*Window_Parts(*pTouched).pTag), inside);
    }
    // Cleared after the callbacks, so they still see the touch in progress. m_TouchCaptured is
    // left alone here and is reset by the next touch begin.
    m_pTouchedObject = nullptr;
    m_GUITouched = false;
    return true;
}

// Covers windows, tab windows and elements. Ids of widgets, painted rectangles and static labels
// belong to other lists and must not be looked up here.
GXNode* GXGUIHandler::Get_Object_Pointer_From_ID(CXID id) const {
    if (!Is_Ready_To_Use()) return nullptr;
    return m_NodeList.Get_Data_At_Index(id);
}

// One line for each window and tab window of the current scene, in list order and not by z, with a
// blank line at the end. Before Setup the text is empty.
CXString GXGUIHandler::Get_Window_WindowParent_Info_List() const {
    CXString text;
    if (!Is_Ready_To_Use()) return text;
    const CXID current = rootInternal.Get_ScreenSceneHandler().Get_Current_ScreenScene_ID();
    For_Each_Slot(m_WindowParentWindowList, [&](const GXNode* p) {
        if (p->Get_Scene_ID() != current) return;
        text += p->m_Name;
        text += "  -  Node id: ";
        text += CXString(p->Get_Index());
        text += " - z: ";
        text += CXString(p->Get_Z_Order());
        text += "  -  ssID: ";
        text += CXString(p->Get_Scene_ID());
        text += "\n";
    });
    text += "\n";
    return text;
}

}  // namespace qv
