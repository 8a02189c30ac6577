#pragma once
// The windows of the four screens in build order as the layouts give them, written out for the
// tests to hold the built windows against.
#include <vector>

#include "engine/core/CXColor.h"
#include "engine/core/CXScreenScene.h"
#include "engine/gui/GXGUIRecords.h"

namespace qv {
class GXWindow;
}

namespace app_test {

struct SWindowCase {
    qv::GXWindow* pWindow;
    const char* pName;
    qv::CXScreenScene* pScreen;
    float x, y, width, height;
    bool painted;
    qv::GXIndexList looks;
    int opacity;
    qv::CXColor3B fill;
    qv::CXColor3B border;
    int borderWidth;
    int controls;
};

// The intro, the main menu, the campaign screen, then the gameplay catalogue.
const std::vector<SWindowCase>& Catalogue();

}  // namespace app_test
