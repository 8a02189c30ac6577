#pragma once
// The registry and touch router of the widget toolkit. It sets up windows
// and tab windows, holds the GUI texture sheet whose cells give every widget
// its looks, keeps the active window, stacks the windows of a screen scene
// in z order, shows the windows of the active screen, and turns each touch
// into the events, callbacks and sounds of the touched element or window.
// The GUI layer hands it every touch begin and end before any input
// listener sees the touch.
#include <functional>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"
#include "engine/gui/GXGUIRecords.h"
#include "engine/media/CXRectList.h"

namespace stage {
class Texture;
}

namespace qv {

class GXNode;
class GXConfigurable;
class GXConfigurableParent;
class GXButton;
class GXCheckbox;
class GXImage;
class GXImageGrid;
class GXLabel;
class GXLabelGrid;
class GXLabelStatic;
class GXList;
class GXRadio;
class GXWindow;
class GXWindowParent;
class GXsystemPaintedRectangle;
class GXsystemStaticLabel;

// What the handler made and released, reported at its release.
struct SGUICounters {
    int m_Configurable_new = 0;
    int m_Configurable_delete = 0;
    int m_TextStatic_new = 0;
    int m_TextStatic_delete = 0;
    int m_BackgroundStatic_new = 0;
    int m_BackgroundStatic_delete = 0;
    int m_ConfigurableParent_setup = 0;
    int m_ConfigurableParent_release = 0;
    int m_WindowParentWindow_setup = 0;
    int m_WindowParentWindow_release = 0;
};

class GXGUIHandler : public CXReadyFlags, public CXScreenSceneEventListener {
public:
    static constexpr int C_List_Size_After_Setup = 8;
    static constexpr int C_Z_Active_Window = 502;
    static constexpr int C_Z_Active_WindowParent = 500;
    static constexpr int C_Z_Step = 10;
    static constexpr const char* C_Missing_Sheet_Line =
        "Error - Texture for GUI is not set yet! - Use root.GUI.Set_TextureSheet(id)\n\n";

    GXGUIHandler() = default;
    ~GXGUIHandler() override;

    bool Setup();
    // Deletes the elements, labels and rectangles, releases widgets and
    // windows, and writes the counts to the main log.
    bool Release();

    // True when the texture exists; a missing one gives one 16 x 16 cell.
    bool Set_Texture(CXID sheet);
    bool Is_Texture_Set() const { return m_SheetSet; }
    CXID Get_Texture_ID() const { return m_SheetID; }
    // Null without a sheet.
    stage::Texture* Get_Sheet_Texture() const;
    CXRect Get_Sheet_Cell(int index) const { return m_SheetCells.Get_Child_By_Index(index); }
    CXRect Get_Glyph_Cell(int index) const { return m_GlyphCells.Get_Child_By_Index(index); }
    // Assigned by the application right after the sheet.
    CXRectList m_GlyphCells;

    bool Setup_Window(GXWindow& window, CXID scene, CXPoint position, CXSize size, bool painted, GXIndexList looks,
                      unsigned char fillAlpha, CXColor3B fill, CXColor3B border, unsigned char borderWidth);
    bool Setup_WindowParent(GXWindowParent& tab, CXID scene, CXPoint position, CXSize size, GXIndexList looks,
                            unsigned char fillAlpha, CXColor3B fill, CXColor3B border, unsigned char borderWidth);
    // The common steps of every widget set-up: the sheet check, a slot of the
    // widget list as the widget's id, the widget's own set-up with that id,
    // then the count or the error line.
    bool Setup_ConfigurableParent(GXConfigurableParent& widget, const char* pErrorLine,
                                  const std::function<bool(int id)>& setup);

    // The widget kinds, each through Setup_ConfigurableParent.
    bool Setup_Button(GXButton& button, CXPoint position, CXID font, GXIndexList looks);
    bool Setup_Label(GXLabel& label, CXPoint position, CXID font, CXString text, float width);
    bool Setup_LabelStatic(GXLabelStatic& label, CXPoint position, CXString text);
    bool Setup_LabelGrid(GXLabelGrid& grid, CXPoint position, CXID font, CXRowsCols rowsCols, CXSize cell,
                         int columnGap, int rowGap);
    bool Setup_Image(GXImage& image, CXPoint position, GXIndexList looks);
    bool Setup_Image_ExtTexture(GXImage& image, CXPoint position, CXID texture, GXIndexList looks);
    bool Setup_ImageGrid(GXImageGrid& grid, CXPoint position, CXRowsCols rowsCols, CXSize cell, int gap,
                         GXIndexList looks);
    bool Setup_ImageGrid_ExtTexture(GXImageGrid& grid, CXPoint position, CXRowsCols rowsCols, CXSize cell, int gap,
                                    CXID texture, GXIndexList looks);
    bool Setup_List(GXList& list, CXPoint position, CXSize row, int rows, CXID font, GXIndexList looks);
    bool Setup_Checkbox(GXCheckbox& box, CXPoint position, CXSize size, bool withBackground, GXIndexList looks);
    bool Setup_Radio(GXRadio& radio, CXPoint position, int count, bool vertical, GXIndexList looks);

    // Null without a sheet (one warning) or when the set-up fails.
    GXConfigurable* Create_Configurable(CXPoint position);
    GXsystemPaintedRectangle* Create_systemPaintedRectangle(CXSize size, GXIndexList looks, CXColor3B fill,
                                                            CXColor3B outline, int outlineWidth);
    GXsystemStaticLabel* Create_systemStaticLabel(CXString text);

    void Set_Active_Window(GXWindow* pWindow, bool reorder);
    void Set_Active_WindowParent(GXWindowParent* pTab);
    GXWindow* Get_Active_Window() const { return m_pActiveWindow; }
    GXWindowParent* Get_Active_WindowParent() const { return m_pActiveWindowParent; }
    // Ranks the scene's windows and tab windows 500, 490, ... by their z.
    void Update_All_Z_WindowParentAndWindow(const CXID& scene);
    // Puts a configurable's layer nodes into the window's nodes.
    bool Add_Child_To_Window(GXWindow* pWindow, GXNode* pNode);
    // One layer of an element whose widget is already in that window.
    bool Add_Layer_To_Window(GXWindow* pWindow, const GXConfigurable& element, int layer) const;

    void On_ScreenScene_Activate(CXID scene) override;
    void On_ScreenScene_Deactivate(CXID scene) override;

    // Design pixels, origin bottom left; true when a window took the touch.
    bool Delegation_Event_Touch_Begin(CXPoint point);
    bool Delegation_Event_Touch_End(CXPoint point);

    // Set by a begin on a visible window and kept through its end, so the
    // listeners after the GUI ignore that whole touch.
    bool Is_Touch_Captured() const { return m_TouchCaptured; }
    // Set by such a begin, cleared by its end.
    bool Is_GUI_Touched() const { return m_GUITouched; }
    GXNode* Get_Touched_Object() const { return m_pTouchedObject; }

    GXNode* Get_Object_Pointer_From_ID(CXID id) const;
    CXString Get_Window_WindowParent_Info_List() const;
    bool Test_Func_01() const { return Is_Ready_To_Use(); }
    bool Test_Func_02() const { return Is_Ready_To_Use(); }

    const SGUICounters& Get_Counters() const { return m_Counters; }
    // The summary to the main log, then a line for each pair that differs.
    static void Write_Release_Report(const SGUICounters& counters);

    // Windows and tab windows registered so far.
    int Get_Registered_Window_Count() const { return m_WindowParentWindowList.Get_Numof_Elements(); }

    // Touching a window brings it to the front; the application may switch
    // it off.
    bool m_RaiseOnTouch = true;

private:
    // A window or tab window under a node slot, set up with that id, then
    // given its scene, listed and counted; a failed one is logged and its
    // slot freed.
    bool Register_Node(GXNode& node, CXID scene, const char* pErrorLine, const std::function<bool(int id)>& setup);
    // False (and the one warning) while no sheet is set.
    bool Check_Sheet();
    GXNode* Find_Hit_Window(CXPoint point) const;
    GXNode* Find_Top_Of_Scene(CXID scene) const;
    bool Touch_Begin_Configurables(GXWindow& window, CXPoint point);
    void Raise_Begin(GXNode& node, const SGUIEventData& data) const;
    void Raise_End(GXNode& node, const SGUIEventData& data, bool inside) const;
    void Lower_Scene_Above(CXID scene, int z, const GXNode* pExcept) const;
    void Release_Owned_Lists();

    SGUICounters m_Counters;
    CXStaticOrderArray<GXNode*> m_NodeList;
    CXStaticOrderArray<GXConfigurable*> m_ConfigurableList;  // owned
    CXStaticOrderArray<GXNode*> m_WindowParentWindowList;
    CXStaticOrderArray<GXWindowParent*> m_WindowParentList;
    CXStaticOrderArray<GXWindow*> m_WindowList;
    CXStaticOrderArray<GXsystemStaticLabel*> m_StaticLabelList;            // owned
    CXStaticOrderArray<GXsystemPaintedRectangle*> m_PaintedRectangleList;  // owned
    CXStaticOrderArray<GXConfigurableParent*> m_ConfigurableParentList;

    bool m_SheetSet = false;
    CXID m_SheetID = 0;
    bool m_SheetWarned = false;
    CXRectList m_SheetCells;

    GXWindow* m_pActiveWindow = nullptr;
    GXWindowParent* m_pActiveWindowParent = nullptr;
    bool m_GUITouched = false;
    GXNode* m_pTouchedObject = nullptr;
    bool m_TouchCaptured = false;
};

}  // namespace qv
