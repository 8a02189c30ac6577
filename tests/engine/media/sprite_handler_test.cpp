/*
 * Checks how sprites and sprite batches are created, shown, grouped and released, and how their
 * ids are reused. The fixture registers one 64 x 32 sheet cut into four cells, and Plain and
 * Member make the two kinds of sprite from it on the GUI layer. The handler's record and the stage
 * node are compared side by side, because each change has to reach both. Visibility follows the
 * active screen, while batch members also follow their batch. Tests that compare the sprite log
 * turn on extended logging first, and the fixture's teardown turns it off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/CXSpriteHandler.h"
#include "engine/media/CXTextureHandler.h"
#include "platform/AppGUILayer.h"
#include "platform/AppGameLayer.h"
#include "stage/reset.h"
#include "tests/engine/media/media_test_support.h"

using qv::CXID;
using qv::CXSprite;
using qv::CXSpriteBatch;
using qv::CXSpriteHandler;
using qv::E_LAYER_INDEX_GAME;
using qv::E_LAYER_INDEX_GUI;
using qv::E_SPRITE_TYPE_BATCH;
using qv::E_SPRITE_TYPE_PLAIN;

namespace {

class SpriteHandlerTest : public media_test::MediaHandlerTest {
protected:
    void SetUp() override {
        MediaHandlerTest::SetUp();
        Write_Picture("sheet.png", 64, 32);
        qv::CXRectList cells;
        // The cells are 16 pixels wide and start at x = 0, 16, 32 and 48, which covers the full
        // width of the sheet.
        for (int i = 0; i < 4; ++i) cells.Add_Child(qv::CXRect(static_cast<float>(i * 16), 0.0f, 16.0f, 32.0f));
        ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(texture, "sheet.png", cells));
        Mark_Logs();
    }

    static CXSpriteHandler& Handler() { return qv::rootInternal.Get_SpriteHandler(); }

    // A plain sprite goes straight onto its layer. The default cell -1 selects the whole texture.
    CXSprite* Plain(CXID scene, int cell = -1) const {
        return Handler().CreateSprite(texture, scene, cell, E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI);
    }
    // A batch member has no parent node until it is added to a batch.
    CXSprite* Member(CXID scene) const {
        return Handler().CreateSprite(texture, scene, -1, E_SPRITE_TYPE_BATCH, E_LAYER_INDEX_GUI);
    }

    CXID texture = -1;
};

}  // namespace

TEST_F(SpriteHandlerTest, ANewSpriteIsHiddenAtTheOriginOnItsLayerAtZZero) {
    qv::rootInternal.m_ExtendedLogging = true;
    // Moving the clock first gives the creation time a value that cannot be mistaken for a
    // default: 1500 ms reads as 1 second and 500000 microseconds.
    Step_Milliseconds(1500);

    CXSprite* pSprite = Plain(C_Scene_B);

    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->Get_ID(), 0);
    EXPECT_TRUE(pSprite->Is_Ready_To_Use());
    EXPECT_FALSE(pSprite->Is_Visible());
    EXPECT_TRUE(pSprite->Get_Pos().Equals(qv::CXPoint(0.0f, 0.0f)));
    EXPECT_TRUE(pSprite->Is_Scene_Assigned());
    EXPECT_EQ(pSprite->Get_Scene_ID(), C_Scene_B);
    EXPECT_EQ(pSprite->Get_Type(), E_SPRITE_TYPE_PLAIN);
    EXPECT_EQ(pSprite->Get_Layer(), E_LAYER_INDEX_GUI);
    EXPECT_EQ(pSprite->Get_Batch_ID(), -1);
    EXPECT_EQ(pSprite->Get_Texture_ID(), texture);
    EXPECT_EQ(pSprite->Get_Creation_Time(), qv::CXTime(1, 500000));
    stage::Sprite* pNode = pSprite->Get_Sprite_Node();
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->parent(), pAppGUILayer);
    EXPECT_EQ(pNode->local_z(), 0);
    EXPECT_EQ(pNode->tag(), 0);
    EXPECT_EQ(pNode->position(), stage::Vec2(0.0f, 0.0f));
    EXPECT_EQ(Sprite_Log_Since_Mark(), "Success - CreateSprite() - 0\n\n");
    EXPECT_EQ(Handler().Get_Sprites_Created(), 1);

    // The second sprite takes the next id even though it is on another layer and belongs to
    // another scene, so ids are shared across both.
    CXSprite* pOnMap = Handler().CreateSprite(texture, C_Scene_A, -1, E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GAME);
    ASSERT_NE(pOnMap, nullptr);
    EXPECT_EQ(pOnMap->Get_ID(), 1);
    EXPECT_EQ(pOnMap->Get_Sprite_Node()->parent(), pAppGameLayer);

    // Set_Pos has to move the record and the node together, so both are read back.
    pSprite->Set_Pos(qv::CXPoint(12.5f, 40.0f));
    EXPECT_TRUE(pSprite->Get_Pos().Equals(qv::CXPoint(12.5f, 40.0f)));
    EXPECT_EQ(pNode->position(), stage::Vec2(12.5f, 40.0f));
}

TEST_F(SpriteHandlerTest, ACellOutsideTheListLeavesTheWholeTexture) {
    struct SCase {
        int cell;
        stage::Rect expected;
    };
    const stage::Rect whole(0.0f, 0.0f, 64.0f, 32.0f);
    // Valid cells are 0 to 3, so 4 is the first one past the end. Cell 2 starts at 2 * 16 = 32. An
    // index out of range is not an error; the sprite is still made.
    const SCase cases[] = {
        {-1, whole}, {-5, whole}, {4, whole}, {0, stage::Rect(0, 0, 16, 32)}, {2, stage::Rect(32, 0, 16, 32)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.cell);
        CXSprite* pSprite = Plain(C_Scene_A, c.cell);
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->Get_Sprite_Node()->texture_rect(), c.expected);
    }
}

TEST_F(SpriteHandlerTest, SpritesAndBatchesFollowScreenActivation) {
    Register_Screens();
    CXSprite* pA1 = Plain(C_Scene_A);
    CXSprite* pA2 = Plain(C_Scene_A);
    CXSprite* pB = Plain(C_Scene_B);
    CXSpriteBatch* pBatchA = Handler().CreateSpriteBatch(texture, C_Scene_A, E_LAYER_INDEX_GUI);
    ASSERT_TRUE(pA1 && pA2 && pB && pBatchA);
    // Batches start hidden just like sprites, and wait for their screen to be activated.
    EXPECT_FALSE(pBatchA->Is_Visible());

    ASSERT_TRUE(Activate(screenA));
    EXPECT_TRUE(pA1->Is_Visible());
    EXPECT_TRUE(pA2->Is_Visible());
    EXPECT_TRUE(pBatchA->Is_Visible());
    EXPECT_FALSE(pB->Is_Visible());

    // Hidden by the application, shown again by the next activation.
    pA2->Set_Visible(false);
    ASSERT_TRUE(Activate(screenB));
    EXPECT_FALSE(pA1->Is_Visible());
    EXPECT_FALSE(pA2->Is_Visible());
    EXPECT_FALSE(pBatchA->Is_Visible());
    EXPECT_TRUE(pB->Is_Visible());

    // pA2 was hidden by hand before the switch. The handler does not remember that, so activation
    // shows it together with the rest of its scene.
    ASSERT_TRUE(Activate(screenA));
    EXPECT_TRUE(pA1->Is_Visible());
    EXPECT_TRUE(pA2->Is_Visible());
    EXPECT_FALSE(pB->Is_Visible());
}

TEST_F(SpriteHandlerTest, DeactivationHidesEverySpriteWhateverItsScene) {
    CXSprite* pA = Plain(C_Scene_A);
    CXSprite* pB = Plain(C_Scene_B);
    ASSERT_TRUE(pA && pB);
    // No screen is activated here. Both sprites are shown by hand so that the hiding below can be
    // seen.
    pA->Set_Visible(true);
    pB->Set_Visible(true);

    // The call names scene A, yet the sprite of scene B is hidden as well: the argument does not
    // limit what is hidden.
    Handler().On_ScreenScene_Deactivate(C_Scene_A);

    EXPECT_FALSE(pA->Is_Visible());
    EXPECT_FALSE(pB->Is_Visible());
}

TEST_F(SpriteHandlerTest, ReleasingASpriteTwiceIsRefusedTheSecondTimeAndChangesNoCounter) {
    qv::rootInternal.m_ExtendedLogging = true;
    CXSprite* pSprite = Plain(C_Scene_A);
    ASSERT_NE(pSprite, nullptr);
    // The reference keeps the node alive past the release, so that its missing parent can be
    // checked. The record behind pSprite must not be touched after that point, which is why the id
    // is copied too.
    const stage::Ref<stage::Sprite> node(pSprite->Get_Sprite_Node());
    const CXID id = pSprite->Get_ID();

    ASSERT_TRUE(Handler().ReleaseSprite(id));
    EXPECT_EQ(node->parent(), nullptr) << "taken off the GUI layer";
    EXPECT_EQ(Handler().Get_Sprite_Pointer(id), nullptr);
    EXPECT_EQ(Handler().Get_Sprites_Released(), 1);

    // The refused ids are one already released, one below the range and one just past its end.
    // They change no counter and write no line to the sprite log.
    EXPECT_FALSE(Handler().ReleaseSprite(id));
    EXPECT_FALSE(Handler().ReleaseSprite(-1));
    EXPECT_FALSE(Handler().ReleaseSprite(CXSpriteHandler::C_Max_Sprites));
    EXPECT_EQ(Handler().Get_Sprites_Created(), 1);
    EXPECT_EQ(Handler().Get_Sprites_Released(), 1);
    EXPECT_EQ(Sprite_Log_Since_Mark(), "Success - CreateSprite() - 0\n\nSuccess - ReleaseSprite() - 0\n\n");

    CXSprite* pNext = Plain(C_Scene_A);
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->Get_ID(), id) << "the released id is the next one handed out";
}

TEST_F(SpriteHandlerTest, TheTenThousandAndFirstLiveSpriteIsRefused) {
    // This uses up every id. The limit applies to live sprites, not to the total ever created, so
    // a single release makes room again.
    for (int i = 0; i < CXSpriteHandler::C_Max_Sprites; ++i) ASSERT_NE(Plain(C_Scene_A), nullptr) << i;

    EXPECT_EQ(Plain(C_Scene_A), nullptr);

    ASSERT_TRUE(Handler().ReleaseSprite(4321));
    CXSprite* pSprite = Plain(C_Scene_A);
    ASSERT_NE(pSprite, nullptr);
    // 4321 is the only free id at this point, so the handler must find it in the middle of a full
    // range.
    EXPECT_EQ(pSprite->Get_ID(), 4321);
}

TEST_F(SpriteHandlerTest, ASpriteOfATextureThatDoesNotExistIsRefusedAndTakesNoId) {
    EXPECT_EQ(Handler().CreateSprite(77, C_Scene_A, -1, E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI), nullptr);
    CXSprite* pSprite = Plain(C_Scene_A);
    ASSERT_NE(pSprite, nullptr);
    // The refused sprite left id 0 free and was not counted as created.
    EXPECT_EQ(pSprite->Get_ID(), 0);
    EXPECT_EQ(Handler().Get_Sprites_Created(), 1);
}

TEST_F(SpriteHandlerTest, SetTextureNeedsAnExistingTexture) {
    Write_Picture("other.png", 8, 8);
    CXID other = -1;
    ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(other, "other.png"));
    CXSprite* pSprite = Plain(C_Scene_A);
    ASSERT_NE(pSprite, nullptr);

    // A refused texture leaves the old one in place, so the sprite stays usable.
    EXPECT_FALSE(pSprite->Set_Texture(99));
    EXPECT_EQ(pSprite->Get_Texture_ID(), texture);
    EXPECT_TRUE(pSprite->Set_Texture(other));
    EXPECT_EQ(pSprite->Get_Texture_ID(), other);
    EXPECT_EQ(pSprite->Get_Sprite_Node()->texture(),
              qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(other));
}

TEST_F(SpriteHandlerTest, BatchMembersJoinTheBatchNodeAndItsList) {
    CXSpriteBatch* pBatch = Handler().CreateSpriteBatch(texture, C_Scene_A, E_LAYER_INDEX_GAME);
    ASSERT_NE(pBatch, nullptr);
    EXPECT_EQ(pBatch->Get_Batch_Node()->parent(), pAppGameLayer);
    EXPECT_EQ(pBatch->Get_Batch_Node()->capacity(), 10u);
    CXSprite* pMember = Member(C_Scene_A);
    CXSprite* pPlain = Plain(C_Scene_A);
    ASSERT_TRUE(pMember && pPlain);
    // Until Add_Child runs, the member is on no layer and its batch id is -1.
    EXPECT_EQ(pMember->Get_Sprite_Node()->parent(), nullptr) << "a member waits for its batch";
    EXPECT_EQ(pMember->Get_Batch_ID(), -1);

    EXPECT_FALSE(pBatch->Add_Child(pPlain, 3)) << "only batch members join";
    // The batch is made visible before the member joins. The member itself is still hidden, so the
    // check below shows that joining hands over the batch's visibility.
    pBatch->Set_Visible(true);
    ASSERT_TRUE(pBatch->Add_Child(pMember, 3));

    EXPECT_TRUE(pMember->Is_Visible()) << "shown when joining a visible batch";
    EXPECT_EQ(pMember->Get_Batch_ID(), pBatch->Get_ID());
    EXPECT_EQ(pMember->Get_Sprite_Node()->parent(), pBatch->Get_Batch_Node());
    EXPECT_EQ(pMember->Get_Sprite_Node()->local_z(), 3);
    EXPECT_EQ(pBatch->Get_Child_At(0), pMember);
    // An index past the end or below zero gives null, so callers can test the result instead of
    // the index.
    EXPECT_EQ(pBatch->Get_Child_At(1), nullptr);
    EXPECT_EQ(pBatch->Get_Child_At(-1), nullptr);
}

// Left in the list, the record would be read after it was freed (the
// sanitizer run catches that in the batch release below).
TEST_F(SpriteHandlerTest, ReleasingABatchMemberTakesItOutOfItsBatch) {
    qv::rootInternal.m_ExtendedLogging = true;
    CXSpriteBatch* pBatch = Handler().CreateSpriteBatch(texture, C_Scene_A, E_LAYER_INDEX_GUI);
    CXSprite* pFirst = Member(C_Scene_A);
    CXSprite* pSecond = Member(C_Scene_A);
    ASSERT_TRUE(pBatch && pFirst && pSecond);
    ASSERT_TRUE(pBatch->Add_Child(pFirst, 0));
    ASSERT_TRUE(pBatch->Add_Child(pSecond, 0));
    // The ids are copied while the records exist, because the checks after the releases cannot
    // read them through the pointers.
    const CXID batch = pBatch->Get_ID();
    const CXID second = pSecond->Get_ID();

    // The release goes through the handler and not the batch, so the handler has to update the
    // batch's list as well as the node's children.
    ASSERT_TRUE(Handler().ReleaseSprite(pFirst->Get_ID()));

    EXPECT_EQ(pBatch->Get_Child_Count(), 1);
    // The list closes the gap: the second member moves from index 1 to index 0.
    EXPECT_EQ(pBatch->Get_Child_At(0), pSecond);
    EXPECT_EQ(pBatch->Get_Batch_Node()->child_count(), 1u);
    for (int i = 0; i < pBatch->Get_Child_Count(); ++i) EXPECT_EQ(pBatch->Get_Child_At(i)->Get_Batch_ID(), batch);

    // Release_Child does more than unlink the sprite. The record is gone from the handler
    // afterwards, and pSecond must not be used again.
    ASSERT_TRUE(pBatch->Release_Child(pSecond));
    EXPECT_EQ(pBatch->Get_Child_Count(), 0);
    EXPECT_EQ(Handler().Get_Sprite_Pointer(second), nullptr);
    EXPECT_EQ(pBatch->Get_Batch_Node()->child_count(), 0u);

    ASSERT_TRUE(Handler().ReleaseSpriteBatch(batch));
    EXPECT_EQ(Handler().Get_SpriteBatch_Pointer(batch), nullptr);
    // Each sprite is reported once, whether it was released through the handler or through its
    // batch. The emptied batch then adds only its own line.
    EXPECT_EQ(Sprite_Log_Since_Mark(),
              "Success - CreateSpriteBatch() - 0\n\n"
              "Success - CreateSprite() - 0\n\nSuccess - CreateSprite() - 1\n\n"
              "Success - ReleaseSprite() - 0\n\nSuccess - ReleaseSprite() - 1\n\n"
              "Success - ReleaseSpriteBatch() - 0\n\n");
}

TEST_F(SpriteHandlerTest, RemovingASpriteFromABatchThatDoesNotListItIsReportedAndStillFreesItsOwn) {
    CXSpriteBatch* pOwn = Handler().CreateSpriteBatch(texture, C_Scene_A, E_LAYER_INDEX_GUI);
    CXSpriteBatch* pOther = Handler().CreateSpriteBatch(texture, C_Scene_A, E_LAYER_INDEX_GUI);
    CXSprite* pMember = Member(C_Scene_A);
    ASSERT_TRUE(pOwn && pOther && pMember);
    ASSERT_TRUE(pOwn->Add_Child(pMember, 0));
    // Logging is turned on after the objects are made, so the comparison starts with the removal
    // itself.
    qv::rootInternal.m_ExtendedLogging = true;
    Mark_Logs();

    // The batch named here is the wrong one. The call reports that, but still succeeds, because
    // the sprite is released and its real batch is cleared of it.
    EXPECT_TRUE(Handler().Remove_Sprite_From_Batch(pOther->Get_ID(), pMember->Get_ID()));

    EXPECT_EQ(Sprite_Log_Since_Mark(),
              "Error - Remove_Sprite_From_Batch() - has_been_removed == false - 0\n"
              "Success - ReleaseSprite() - 0\n\n");
    EXPECT_EQ(pOwn->Get_Child_Count(), 0);
    EXPECT_EQ(pOwn->Get_Batch_Node()->child_count(), 0u);
    // The sprite's id is written as 0 because its record has been freed and pMember can no longer
    // be read.
    EXPECT_FALSE(Handler().Remove_Sprite_From_Batch(pOwn->Get_ID(), 0)) << "released";
}

TEST_F(SpriteHandlerTest, ReleasingABatchReleasesItsMembersFirst) {
    CXSpriteBatch* pBatch = Handler().CreateSpriteBatch(texture, C_Scene_A, E_LAYER_INDEX_GUI);
    CXSprite* pFirst = Member(C_Scene_A);
    CXSprite* pSecond = Member(C_Scene_A);
    // This sprite has the batch type but is never added, so releasing the batch must leave it
    // alone.
    CXSprite* pLoose = Member(C_Scene_A);
    ASSERT_TRUE(pBatch && pFirst && pSecond && pLoose);
    ASSERT_TRUE(pBatch->Add_Child(pFirst, 0));
    ASSERT_TRUE(pBatch->Add_Child(pSecond, 1));
    const stage::Ref<stage::SpriteBatch> node(pBatch->Get_Batch_Node());
    const CXID loose = pLoose->Get_ID();

    ASSERT_TRUE(Handler().ReleaseSpriteBatch(pBatch->Get_ID()));

    EXPECT_EQ(node->parent(), nullptr);
    // Only the two listed members are counted, although three sprites of the batch type were made.
    EXPECT_EQ(Handler().Get_Sprites_Released(), 2);
    EXPECT_EQ(Handler().Get_SpriteBatches_Released(), 1);
    EXPECT_NE(Handler().Get_Sprite_Pointer(loose), nullptr) << "a member of no batch stays";
}

TEST_F(SpriteHandlerTest, ReleasingTheHandlerReportsTheCountsToTheSpriteLog) {
    // A separate handler is used so that its counts and its release do not disturb the root's. The
    // texture still comes from the root's texture handler.
    CXSpriteHandler handler;
    ASSERT_TRUE(handler.Setup());
    EXPECT_FALSE(handler.Setup());
    CXSpriteBatch* pBatch = handler.CreateSpriteBatch(texture, C_Scene_A, E_LAYER_INDEX_GUI);
    CXSprite* pMember = handler.CreateSprite(texture, C_Scene_A, -1, E_SPRITE_TYPE_BATCH, E_LAYER_INDEX_GUI);
    ASSERT_NE(handler.CreateSprite(texture, C_Scene_A, -1, E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI), nullptr);
    ASSERT_TRUE(pBatch && pMember);
    ASSERT_TRUE(pBatch->Add_Child(pMember, 0));
    qv::rootInternal.m_ExtendedLogging = true;
    Mark_Logs();

    ASSERT_TRUE(handler.Release());

    // Batches go first and take their members with them: sprite 0, then batch 0, then the plain
    // sprite 1 that is left over. The counts follow, and created equals released for both kinds.
    EXPECT_EQ(Sprite_Log_Since_Mark(),
              "Success - ReleaseSprite() - 0\n\n"
              "Success - ReleaseSpriteBatch() - 0\n\n"
              "Success - ReleaseSprite() - 1\n\n"
              "\nNumof_Sprites_Created: 2\nNumof_Sprites_Released: 2\n\n"
              "Numof_SpriteBatches_Created: 1\nNumof_SpriteBatches_Released: 1\n\n");
    EXPECT_FALSE(handler.Is_Ready_To_Use());
    // After the release the handler refuses new sprites and a second release.
    EXPECT_EQ(handler.CreateSprite(texture, C_Scene_A, -1, E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI), nullptr);
    EXPECT_FALSE(handler.Release());
}

TEST(SpriteHandlerWithoutLayersTest, ASpriteMadeBeforeTheLayersExistIsRefusedAndTakesNoId) {
    stage::reset_for_tests();
    // The test means nothing if a layer is still there, so the reset is checked first.
    ASSERT_EQ(pAppGUILayer, nullptr);
    CXSpriteHandler handler;
    ASSERT_TRUE(handler.Setup());

    EXPECT_EQ(handler.CreateSprite(0, 0, -1, E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI), nullptr);
    EXPECT_EQ(handler.CreateSpriteBatch(0, 0, E_LAYER_INDEX_GUI), nullptr);

    // Ids are requested directly, since no sprite can be made without layers. Getting 0 for both
    // kinds shows that the refused calls did not keep an id.
    CXID id = -1;
    ASSERT_TRUE(handler.Allocate_Sprite_ID(id));
    EXPECT_EQ(id, 0);
    ASSERT_TRUE(handler.Allocate_SpriteBatch_ID(id));
    EXPECT_EQ(id, 0);
    // Handing out an id is not a creation, so the count stays at zero.
    EXPECT_EQ(handler.Get_Sprites_Created(), 0);
    ASSERT_TRUE(handler.Release());
}
