/*
 * Creates a node, sets it up and adds it to the map handler, deleting it on failure; since Setup
 * returns false, control leaves at that first check.
 */
#include "worldmap/CXWorldmapOrtho2D.h"

#include <memory>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "worldmap/CXWorldmapHandler.h"

namespace qv {

CXWorldmapNode* CXWorldmapOrtho2D::Create_From_Data(CXID scene, const CXSize&, const CXPoint&) {
    auto pRet = std::make_unique<CXWorldmapOrtho2D>();
    pRet->Set_ScreenScene_ID(scene);
    if (!pRet->Setup()) {
        Write_Log("Error - CXWorldmapOrtho2D::Create() - pRet->Setup()\n\n");
        return nullptr;
    }
    if (!rootInternal.Get_WorldmapHandler().Add_Child(pRet.get())) {
        Write_Log("Error - CXWorldmapOrtho2D::Create() - Add_Child( pRet )\n\n");
        return nullptr;
    }
    // Ownership is given up only after Add_Child has accepted the node.
    return pRet.release();
}

}  // namespace qv
