/*
 * Runs the texture handler against small pictures written by the fixture and compares both its
 * answers and the exact text it logs. Most cases use the handler owned by the engine root, while
 * the release case builds its own, so that it can go through set-up and release repeatedly. An id
 * is a slot number: creation writes it, lookups and release take it, and a failed creation writes
 * -1. Log checks read what was written since the last mark, so a mark has to follow any step whose
 * lines should not count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXExternalRoot.h"
#include "engine/media/CXTextureHandler.h"
#include "stage/texture.h"
#include "tests/engine/media/media_test_support.h"

using qv::CXID;
using qv::CXRect;
using qv::CXRectList;
using qv::CXTextureHandler;

namespace {

class TextureHandlerTest : public media_test::MediaHandlerTest {
protected:
    // The mark comes last, so the lines logged during set-up stay out of what a test compares.
    void SetUp() override {
        MediaHandlerTest::SetUp();
        Write_Picture("sheet.png", 32, 16);
        Write_Picture("cells.png", 64, 64);
        Mark_Logs();
    }

    static CXTextureHandler& Handler() { return qv::rootInternal.Get_TextureHandler(); }

    // Cell i starts at x = i * 16, giving 0, 16, 32 and 48 along the top row of the 64 by 64
    // picture. Cell 2 is therefore (32, 0, 16, 16).
    static CXRectList Four_Cells() {
        CXRectList cells;
        for (int i = 0; i < 4; ++i) cells.Add_Child(CXRect(static_cast<float>(i * 16), 0.0f, 16.0f, 16.0f));
        return cells;
    }
};

// equals() yields only a bool, so the message spells out the actual four numbers and the case they
// belong to.
void Expect_Rect(const CXRect& actual, const CXRect& expected, const std::string& what) {
    EXPECT_TRUE(actual.equals(expected)) << what << ": (" << actual.origin.x << ", " << actual.origin.y << ", "
                                         << actual.size.width << ", " << actual.size.height << ")";
}

// The answer for an unknown texture or for an index outside a list. It has the same values as cell
// 0 of Four_Cells(), so only the other cells can be told from a fallback.
const CXRect C_Default_Rect(0.0f, 0.0f, 16.0f, 16.0f);

}  // namespace

TEST_F(TextureHandlerTest, IdsAreHandedOutLowestFirstAndThe129thIsRefusedWithoutALogLine) {
    for (int i = 0; i < CXTextureHandler::MAX_OBJECTS; ++i) {
        // No slot has the number -7, so the comparison proves that the call wrote the id.
        CXID id = -7;
        ASSERT_TRUE(Handler().Create_Texture(id, "sheet.png")) << i;
        ASSERT_EQ(id, i);
    }
    std::string expected;
    for (int i = 0; i < CXTextureHandler::MAX_OBJECTS; ++i) expected += "Success .... - Create_Texture - sheet.png\n\n";
    EXPECT_EQ(Main_Log_Since_Mark(), expected);
    Mark_Logs();

    // 5 is a live texture at this point. If the refusal left the variable alone, the caller would
    // go on using somebody else's texture.
    CXID refused = 5;
    EXPECT_FALSE(Handler().Create_Texture(refused, "sheet.png"));
    EXPECT_EQ(refused, -1) << "a refused id must name nothing";
    EXPECT_EQ(Main_Log_Since_Mark(), "");

    // Opens a single gap in a full table, so the next creation can only land in slot 57. The name
    // lookup then shows that the slot answers for the new picture and not for the released one.
    ASSERT_TRUE(Handler().Release_Texture(57));
    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Release_Texture - sheet.png\n\n");
    CXID reused = -1;
    ASSERT_TRUE(Handler().Create_Texture(reused, "cells.png"));
    EXPECT_EQ(reused, 57);
    EXPECT_EQ(Handler().Get_Tex2D_Name(57), qv::CXString("cells.png"));
}

TEST_F(TextureHandlerTest, ATextureKnowsItsFileSizeAndSamplingAndIsSharedThroughTheEngineCache) {
    // Only the growth of this counter is compared, so pictures decoded earlier do not matter. Two
    // creations from one file must add a single decode.
    const std::size_t decodesBefore = stage::textures().decodes();
    CXID first = -1;
    CXID second = -1;
    ASSERT_TRUE(Handler().Create_Texture(first, "sheet.png"));
    ASSERT_TRUE(Handler().Create_Texture(second, "sheet.png"));

    stage::Texture* pTexture = Handler().Get_Stage_Tex2D_Pointer(first);
    ASSERT_NE(pTexture, nullptr);
    // Two ids, one stage texture: each id has its own slot, but the picture behind them is shared.
    EXPECT_EQ(pTexture, Handler().Get_Stage_Tex2D_Pointer(second));
    EXPECT_EQ(stage::textures().decodes(), decodesBefore + 1);
    EXPECT_TRUE(pTexture->linear_filter());
    EXPECT_TRUE(pTexture->clamp_to_edge());
    const qv::CXTexture* pRecord = Handler().Get_Texture_Pointer(first);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->Get_ID(), first);
    EXPECT_FLOAT_EQ(pRecord->Get_Size().width, 32.0f);
    EXPECT_FLOAT_EQ(pRecord->Get_Size().height, 16.0f);
    EXPECT_FALSE(pRecord->Has_Cell_List());
}

TEST_F(TextureHandlerTest, CellListsAndTheirFallbacks) {
    CXID whole = -1;
    CXID cut = -1;
    ASSERT_TRUE(Handler().Create_Texture(whole, "sheet.png"));
    ASSERT_TRUE(Handler().Create_Texture(cut, "cells.png", Four_Cells()));

    // The full 32 by 16 picture, which stands in as the one cell of a texture created without a
    // list.
    const CXRect wholeImage(0.0f, 0.0f, 32.0f, 16.0f);
    const CXRectList wholeList = Handler().Get_Texture_RectList(whole);
    ASSERT_EQ(wholeList.Get_Count(), 1);
    Expect_Rect(wholeList.Get_Child_By_Index(0), wholeImage, "the list of a texture without cells");

    struct SCase {
        CXID texture;
        int cell;
        CXRect expected;
    };
    // Two different fallbacks apply. Without cells the index is ignored, so even -1 and 99 give
    // the whole image; with four cells, an index outside 0 to 3 gives the default rectangle, as 4
    // and -1 show.
    const SCase cases[] = {
        {whole, -1, wholeImage},  {whole, 0, wholeImage},     {whole, 3, wholeImage},
        {whole, 99, wholeImage},  {cut, 0, CXRect(0, 0, 16, 16)}, {cut, 2, CXRect(32, 0, 16, 16)},
        {cut, 3, CXRect(48, 0, 16, 16)}, {cut, 4, C_Default_Rect}, {cut, -1, C_Default_Rect},
    };
    for (const SCase& c : cases) {
        Expect_Rect(Handler().Get_Rect_From_Texture_RectList(c.texture, c.cell), c.expected,
                    "texture " + std::to_string(c.texture) + " cell " + std::to_string(c.cell));
    }
    EXPECT_EQ(Handler().Get_Texture_RectList(cut).Get_Count(), 4);
}

TEST_F(TextureHandlerTest, AnIdThatNamesNoTextureGivesTheFallbacksAndWritesNothing) {
    CXID released = -1;
    ASSERT_TRUE(Handler().Create_Texture(released, "sheet.png"));
    ASSERT_TRUE(Handler().Release_Texture(released));
    Mark_Logs();

    // Below the range, the first number past it, a slot that was used and freed, a slot not used
    // in this test, and a number far outside.
    for (const CXID id : {-1, 128, released, 9, 100000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Handler().Get_Stage_Tex2D_Pointer(id), nullptr);
        // An unknown id is answered with the text "0", not with an empty string.
        EXPECT_EQ(Handler().Get_Tex2D_Name(id), qv::CXString("0"));
        const CXRectList list = Handler().Get_Texture_RectList(id);
        ASSERT_EQ(list.Get_Count(), 1);
        Expect_Rect(list.Get_Child_By_Index(0), C_Default_Rect, "fallback list");
        Expect_Rect(Handler().Get_Rect_From_Texture_RectList(id, 0), C_Default_Rect, "fallback rectangle");
    }
    EXPECT_EQ(Main_Log_Since_Mark(), "");
}

TEST_F(TextureHandlerTest, AFailedCreationWritesMinusOneSoTheIdNeverNamesTheNextTexture) {
    CXID missing = 3;
    EXPECT_FALSE(Handler().Create_Texture(missing, "missing.png"));
    EXPECT_EQ(missing, -1);
    const std::string error = "Error.. - Create_Texture - missing.png - new_texture->Setup()\n\n";
    EXPECT_EQ(Main_Log_Since_Mark(), error);
    // The same line is expected in both logs, because a failure is copied to the main error log.
    EXPECT_EQ(Main_Error_Log_Since_Mark(), error);

    CXID next = -1;
    ASSERT_TRUE(Handler().Create_Texture(next, "sheet.png"));
    EXPECT_EQ(next, 0) << "the failed creation left its slot free";
    // Slot 0 is now taken by the second picture. Had the failed call written 0, this lookup would
    // return that picture.
    EXPECT_EQ(Handler().Get_Stage_Tex2D_Pointer(missing), nullptr);
    EXPECT_EQ(Handler().Get_Tex2D_Name(missing), qv::CXString("0"));
}

TEST_F(TextureHandlerTest, ReleaseLinesForTwiceAndOutOfRange) {
    CXID id = -1;
    ASSERT_TRUE(Handler().Create_Texture(id, "sheet.png"));
    stage::Texture* pTexture = Handler().Get_Stage_Tex2D_Pointer(id);
    ASSERT_NE(pTexture, nullptr);
    Mark_Logs();

    EXPECT_TRUE(Handler().Release_Texture(id));
    EXPECT_EQ(stage::textures().find("sheet.png"), nullptr) << "dropped from the engine cache";
    // The id is still in range but its slot is free, so the reason logged differs from the one for
    // 128 and -1.
    EXPECT_FALSE(Handler().Release_Texture(id));
    EXPECT_FALSE(Handler().Release_Texture(128));
    EXPECT_FALSE(Handler().Release_Texture(-1));

    const std::string prefix = "Error.. - Release_Texture - ";
    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Release_Texture - sheet.png\n\n" + prefix +
                                         "m_IndexFreeArray.IsFree()\n\n" + prefix +
                                         "id.index < 0 || id.index >= MAX_OBJECTS\n\n" + prefix +
                                         "id.index < 0 || id.index >= MAX_OBJECTS\n\n");
}

TEST_F(TextureHandlerTest, ReleasingTheHandlerReleasesEveryTextureAndThenRefusesEverything) {
    // A separate handler that starts without set-up, so the refusals before Setup() can be seen.
    CXTextureHandler handler;
    EXPECT_FALSE(handler.Release());
    CXID id = -1;
    EXPECT_FALSE(handler.Create_Texture(id, "sheet.png")) << "not set up";
    EXPECT_EQ(id, -1);
    ASSERT_TRUE(handler.Setup());
    EXPECT_FALSE(handler.Setup());
    ASSERT_TRUE(handler.Create_Texture(id, "sheet.png"));
    // The first id is overwritten here, yet its texture is still released below, since the handler
    // goes through its own slots.
    ASSERT_TRUE(handler.Create_Texture(id, "cells.png", Four_Cells()));
    Mark_Logs();

    ASSERT_TRUE(handler.Release());

    // Slot order: the picture in slot 0 is reported before the one in slot 1.
    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Release_Texture - sheet.png\n\n"
                                     "Success .... - Release_Texture - cells.png\n\n");
    EXPECT_FALSE(handler.Is_Ready_To_Use());
    Mark_Logs();
    EXPECT_FALSE(handler.Create_Texture(id, "sheet.png"));
    EXPECT_EQ(handler.Get_Stage_Tex2D_Pointer(0), nullptr);
    EXPECT_FALSE(handler.Release_Texture(0));
    // Creation was refused too, but only the release leaves a line. Readiness is checked ahead of
    // the slot, so the reason names that and not a free index.
    EXPECT_EQ(Main_Log_Since_Mark(), "Error.. - Release_Texture - !Is_Ready_To_Use()\n\n");
    EXPECT_FALSE(handler.Release());

    // The new set-up begins with an empty table, which is why the next id is 0 again.
    ASSERT_TRUE(handler.Setup()) << "a released handler can be set up again";
    ASSERT_TRUE(handler.Create_Texture(id, "sheet.png"));
    EXPECT_EQ(id, 0);
    ASSERT_TRUE(handler.Release());
}

TEST_F(TextureHandlerTest, TheTextureFacadeRegistersThroughTheHandler) {
    CXID id = -1;
    ASSERT_TRUE(qv::root.Texture.Create(id, "cells.png", Four_Cells()));

    EXPECT_EQ(id, 0);
    // The facade keeps no table of its own here: the id it returned is looked up directly in the
    // root's handler.
    Expect_Rect(Handler().Get_Rect_From_Texture_RectList(id, 2), CXRect(32, 0, 16, 16), "cell 2");
    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Create_Texture - cells.png\n\n");
    CXID missing = 5;
    EXPECT_FALSE(qv::root.Texture.Create(missing, "missing.png", CXRectList()));
    EXPECT_EQ(missing, -1);
}

// Needs no engine, hence the plain test without the fixture. Valid indexes run from 0 to the count
// less one.
TEST(CXRectListTest, AnIndexOutsideTheListGivesTheDefaultRectangle) {
    CXRectList list;
    EXPECT_TRUE(list.Get_Child_By_Index(0).equals(C_Default_Rect));
    // All four numbers differ from the default rectangle, so the two answers cannot be mistaken
    // for each other.
    list.Add_Child(CXRect(1, 2, 3, 4));
    EXPECT_TRUE(list.Get_Child_By_Index(0).equals(CXRect(1, 2, 3, 4)));
    EXPECT_TRUE(list.Get_Child_By_Index(1).equals(C_Default_Rect));
    EXPECT_TRUE(list.Get_Child_By_Index(-1).equals(C_Default_Rect));
}
