#pragma once
// The facades through which the game systems reach engine handlers without
// naming the engine root. They hold no data and forward unchanged.
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXString.h"
#include "engine/gui/GXGUIRecords.h"
#include "engine/media/CXRectList.h"

namespace qv {

class CXTextNode;
class GXButton;
class GXImage;
class GXImageGrid;
class GXLabel;
class GXWindow;

class CXExtRootSubsys_Core {
public:
    // The engine root's release, then the GUI layer is told to shut down.
    bool Shutdown();
};

class CXExtRootSubsys_GUI {
public:
    // The GUI handler's Setup_Window with the same values.
    bool Init_Window(GXWindow& window, CXID screen, CXPoint position, CXSize size, bool painted,
                     const GXIndexList& look, unsigned char opacity, CXColor3B fill, CXColor3B border,
                     unsigned char borderWidth);
    // The GUI handler's widget set-ups of the same names.
    bool Init_Button(GXButton& button, CXPoint position, CXID font, GXIndexList look);
    bool Init_Image_ExtTexture(GXImage& image, CXPoint position, CXID texture, GXIndexList look);
    bool Init_ImageGrid_ExtTexture(GXImageGrid& grid, CXPoint position, CXRowsCols rowsCols, CXSize cell, int gap,
                                   CXID texture, GXIndexList look);
    bool Init_Label(GXLabel& label, CXPoint position, CXID font, CXString text, float lineWidth);
};

class CXExtRootSubsys_Text {
public:
    // The text-node handler's Create_TextNode with the same values.
    bool Init_TextNode(CXTextNode& node, CXID scene, CXString text, CXID font, CXPoint position);
};

class CXExtRootSubsys_Texture {
public:
    // The texture handler's Create_Texture; id receives the texture's id.
    bool Create(CXID& id, CXString fileName, CXRectList cells);
};

class CXExtRootSubsys_Test {
public:
    // The five texts joined without separators as one entry; written only
    // while extended logging is on.
    void Write_Log_Exe_Error(CXString a, CXString b, CXString c, CXString d, CXString e);
    void Write_Log_Test(CXString a, CXString b, CXString c, CXString d, CXString e);
};

}  // namespace qv
