#pragma once
// Short-lived texts over the map, such as the experience a unit gained: a bitmap-font label that
// drifts by an offset, may fade out, and is removed once its lifetime has passed.
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"
#include "engine/core/CXTime.h"
#include "stage/label.h"
#include "stage/ref.h"

namespace qv {

// What a caller fills in for one text; copied by value.
struct SXGFXTempSpawnItemTemplate {
    CXID m_FontID = 0;
    CXColor3B m_Color = C_Color_White;
    int m_LifeTime_Milliseconds = 0;
    CXPoint m_StartPosition;
    int m_Unused = 0;  // read by nothing
    CXString m_Text;
    float m_MoveDuration = 0.0f;  // seconds
    CXPoint m_MoveOffset;
    bool m_Fade = false;
    float m_FadeDuration = 0.0f;  // seconds
    E_LAYER_INDEX m_LayerIndex = E_LAYER_INDEX_GAME;
};

// One shown text.
struct SXTempSpawnItem {
    stage::Ref<stage::Label> m_pLabel;
    CXTime m_CreationTime;
    E_LAYER_INDEX m_LayerIndex = E_LAYER_INDEX_GAME;
    int m_LifeTime_Milliseconds = 0;
};

class CXGFXTempSpawnHandler : public CXReadyFlags {
public:
    static constexpr int C_Initial_Slots = 4;
    static constexpr int C_Ready_Slots = 32;
    static constexpr int C_Z_Text = 700;

    CXGFXTempSpawnHandler();
    ~CXGFXTempSpawnHandler();

    bool Initialize();
    bool Shutdown();
    // Refused without both layers or with a font the font service does not know.
    bool Create(const SXGFXTempSpawnItemTemplate& spawn);
    bool Release_By_ID(int index);
    bool Release_All();
    // Removes the texts whose lifetime has run out.
    bool Update();

    int Get_Numof_Items() const { return m_Items.Get_Numof_Elements(); }
    int Get_Capacity() const { return m_Items.Get_Capacity(); }
    // Null for a slot not in use.
    const SXTempSpawnItem* Get_Item(int index) const { return m_Items.Get_Data_At_Index(index); }
    int Get_Numof_Created() const { return m_Numof_SXTempSpawnItem_Created; }
    int Get_Numof_Released() const { return m_Numof_SXTempSpawnItem_Released; }

private:
    void Delete_All_Items();

    CXStaticOrderArray<SXTempSpawnItem*> m_Items;
    int m_Numof_SXTempSpawnItem_Created = 0;
    int m_Numof_SXTempSpawnItem_Released = 0;
};

}  // namespace qv
