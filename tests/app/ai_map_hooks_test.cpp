// What the computer opponent asks of the map through the application: its zoom restored after
// its turn, the borders redrawn after a war it declares, its debug tile markers cleared.
#include "ai/CXaiAppHooks.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGameZone.h"
#include "gamegfx/CXGFXGameZoneBorderHandler.h"
#include "gamegfx/CXGameGFXExtrasHandler.h"
#include "platform/AppGameLayer.h"
#include "tests/app/turn_fixture.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;

// Returns the application as the interface the computer opponent sees, so the tests call the hooks
// the way it does.
qv::CXaiAppHooks& Hooks() { return APP; }

// Sums the drawn primitives over all province slots; a slot without a draw node adds nothing, so 0
// means that no border is drawn.
int Border_Primitives() {
    std::size_t count = 0;
    for (int zone = 0; zone < qv::C_Max_GameZones; ++zone) {
        if (const stage::DrawNode* pNode = qv::root.GameZoneBorderHandler.Get_DrawNode(zone)) {
            count += pNode->primitive_count();
        }
    }
    return static_cast<int>(count);
}

TEST_F(TurnTest, TheComputerTurnGivesThePlayerHisZoomBack) {
    ASSERT_TRUE(Start_New_Campaign());
    ASSERT_NE(pAppGameLayer, nullptr);
    const float playersZoom = pAppGameLayer->Get_GameLayer_Scale();
    float read = 0.0f;
    ASSERT_TRUE(Hooks().Get_GameLayer_Scale(read));
    EXPECT_FLOAT_EQ(read, playersZoom);

    // The player's zoom has to be read before this call, because what End_GameControl restores is
    // compared with it.
    APP.m_aiPhysicalBODY.Begin_GameControl();
    // Halfway between the smallest zoom and the player's. If the player were already at the
    // smallest, the two would be equal and the test would prove nothing, hence the check.
    const float aiZoom = (pAppGameLayer->Get_GameLayer_Scale_MIN() + playersZoom) / 2.0f;
    ASSERT_NE(aiZoom, playersZoom);
    APP.worldmapHexa001->Get_Renderer()->Set_GameLayer_Scale(aiZoom);
    ASSERT_FLOAT_EQ(pAppGameLayer->Get_GameLayer_Scale(), aiZoom);
    APP.m_aiPhysicalBODY.End_GameControl();

    EXPECT_FLOAT_EQ(pAppGameLayer->Get_GameLayer_Scale(), playersZoom);
    // The renderer keeps a remembered scale of its own, which must return to the player's value
    // along with the layer's.
    EXPECT_FLOAT_EQ(APP.worldmapHexa001->Get_Renderer()->Get_Remembered_Scale(), playersZoom);
}

TEST_F(TurnTest, TheComputerOpponentsBordersAndTestMarkersReachTheMap) {
    ASSERT_TRUE(Start_New_Campaign());
    // The borders are cleared first so that the primitives counted after the hook can only come
    // from it.
    ASSERT_TRUE(qv::root.GameZoneBorderHandler.Clear_GFX());
    ASSERT_EQ(Border_Primitives(), 0);
    EXPECT_TRUE(Hooks().Build_GameZone_Borders());
    EXPECT_GT(Border_Primitives(), 0);

    qv::CXGameGFXExtrasHandler& extras = qv::root.GameGFXExtrasHandler;
    // Two tiles give two primitives, so the 0 after the hook shows that both markers were removed.
    ASSERT_TRUE(extras.Add_Test_Markers(qv::CXTileList{{3, 3}, {4, 4}}, qv::CXSize(10, 10), qv::CXColor4f(1, 1, 0, 1)));
    ASSERT_EQ(extras.Get_Test_Node()->primitive_count(), 2u);
    EXPECT_TRUE(Hooks().Clear_Test_Markers());
    EXPECT_EQ(extras.Get_Test_Node()->primitive_count(), 0u);
}

}  // namespace
}  // namespace app_test
