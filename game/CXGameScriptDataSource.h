#pragma once
// What the game handler asks of the scenario's script data: the colour decrease of a settlement
// by its object id. The script data handler implements it; the game handler calls it for every
// settlement it creates.
#include "engine/core/CXColor.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGameScriptDataSource {
public:
    CXGameScriptDataSource() = default;
    CXGameScriptDataSource(const CXGameScriptDataSource&) = delete;
    CXGameScriptDataSource& operator=(const CXGameScriptDataSource&) = delete;
    virtual ~CXGameScriptDataSource() = default;

    // True and the colour written when a record names the settlement; the colour untouched else.
    virtual bool Get_Data__GameBuilding_ColorDecreace(GOID building, CXColor3B& color) const = 0;
};

}  // namespace qv
