/*
 * Checks how the overview layer lays out, rebuilds, moves and pulses its province pictures,
 * without starting a game. Each test gets a new layer under the GUI layer, which has no pictures
 * until Rebuild is called. Rebuild passes fixed values for place, scale and opacity, and the
 * expectations refer back to them. Position files are written into the test's directory, and their
 * results are compared with a grid of ten columns, 14 units apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamegfx/LXOverviewMap.h"
#include "stage/sprite.h"
#include "stage/sprite_frames.h"
#include "tests/gamegfx/overview_fixture.h"

namespace overview_test {
namespace {

using qv::LXOverviewMap;

class OverviewLayerTest : public OverviewMapTest {
protected:
    void SetUp() override {
        OverviewMapTest::SetUp();
        m_pLayer = LXOverviewMap::create();
        ASSERT_NE(m_pLayer, nullptr);
        GUI_Layer()->add_child(m_pLayer, 1);
    }
    // No test writes "none.gzp", so the default leaves the pictures at their grid places. The
    // opacity of 140 is the base that Tint_GZ_Stop_All is later expected to restore.
    void Rebuild(const std::string& file = "none.gzp") {
        m_pLayer->RebuildGFX(qv::CXPoint(30.0f, 40.0f), 1.5f, 140, file);
    }
    // Follows the picture pointer unchecked, so it suits only provinces whose atlas frame exists.
    stage::Vec2 Place(int province) const { return m_pLayer->Get_Province_Picture(province)->position(); }

    // The fixture never deletes the layer; it only keeps a pointer to it after add_child.
    LXOverviewMap* m_pLayer = nullptr;
};

TEST_F(OverviewLayerTest, StartsHiddenAtItsMenuPlace) {
    EXPECT_EQ(m_pLayer->content_size().width, 124.0f);
    EXPECT_EQ(m_pLayer->content_size().height, 90.0f);
    EXPECT_EQ(m_pLayer->position().x, 500.0f);
    EXPECT_EQ(m_pLayer->position().y, 250.0f);
    EXPECT_FALSE(m_pLayer->visible());
    EXPECT_TRUE(m_pLayer->update_scheduled());
    EXPECT_EQ(m_pLayer->child_count(), 0u);
}

// Province 0 sits at the top left and rows run downwards: province 23 is at x = 14 * 3 = 42 and y
// = 84 - 14 * 2 = 56, and province 69 ends at (126, 0).
TEST_F(OverviewLayerTest, WithoutPositionFileLaysSeventyPicturesInTheGrid) {
    Rebuild();
    EXPECT_EQ(m_pLayer->child_count(), 70u);
    EXPECT_EQ(m_pLayer->content_size().width, 140.0f);
    EXPECT_EQ(m_pLayer->position().x, 30.0f);
    EXPECT_EQ(m_pLayer->scale(), 1.5f);
    EXPECT_EQ(m_pLayer->Get_Base_Opacity(), 140);
    for (int i = 0; i < LXOverviewMap::C_Numof_Provinces; ++i) {
        SCOPED_TRACE(i);
        const auto* pPicture = dynamic_cast<const stage::Sprite*>(m_pLayer->Get_Province_Picture(i));
        ASSERT_NE(pPicture, nullptr);
        EXPECT_EQ(pPicture->name(), std::to_string(i));
        EXPECT_EQ(pPicture->tag(), i);
        EXPECT_EQ(pPicture->local_z(), 1);
        EXPECT_EQ(pPicture->frame_name(), "gz_" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(pPicture->position().x, 14.0f * static_cast<float>(i % 10));
        EXPECT_EQ(pPicture->position().y, 84.0f - 14.0f * static_cast<float>(i / 10));
        EXPECT_EQ(m_pLayer->Get_Grid_Position(i).x, pPicture->position().x);
        // With the anchor at zero, a position names the picture's lower left corner, not its
        // centre.
        EXPECT_EQ(pPicture->anchor().x, 0.0f);
        EXPECT_EQ(pPicture->anchor().y, 0.0f);
        EXPECT_FLOAT_EQ(pPicture->scale(), 1.02f);
        EXPECT_EQ(pPicture->opacity(), 140);
        EXPECT_TRUE(pPicture->visible());
        // The exact tint is left open; the check only asks that no channel is darker than 64.
        for (const std::uint8_t channel : {pPicture->color().r, pPicture->color().g, pPicture->color().b}) {
            EXPECT_GE(channel, 64);
        }
    }
}

TEST_F(OverviewLayerTest, RebuildReplacesThePicturesAndSkipsAMissingFrame) {
    Rebuild();
    Rebuild();
    // Still 70 and not 140, since the second rebuild drops the pictures of the first.
    EXPECT_EQ(m_pLayer->child_count(), 70u);

    // Frame names count from 1, so this takes away the picture of province 4. Its neighbour 5 must
    // keep its own index rather than move up.
    stage::sprite_frames().remove_frame("gz_5.png");
    Rebuild();
    EXPECT_EQ(m_pLayer->child_count(), 69u);
    EXPECT_EQ(m_pLayer->Get_Province_Picture(4), nullptr);
    EXPECT_NE(m_pLayer->Get_Province_Picture(5), nullptr);
}

TEST_F(OverviewLayerTest, PositionFileRecordsMoveOnlyTheNamedPicture) {
    struct Case {
        const char* name;
        std::string text;
        float x;
        float y;
    };
    // Province 5's grid place is (70, 84).
    const Case cases[] = {
        {"full record", "#5,12,34,", 12.0f, 34.0f},
        {"id and x only", "#5,12,", 12.0f, 0.0f},
        {"one field", "#5,", 70.0f, 84.0f},
        {"unknown id", "#99,1,1,#-1,2,2,", 70.0f, 84.0f},
        {"non-numeric field", "#5,ab,7,", 0.0f, 7.0f},
        {"line ends and tabs", "#5,\r\n1\t2,3,\n", 12.0f, 3.0f},
        {"header and two records", "#...Positions...\n#5,1,2,\n#6,3,4,\n", 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv_test::write_file(dir.file("case.gzp"), c.text);
        // Each rebuild starts from the grid again, so no case inherits places from the one before.
        Rebuild("case.gzp");
        EXPECT_EQ(Place(5).x, c.x);
        EXPECT_EQ(Place(5).y, c.y);
        EXPECT_EQ(Place(4).x, 56.0f) << "other pictures stay";
        EXPECT_EQ(m_pLayer->child_count(), 70u);
    }
}

TEST_F(OverviewLayerTest, MissingOrEmptyPositionFileChangesNothingSilently) {
    qv_test::write_file(dir.file("empty.gzp"), "");
    for (const char* pFile : {"missing.gzp", "empty.gzp"}) {
        SCOPED_TRACE(pFile);
        Rebuild();
        // Marked after the rebuild, so the log checks cover only the direct load below.
        Mark_Logs();
        m_pLayer->Load_GZ_PositionData(pFile);
        for (int i = 0; i < LXOverviewMap::C_Numof_Provinces; ++i) {
            EXPECT_EQ(Place(i).x, m_pLayer->Get_Grid_Position(i).x);
            EXPECT_EQ(Place(i).y, m_pLayer->Get_Grid_Position(i).y);
        }
        EXPECT_EQ(Main_Log_Since_Mark(), "");
        EXPECT_EQ(Main_Error_Log_Since_Mark(), "");
    }
}

TEST_F(OverviewLayerTest, PulsingTwiceListedProvinceGetsTwoSequencesAndStopEndsBoth) {
    Rebuild();
    // Province 5 is listed twice and gets two sequences; 99 has no picture but still counts in the
    // kept list of four.
    m_pLayer->Tint_GZ_By_List(qv::CXList<int>{5, 5, 7, 99}, 0.5f, 40, 200);
    stage::Node* pFive = m_pLayer->Get_Province_Picture(5);
    stage::Node* pSeven = m_pLayer->Get_Province_Picture(7);
    EXPECT_EQ(pFive->running_actions(), 2u);
    EXPECT_EQ(pSeven->running_actions(), 1u);
    // The pulse starts at its upper opacity at once, before any time has passed.
    EXPECT_EQ(pFive->opacity(), 200);
    EXPECT_EQ(m_pLayer->Get_Province_Picture(6)->running_actions(), 0u);
    Step_Milliseconds(250);
    EXPECT_LT(pSeven->opacity(), 200) << "fading towards 40";

    m_pLayer->Tint_GZ_Stop_All();
    EXPECT_EQ(pFive->running_actions(), 0u);
    EXPECT_EQ(pSeven->running_actions(), 0u);
    // Stopping returns to the base opacity from Rebuild, not to the value the fade had reached.
    EXPECT_EQ(pFive->opacity(), 140);
    EXPECT_EQ(pSeven->opacity(), 140);
    EXPECT_EQ(m_pLayer->Get_Tinted_List().size(), 4u) << "the list is kept";
}

}  // namespace
}  // namespace overview_test
