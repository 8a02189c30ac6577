/*
 * Shows short-lived text labels that move, may fade, and disappear when their time is up. Create
 * puts a label on a layer and records it with its creation time in a slot of m_Items; Update,
 * which has to be called regularly, compares ages and releases expired slots through
 * Release_By_ID. The list holds plain pointers that this class owns, so each removal must also
 * delete the item. Slots can be empty, which is why the loops run over the capacity and check for
 * null.
 */
#include "gamegfx/CXGFXTempSpawnHandler.h"

#include <cmath>
#include <new>
#include <string>

#include "engine/media/CXMediaLayer.h"
#include "game/CXGameRoot.h"
#include "stage/compound_actions.h"
#include "stage/property_actions.h"

namespace qv {

namespace {

// Whole milliseconds, worked out in floating point and truncated.
long long Milliseconds(const CXTime& time) {
    // For example, 2 seconds and 345678 microseconds give 2000 + 345.678, truncated to 2345.
    return static_cast<long long>(std::trunc(static_cast<double>(time.seconds) * 1000.0 + time.microseconds / 1000.0));
}

// Anything but the game layer becomes the GUI layer. Create and Release_By_ID both go through
// here, so a label is removed from the same layer it was added to.
stage::Node* Layer_Of(E_LAYER_INDEX layer) {
    return Media_Layer_Node(layer == E_LAYER_INDEX_GAME ? E_LAYER_INDEX_GAME : E_LAYER_INDEX_GUI);
}

}  // namespace

CXGFXTempSpawnHandler::CXGFXTempSpawnHandler() { m_Items.Reset_New_Size(C_Initial_Slots); }

CXGFXTempSpawnHandler::~CXGFXTempSpawnHandler() { Delete_All_Items(); }

void CXGFXTempSpawnHandler::Delete_All_Items() {
    // Deleting the null of an empty slot does nothing. The labels are not taken off their layer
    // here; Shutdown does that beforehand.
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) delete m_Items.Get_Data_At_Index(i);
    m_Items.Remove_All();
}

bool CXGFXTempSpawnHandler::Initialize() {
    if (!Enter_Ready()) return false;
    // Items are deleted before the list is resized, since the list itself does not own them.
    Delete_All_Items();
    m_Items.Reset_New_Size(C_Ready_Slots);
    rootGame.Write_Log("Success - CXGFXTempSpawnHandler:Initialize()\n\n");
    return true;
}

bool CXGFXTempSpawnHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) {
        if (const SXTempSpawnItem* pItem = m_Items.Get_Data_At_Index(i)) pItem->m_pLabel->remove_from_parent(true);
    }
    Delete_All_Items();
    Leave_Ready();
    // Labels still showing at shutdown are not counted as released, so the two totals differ by
    // their number.
    rootGame.Write_Log("Success - CXGFXTempSpawnHandler::Shutdown()\nm_Numof_SXTempSpawnItem_Created: " +
                       std::to_string(m_Numof_SXTempSpawnItem_Created) + "\nm_Numof_SXTempSpawnItem_Released: " +
                       std::to_string(m_Numof_SXTempSpawnItem_Released) + "\n\n");
    return true;
}

// The label gets its look and actions first and joins the layer last, so every earlier failure
// leaves the screen untouched.
bool CXGFXTempSpawnHandler::Create(const SXGFXTempSpawnItemTemplate& spawn) {
    if (!Is_Ready_To_Use() || !Media_Layers_Exist()) return false;
    const CXFont* pFont = rootInternal.Get_FontHandler().Get_Font_Pointer(spawn.m_FontID);
    if (pFont == nullptr) return false;
    stage::Label* pLabel = stage::Label::create(pFont->Get_File_Name().Get_Std_String(), spawn.m_Text.Get_Std_String());
    if (pLabel == nullptr) return false;
    pLabel->set_color({spawn.m_Color.r, spawn.m_Color.g, spawn.m_Color.b});
    pLabel->set_position(spawn.m_StartPosition.x, spawn.m_StartPosition.y);
    auto move = stage::MoveBy::create(spawn.m_MoveDuration, {spawn.m_MoveOffset.x, spawn.m_MoveOffset.y});
    if (spawn.m_Fade) {
        // The fade starts only after the move has ended. The lifetime is a separate value: if it
        // is shorter than both together, the label vanishes midway.
        pLabel->run_action(stage::Sequence::of(std::move(move), stage::FadeOut::create(spawn.m_FadeDuration)));
    } else {
        pLabel->run_action(stage::Sequence::of(std::move(move)));
    }
    auto* pItem = new (std::nothrow) SXTempSpawnItem{pLabel, rootInternal.Get_TimeHandler().Get_Elapsed_Time(),
                                                     spawn.m_LayerIndex, spawn.m_LifeTime_Milliseconds};
    if (pItem == nullptr) return false;
    const int index = m_Items.Add(pItem);
    if (!Layer_Of(spawn.m_LayerIndex)->add_child(pLabel, C_Z_Text)) {
        // Takes back the slot just filled, so that Update never meets an item whose label is on no
        // layer.
        m_Items.Remove(index);
        delete pItem;
        return false;
    }
    ++m_Numof_SXTempSpawnItem_Created;
    return true;
}

// The id is the slot index in m_Items. An empty slot returns false, so releasing twice does no
// harm unless a new label has taken the slot meanwhile.
bool CXGFXTempSpawnHandler::Release_By_ID(int index) {
    if (!Is_Ready_To_Use() || !Media_Layers_Exist()) return false;
    SXTempSpawnItem* pItem = m_Items.Get_Data_At_Index(index);
    if (pItem == nullptr) return false;
    pItem->m_pLabel->stop_all_actions();
    // Must come before the delete below, because both the label and its layer are read from the
    // item.
    Layer_Of(pItem->m_LayerIndex)->remove_child(pItem->m_pLabel.get(), true);
    m_Items.Remove(index);
    delete pItem;
    ++m_Numof_SXTempSpawnItem_Released;
    return true;
}

bool CXGFXTempSpawnHandler::Release_All() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) {
        if (m_Items.Is_Data_At_Index(i)) Release_By_ID(i);
    }
    return true;
}

bool CXGFXTempSpawnHandler::Update() {
    if (!Is_Ready_To_Use()) return false;
    // With no labels, neither the clock nor the slots are read.
    if (m_Items.Get_Numof_Elements() == 0) return true;
    const long long now = Milliseconds(rootInternal.Get_TimeHandler().Get_Elapsed_Time());
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) {
        const SXTempSpawnItem* pItem = m_Items.Get_Data_At_Index(i);
        // The comparison is strict: a label created at 2345 with a lifetime of 1000 is kept at
        // 3345 and goes at 3346. After the release pItem is dangling and must not be used again in
        // this pass.
        if (pItem != nullptr && Milliseconds(pItem->m_CreationTime) + pItem->m_LifeTime_Milliseconds < now) {
            Release_By_ID(i);
        }
    }
    return true;
}

}  // namespace qv
