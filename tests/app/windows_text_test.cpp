// The texts of the built windows read back through the toolkit: every control's text as its
// layout row gives it, and the quoted texts that are easy to get wrong written out here.
#include <string>

#include "app/QVAppWindows.h"
#include "app/QVWindowLayout.h"
#include "engine/gui/GXConfigurable.h"
#include "tests/app/windows_fixture.h"

namespace app_test {
namespace {

using namespace qv;

std::string Choice_Text(const GXRadio& radio, int choice) {
    const GXConfigurable* pChoice = radio.Get_Child_By_Index(choice);
    return pChoice == nullptr ? "<none>" : std::string(pChoice->Text___Get().GetStringPointer());
}

// The casts are unchecked, so the row's kind must match the widget's real class. Kinds other than
// button and label give an empty string; radios and grids are read by the test itself.
std::string Text_Of(const SXLayoutControl& row) {
    switch (row.kind) {
        case E_LayoutKind::Button: return static_cast<const GXButton&>(*row.pWidget).Get_Text().GetStringPointer();
        case E_LayoutKind::Label: return static_cast<const GXLabel&>(*row.pWidget).Get_Text().GetStringPointer();
        default: return "";
    }
}

// Compares what each widget reports with the layout table it was built from, choosing the way of
// reading by the row's kind. The counter records how many real texts were compared.
TEST_F(WindowsTest, EveryControlShowsTheTextOfItsRow) {
    int texts = 0;
    for (const SXLayoutWindow& window : kLayoutWindows) {
        for (const SXLayoutControl& row : window.controls) {
            SCOPED_TRACE(row.pName);
            // A widget that is not ready ends the whole test here, before any cast or read below
            // touches it.
            ASSERT_TRUE(row.pWidget->Is_Ready_To_Use());
            if (row.kind == E_LayoutKind::Label) {
                // A text given after creation wins over the creation text; a null pText means the
                // creation text still stands.
                EXPECT_EQ(Text_Of(row), row.pText != nullptr ? row.pText : row.pCreateText);
                ++texts;
            } else if (row.kind == E_LayoutKind::Button) {
                // A button row without a text must read back as empty, not be skipped.
                EXPECT_EQ(Text_Of(row), row.buttonText ? row.buttonText->pText : "");
                // Adds 1 or 0, so buttons without a text do not raise the count.
                texts += row.buttonText.has_value();
            } else if (row.kind == E_LayoutKind::Radio) {
                const auto& radio = static_cast<const GXRadio&>(*row.pWidget);
                for (int i = 0; i < row.choices->count; ++i) {
                    EXPECT_EQ(Choice_Text(radio, i), row.choices->texts[static_cast<std::size_t>(i)]);
                    ++texts;
                }
            } else if (row.kind == E_LayoutKind::LabelGrid) {
                const auto& grid = static_cast<const GXLabelGrid&>(*row.pWidget);
                // The size comes from the widget, not the row. Each cell must hold "-", and cells
                // are not counted as texts.
                for (int r = 0; r < grid.Get_Grid().rows; ++r) {
                    for (int c = 0; c < grid.Get_Grid().cols; ++c) EXPECT_EQ(grid.Get_Text({r, c}), CXString("-"));
                }
            }
        }
    }
    // Guards against passing with an empty or shrunken table, where the loops would compare little
    // or nothing.
    EXPECT_GT(texts, 200);
}

// The expected strings are literals rather than layout rows, so a mistake in a row, which the test
// above would accept on both sides, fails here.
TEST_F(WindowsTest, TheQuotedTextsStandExactly) {
    struct STextCase {
        const GXConfigurableParent* pWidget;
        const char* pExpected;
    };
    // Rows point to the common base class, which lets buttons and labels share one table.
    const STextCase rows[] = {
        // Line feeds.
        {&btn_S2_W01_ContinueGame, "Continue\nGame"},
        {&btn_S2_WHighscore_ShowDiff_Hardest, "Whole\nCampaign\nHARDEST"},
        {&btn_S4_WMenu_MainMenuCampaigns, "Main Menu\n(autosave)"},
        {&label_S4_WBuildingTakeConfirm_Conquer_Info,
         "Gain control over the settlement.\nYou will be able to build units there.\nYou get some gold from looting."},
        {&label_S4_WBuildingTakeConfirmAdvisor_Text, "Great Tarvish Zodu,\nwhat are your orders?"},
        {&label_S4_WBuildunit_Maxunits_Info, "Number of units\n(garrisons excluded):"},
        {&label_S4_WCloseMenuTutorTopbarTutor__01, "Tap screen\nto continue..."},
        {&label_S4_WCompensationWar_WarTribeName, "Kereid Tribe\ndeclares an unjust war!"},
        // Double spaces.
        {&btn_S4_WTutorTip__DisableSystem, "Disable  Tutorial"},
        {&label_S4_WMenu_AISpeed, "AI playing speed  - Unit moving and other AI tasks"},
        // The minus sign as a hyphen.
        {&label_S4_WDoBattle_Defender_UnitypeBonusVal, "-30%"},
        {&label_S4_WDoBattleInfo_Attacker_Kills, "-5"},
        // Created with a placeholder, then given the text.
        {&label_S2_WGameInfo_Left, "Empire: "},
        {&label_S2_WGameInfo_Right, "4 of 280 provinces"},
        {&label_S3_W02_Messenger, "Messenger"},
        {&label_S3_W02_Breif_Headline, "-"},
        {&label_S3_W03_Brief_PAF1, "x"},
        {&label_S3_WNewGameSettings_Headline, "New Game Settings"},
        {&label_S3_WNewGameSettings_WSubA_01,
         "You declare war on other players in the diplomacy window. To open this window, tap the following button on "
         "the far left menu on the game screen."},
        // Said in our own words: no outside account is named.
        {&label_S2_WHighscore_SignIn, "Please sign in with your account to view the leaderboards."},
        {&label_S4_WMainBottom_Test, ""},
        {&btn_S4_WMainMenu_01, ""},
        {&btn_S3_W01_Back, "... Go Back"},
        {&label_S4_WCampaignCompleted_Headline, "Great Tarvish Zodu"},
        {&label_S4_WScenarioCompleted__SignInInfo, "(please sign in to send\nscores to leaderboards)"},
    };
    for (const STextCase& row : rows) {
        // The class is found at run time: the cast that does not fit gives null. A row that is
        // neither button nor label stops the test before the null pointer could be used.
        const auto* pButton = dynamic_cast<const GXButton*>(row.pWidget);
        const auto* pLabel = dynamic_cast<const GXLabel*>(row.pWidget);
        ASSERT_TRUE(pButton != nullptr || pLabel != nullptr);
        const CXString text = pButton != nullptr ? pButton->Get_Text() : pLabel->Get_Text();
        // Wrapping the text in std::string compares characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(text.GetStringPointer()), row.pExpected);
    }
    // Radio choices are read apart from the table, which takes only buttons and labels. Indices
    // start at 0, so 3 is the fourth choice.
    EXPECT_EQ(Choice_Text(radio_S3_WNewGameSettings_Difficulty, 3), "Hardest");
    EXPECT_EQ(Choice_Text(radio_S4_WMenu_AISpeed, 0), "Slowest");
    EXPECT_EQ(Choice_Text(radio_S4_WMenu_AISpeed, 4), "Fastest");
    EXPECT_EQ(Choice_Text(radio_S4_WMenu_HexGrid, 1), "OFF");
    EXPECT_EQ(tn_Label_info_S4_02.Get_String(), CXString("Aloha?"));
}

}  // namespace
}  // namespace app_test
