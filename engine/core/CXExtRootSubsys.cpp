/*
 * Gives the game systems a route to the engine's handlers that keeps the engine root's header out
 * of their own includes. The GUI, text and texture calls look up their handler through
 * rootInternal each time, so no handler pointer is held between calls, and the handler's answer
 * goes back to the caller unaltered. The log calls first melt five texts into one entry, and the
 * core shutdown adds a step of its own after the release.
 */
#include "engine/core/CXExtRootSubsys.h"

#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXWindow.h"
#include "platform/AppGUILayer.h"

namespace qv {

namespace {

// Copies the first text, then appends the other four to the copy. Callers supply their own blanks
// and line ends: "Error", "-", "x" and two empty texts give "Error-x".
CXString Join(const CXString& a, const CXString& b, const CXString& c, const CXString& d, const CXString& e) {
    CXString text(a);
    text.Add(b, c, d, e);
    return text;
}

}  // namespace

bool CXExtRootSubsys_Core::Shutdown() {
    // The answer is kept until the GUI layer has been told. The layer is told even when the
    // release fails, and the returned value speaks for the release alone.
    const bool released = rootInternal.Release();
    if (pAppGUILayer != nullptr) pAppGUILayer->Set_Shutdown_Now();
    return released;
}

bool CXExtRootSubsys_GUI::Init_Window(GXWindow& window, CXID screen, CXPoint position, CXSize size, bool painted,
                                      const GXIndexList& look, unsigned char opacity, CXColor3B fill, CXColor3B border,
                                      unsigned char borderWidth) {
    return rootInternal.Get_GUIHandler().Setup_Window(window, screen, position, size, painted, look, opacity, fill,
                                                      border, borderWidth);
}

bool CXExtRootSubsys_GUI::Init_Button(GXButton& button, CXPoint position, CXID font, GXIndexList look) {
    return rootInternal.Get_GUIHandler().Setup_Button(button, position, font, look);
}

bool CXExtRootSubsys_GUI::Init_Image_ExtTexture(GXImage& image, CXPoint position, CXID texture, GXIndexList look) {
    return rootInternal.Get_GUIHandler().Setup_Image_ExtTexture(image, position, texture, look);
}

bool CXExtRootSubsys_GUI::Init_ImageGrid_ExtTexture(GXImageGrid& grid, CXPoint position, CXRowsCols rowsCols,
                                                    CXSize cell, int gap, CXID texture, GXIndexList look) {
    return rootInternal.Get_GUIHandler().Setup_ImageGrid_ExtTexture(grid, position, rowsCols, cell, gap, texture, look);
}

bool CXExtRootSubsys_GUI::Init_Label(GXLabel& label, CXPoint position, CXID font, CXString text, float lineWidth) {
    return rootInternal.Get_GUIHandler().Setup_Label(label, position, font, text, lineWidth);
}

bool CXExtRootSubsys_Text::Init_TextNode(CXTextNode& node, CXID scene, CXString text, CXID font, CXPoint position) {
    return rootInternal.Get_TextNodeHandler().Create_TextNode(node, scene, text, font, position);
}

bool CXExtRootSubsys_Texture::Create(CXID& id, CXString fileName, CXRectList cells) {
    // The caller's id goes through by reference, so the handler writes it directly.
    return rootInternal.Get_TextureHandler().Create_Texture(id, fileName, cells);
}

void CXExtRootSubsys_Test::Write_Log_Exe_Error(CXString a, CXString b, CXString c, CXString d, CXString e) {
    // Extended logging is not checked at this level, so the texts are joined on each call, even if
    // the entry is then dropped.
    rootInternal.Write_Log_Exe_Error(Join(a, b, c, d, e));
}

void CXExtRootSubsys_Test::Write_Log_Test(CXString a, CXString b, CXString c, CXString d, CXString e) {
    rootInternal.Write_Log_Test(Join(a, b, c, d, e));
}

}  // namespace qv
