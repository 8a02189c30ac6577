#pragma once
// The application's hooks as a benchmark needs them: one map node under one
// id, and optionally a human player.
#include "game/CXGameAppHooks.h"
#include "worldmap/CXWorldmapNode.h"

namespace bench_support {

class SingleMapHooks : public qv::CXGameAppHooks {
public:
    SingleMapHooks(qv::CXWorldmapNode& map, qv::CXID mapNode, qv::POID human = qv::C_No_Player)
        : m_pMap(&map), m_MapNode(mapNode), m_Human(human) {}
    qv::POID Get_Human_Player_ID() const override { return m_Human; }
    qv::CXWorldmapNode* Get_Worldmap_Node(qv::CXID id) const override {
        return id == m_MapNode ? m_pMap : nullptr;
    }

private:
    qv::CXWorldmapNode* m_pMap;
    qv::CXID m_MapNode;
    qv::POID m_Human;
};

}  // namespace bench_support
