/*
 * Draws province borders into one drawing node per province, where the node's index is the
 * province number. Initialize creates the nodes on the game layer and, for the root's game, hooks
 * Build_GFX to the province handler; Shutdown undoes both. Build_GFX clears all nodes and walks
 * the tiles of each province, adding a segment for every edge whose neighbour is not in the same
 * province. Colours are worked out at that moment, so a later change of owner, war or active
 * province shows only after another build.
 */
#include "gamegfx/CXGFXGameZoneBorderHandler.h"

#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXMediaLayer.h"
#include "game/CXGameHandler.h"
#include "game/CXGameRoot.h"
#include "worldmap/CXTileArea.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace qv {

namespace {

// Owned provinces get a translucent border with alpha 0.35, provinces without an owner an opaque
// one.
constexpr CXColor4f C_Own{110.0f / 255.0f, 1.0f, 110.0f / 255.0f, 0.35f};
constexpr CXColor4f C_Enemy{1.0f, 80.0f / 255.0f, 70.0f / 255.0f, 0.35f};
constexpr CXColor4f C_Other{1.0f, 160.0f / 255.0f, 0.0f, 0.35f};
constexpr CXColor4f C_Active_Unowned{0.2f, 1.0f, 1.0f, 1.0f};
constexpr CXColor4f C_Unowned{1.0f, 1.0f, 1.0f, 1.0f};
constexpr POID C_Green_Owner = 0;

// Edge i faces neighbour slot i + 1 of the 3 x 3 area (N, NE, SE, S, SW, NW) and joins
// corners kEdges[i][0] and kEdges[i][1].
constexpr int kEdges[6][2] = {{0, 1}, {1, 2}, {2, 3}, {4, 3}, {5, 4}, {0, 5}};

}  // namespace

bool CXGFXGameZoneBorderHandler::Initialize() {
    if (Is_Ready_To_Use()) return false;
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GAME);
    if (pLayer == nullptr) return false;
    for (stage::Ref<stage::DrawNode>& node : m_Nodes) {
        node = stage::DrawNode::create();
        if (!node || !pLayer->add_child(node.get(), C_Z_Borders)) {
            // One failure undoes the whole set, so the handler never stays half built and
            // Initialize can be tried again.
            for (stage::Ref<stage::DrawNode>& made : m_Nodes) {
                if (made) made->remove_from_parent(true);
                made.reset();
            }
            return false;
        }
    }
    if (!Enter_Ready()) return false;
    // Only the root's game is connected here; with another game the caller has to use
    // Connect_Borders_Redraw_Hook.
    if (&Game() == &root.GameHandler) Connect_Borders_Redraw_Hook(root.GameHandler.Get_GameZoneHandler());
    rootGame.Write_Log("Success - CXGFXGameZoneBorderHandler::Initialize()\n\n");
    return true;
}

bool CXGFXGameZoneBorderHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    // The hook holds this object's address, so it is taken out before the nodes go. The connected
    // province handler must still exist at this point.
    if (m_pConnectedZones != nullptr) m_pConnectedZones->Set_Borders_Redraw_Hook({});
    m_pConnectedZones = nullptr;
    for (stage::Ref<stage::DrawNode>& node : m_Nodes) {
        if (node) {
            node->clear();
            node->remove_from_parent(true);
        }
        node.reset();
    }
    Leave_Ready();
    rootGame.Write_Log("Success - CXGFXGameZoneBorderHandler::Shutdown()\n\n");
    return true;
}

// Nothing is animated or redrawn per frame; the result only tells whether the handler is ready.
bool CXGFXGameZoneBorderHandler::Update(float /*dt*/) const { return Is_Ready_To_Use(); }

void CXGFXGameZoneBorderHandler::Connect_Borders_Redraw_Hook(CXGameZoneHandler& zones) {
    m_pConnectedZones = &zones;
    zones.Set_Borders_Redraw_Hook([this] { Build_GFX(); });
}

// Empties the drawings but keeps the nodes on the layer for the next build.
bool CXGFXGameZoneBorderHandler::Clear_GFX() {
    if (!Is_Ready_To_Use()) return false;
    for (stage::Ref<stage::DrawNode>& node : m_Nodes) {
        if (node) node->clear();
    }
    return true;
}

const stage::DrawNode* CXGFXGameZoneBorderHandler::Get_DrawNode(int zone) const {
    return Is_Ready_To_Use() && Is_Valid_GameZone_Index(zone) ? m_Nodes[static_cast<std::size_t>(zone)].get() : nullptr;
}

// Without an owner only the active province stands out; once owned, being active no longer
// matters. Player 0 gets the own colour before diplomacy is asked, and other owners are split by
// whether they are at war with the human player.
CXColor4f CXGFXGameZoneBorderHandler::Get_GameZone_Color(int zone) const {
    const CXGameHandler& game = Game();
    const CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    POID owner = 0;
    if (!zones.Get_GameZone_Player_Owner(zone, owner)) {
        return zones.Get_Active_GameZone_Index() == zone ? C_Active_Unowned : C_Unowned;
    }
    if (owner == C_Green_Owner) return C_Own;
    return game.Get_DiplomacyHandler().Is_At_War(Hooks().Get_Human_Player_ID(), owner) ? C_Enemy : C_Other;
}

bool CXGFXGameZoneBorderHandler::Build_GFX() {
    if (!Is_Ready_To_Use()) return false;
    const auto* pMap = dynamic_cast<const CXWorldmapHexa2D*>(Hooks().Get_App_Worldmap_Node());
    if (pMap == nullptr) return false;
    // Cleared only after the map was found, so a build without a map returns false and leaves the
    // old borders standing.
    Clear_GFX();
    const CXGameZoneHandler& zones = Game().Get_GameZoneHandler();
    const float w = pMap->Get_Tile_Size().width;
    const float h = pMap->Get_Tile_Size().height;
    const float d = C_Edge_Inset;
    CXTileArea3x3 area;
    for (int zone = 0; zone < C_Max_GameZones; ++zone) {
        stage::DrawNode& node = *m_Nodes[static_cast<std::size_t>(zone)];
        const CXGameZone* pZone = zones.Get_GameZone_Pointer_By_ID(zone);
        // Its node was already cleared, so a province that is not ready shows no border.
        if (pZone == nullptr || !pZone->Is_Ready_To_Use()) continue;
        const CXColor4f c = Get_GameZone_Color(zone);
        const stage::Color4F colour{c.r, c.g, c.b, c.a};
        for (const CXRowCol& tile : pZone->m_Tiles) {
            if (!pMap->Get_Surrounding_Tiles_3x3(tile, area)) continue;
            const CXPoint p = pMap->Get_Tile_Mid_Position_LUP(tile);
            // Corners of a flat-topped hexagon, clockwise from the upper left, pulled inwards by
            // d. With w 100, h 80 and the middle at (0, 0), corner 0 is (-22.5, 37.5) and corner 2
            // is (47.5, 0). Because of the inset, two provinces that meet draw separate lines,
            // each on its own side and in its own colour.
            const stage::Vec2 corners[6] = {{p.x - w / 4 + d, p.y + h / 2 - d}, {p.x + w / 4 - d, p.y + h / 2 - d},
                                            {p.x + w / 2 - d, p.y},             {p.x + w / 4 - d, p.y - h / 2 + d},
                                            {p.x - w / 4 + d, p.y - h / 2 + d}, {p.x - w / 2 + d, p.y}};
            for (int dir = 0; dir < 6; ++dir) {
                const int slot = dir + 1;
                // Only a valid neighbour in the same province drops the edge; a slot off the map
                // counts as a border. For dir 0 the neighbour is slot 1 to the north, and the edge
                // joins corners 0 and 1.
                if (area.Is_Valid(slot) && zones.Get_GameZone_Index(area.Get_Tile_RowCol(slot)) == zone) continue;
                node.add_segment(corners[kEdges[dir][0]], corners[kEdges[dir][1]], C_Edge_Width / 2, colour);
            }
        }
    }
    return true;
}

}  // namespace qv
