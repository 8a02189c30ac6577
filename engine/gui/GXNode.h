#pragma once
// The bases of the widget toolkit: positions and ready flags, the placeable
// node of a screen scene, and the three mix-ins (tag, callbacks, sounds) that
// every touchable object carries. Positions are design pixels, origin bottom
// left, of the bottom-left corner.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXString.h"
#include "engine/gui/GXGUIRecords.h"

namespace qv {

class GXBase : public CXReadyFlags {
public:
    virtual ~GXBase() = default;
    virtual bool Release() = 0;
    virtual void Set_Screen_Position(const CXPoint& position) = 0;
    virtual void Set_Local_Position(const CXPoint& position) = 0;
    virtual void Update_Position_Parent_Changed(const CXPoint& parentScreenPosition) = 0;

    CXRect Get_Screen_Rect() const { return {m_ScreenPosition.x, m_ScreenPosition.y, m_Size.width, m_Size.height}; }
    CXPoint Get_Screen_Position() const { return m_ScreenPosition; }
    CXPoint Get_Local_Position() const { return m_LocalPosition; }
    CXSize Get_Size() const { return m_Size; }

protected:
    GXBase() = default;

    CXPoint m_ScreenPosition;
    CXPoint m_LocalPosition;
    CXSize m_Size;
};

enum E_GXNODE_KIND : int {
    E_GXNODE_KIND_NONE = 0,
    E_GXNODE_KIND_TABWINDOW = 1,
    E_GXNODE_KIND_WINDOW = 2,
    E_GXNODE_KIND_CONFIGURABLE = 3,
};

class GXNode : public GXBase, public CXScreenSceneMember {
public:
    ~GXNode() override = default;
    virtual void Set_Visible(bool) {}
    virtual void _Set_Z_Order(int z) = 0;

    // Set by the GUI handler when it registers the node for a screen scene.
    void Assign_Screen_Scene(CXID scene) {
        m_SceneID = scene;
        m_SceneAssigned = true;
    }
    bool Is_Scene_Assigned() const { return m_SceneAssigned; }
    CXID Get_Scene_ID() const { return m_SceneID; }
    int Get_ID() const { return m_ID; }
    E_GXNODE_KIND Get_Kind() const { return m_Kind; }
    bool Is_Visible() const { return m_Visible; }
    int Get_Index() const { return m_Index; }
    void Set_Index(int index) { m_Index = index; }
    int Get_Z_Order() const { return m_ZOrder; }

    // The application gives each window its global's name.
    CXString m_Name = "name";

protected:
    GXNode() = default;

    bool m_SceneAssigned = false;
    CXID m_SceneID = 0;
    int m_ID = 0;
    E_GXNODE_KIND m_Kind = E_GXNODE_KIND_NONE;
    bool m_Visible = false;
    int m_Index = 0;
    int m_ZOrder = 0;
};

// Copied into every event the object raises; set by the application.
class GXUserTag {
public:
    int m_TagID = 0;
    CXString m_TagText;
};

class GXEventInterface {
public:
    virtual ~GXEventInterface() = default;
    virtual void Event_TouchBegin(GXNode* pTouched) = 0;
    virtual void Event_TouchEnd(GXNode* pTouched, bool inside) = 0;

    // Assigned directly by the application; null when unset.
    GXEventCallback m_pCallback_TouchBegin = nullptr;
    GXEventCallback m_pCallback_Click = nullptr;
};

// Sound effect ids of the sound handler, switched on by the application.
class GXSoundInterface {
public:
    bool m_BeginSoundOn = false;
    CXID m_BeginSound = 0;
    bool m_EndSoundOn = false;
    CXID m_EndSound = 0;
};

}  // namespace qv
