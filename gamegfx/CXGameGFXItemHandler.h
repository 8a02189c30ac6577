#pragma once
// The sprites of the units and settlements on the map. They live in 32 sprite batches on the
// game layer, one per sheet, so that each sheet is drawn in one pass; every sprite has an id in
// the item store, and a game object remembers its ids in its visual table. The handler rebuilds
// an object's sprites from the game state, hides and darkens what the viewer cannot see, and
// walks a moving unit's sprites along its path.
#include <array>
#include <cstdint>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"
#include "gamegfx/CXGameGFXGameAccess.h"
#include "gamegfx/CXGameGFXItem.h"
#include "stage/ref.h"
#include "stage/sprite_batch.h"

namespace qv {

class CXGameObject;
class CXGameUnit;
class CXGameBuilding;
class CXGObjTexInfoProvider;

class CXGameGFXItemHandler : public CXReadyFlags, public CXGameGFXGameAccess {
public:
    static constexpr int C_Numof_Batches = 32;
    // The batches lie this far above the z their creator gives.
    static constexpr int C_Batch_Z_Base = 60;
    static constexpr int C_Batch_Initial_Capacity = 8;
    static constexpr int C_Max_Refreshes_Per_Frame = 25;
    // A walking unit advances at most one point per this many milliseconds.
    static constexpr int C_Walk_Step_Milliseconds = 60;

    // Groups the application creates at start.
    enum E_GROUP : int {
        E_GROUP_SETTLEMENT = 0,
        E_GROUP_MOUNT = 1,
        E_GROUP_OBJECT_INFO = 7,
        E_GROUP_PLAYER_FLAG = 8,
    };
    // Entries of an object's visual table.
    enum E_VISUAL : int {
        E_VISUAL_UNIT_MOUNT = 0,
        E_VISUAL_UNIT_BODY = 1,
        E_VISUAL_BUILDING_FLAG = 4,
        E_VISUAL_UNIT_HP = 5,
        E_VISUAL_UNIT_EXP = 6,
        E_VISUAL_UNIT_FLAG = 8,
        E_VISUAL_UNIT_CAN_ATTACK = 9,
        E_VISUAL_UNIT_CAN_MOVE = 10,
    };

    CXGameGFXItemHandler();
    ~CXGameGFXItemHandler();

    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();

    // The cells come from this provider; the root's unless set.
    void Set_ObjTexInfoProvider(const CXGObjTexInfoProvider* pProvider) { m_pProvider = pProvider; }

    // A batch on a registered texture, or on a picture file loaded into the engine's cache.
    bool Create_BatchSystem(int index, CXID texture, int z);
    bool Create_BatchSystem_By_File(int index, const CXString& file, int z);

    bool Create_GFXItem(CXID& id, int group, int cell, CXPoint position);
    bool Create_GFXItem(CXID& id, int group, const CXString& frameName, CXPoint position);
    bool Update_GFXItem_Position(CXID id, CXPoint position);
    bool Release_GFXItem(CXID id);
    bool Release_All_GFXItem();
    // Ids that are not in use are skipped.
    bool Release_All_GFXItem_In_List(CXList<CXID>& ids);

    // Creates, updates or releases every sprite of one object.
    bool Update_GameObject_All_GFXItem(GOID object, POID viewer, POID playerInTurn, CXID mapNode);
    bool Update_For_Vision(POID viewer, CXID mapNode);
    bool Update_GameObject_Moving(POID viewer, POID playerInTurn, CXID mapNode, float dt);
    // The per-frame entry: the walks, then at most 25 objects refreshed in turn.
    bool Update(POID viewer, POID playerInTurn, CXID mapNode, float dt);

    // Null for an id not in use.
    const CXGameGFXItem* Get_GFXItem(CXID id) const;
    stage::SpriteBatch* Get_Batch_Node(int index) const;
    int Get_Numof_Items() const { return m_Items.Get_Numof_Elements(); }
    GOID Get_Refresh_Cursor() const { return m_RefreshCursor; }

private:
    struct SBatchSlot {
        bool inUse = false;
        bool fromFile = false;
        CXString textureName;
        stage::Ref<stage::SpriteBatch> node;
        CXID textureID = 0;
    };
    // What one refresh of an object needs.
    struct SRefresh {
        CXGameObject* pObject;
        POID viewer;
        POID playerInTurn;
        bool seen;
    };

    bool Can_Draw() const;
    bool Can_Create_Batch(int index) const;
    bool Add_Batch(int index, stage::SpriteBatch* pBatch, int z, bool fromFile, const CXString& name, CXID texture);
    bool Group_Has_Node(int group) const;
    bool Store_Item(CXID& id, CXGameGFXItem* pItem, int group, bool setUp);
    CXGameGFXItem* Item(CXID id) const;
    // The item of a visual entry, created at (0, 0) when missing (cell 0, or the frame when one
    // is given); null on failure.
    CXGameGFXItem* Ensure_Visual(CXGameObject& object, int entry, int group, const CXString* pFrame = nullptr);
    void Release_Visual(CXGameObject& object, int entry);
    CXGameGFXItem* Visual(const CXGameObject& object, int entry) const;
    void For_Each_Visual(const CXGameObject& object, void (*apply)(CXGameGFXItem&, CXColor3B), CXColor3B colour) const;

    void Refresh_Unit(const SRefresh& refresh, CXGameUnit& unit);
    void Refresh_Unit_Layers(CXGameUnit& unit);
    void Refresh_Unit_Status(CXGameUnit& unit);
    void Refresh_Unit_Marks(const SRefresh& refresh, CXGameUnit& unit);
    void Refresh_Building(const SRefresh& refresh, CXGameBuilding& building);
    bool Is_Plain_Colour_Type(const CXGameBuilding& building) const;
    void Vision_Unit(CXGameObject& unit, bool inVision);
    void Vision_Building(CXGameBuilding& building, bool inVision);
    void Step_Walk(CXGameObject& object, POID viewer, POID playerInTurn, CXID mapNode, std::int32_t now);

    const CXGObjTexInfoProvider& Provider() const;

    std::array<SBatchSlot, C_Numof_Batches> m_Batches{};
    CXStaticOrderArray<CXGameGFXItem*> m_Items;
    const CXGObjTexInfoProvider* m_pProvider = nullptr;
    int m_BatchesCreated = 0;
    int m_BatchesReleased = 0;
    int m_ItemsCreated = 0;
    int m_ItemsReleased = 0;
    int m_ItemsAdded = 0;
    int m_ItemsRemoved = 0;
    GOID m_RefreshCursor = 0;
    int m_RefreshedThisFrame = 0;
};

}  // namespace qv
