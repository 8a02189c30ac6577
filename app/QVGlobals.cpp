// The program's long-lived objects, built at load in this order and never
// deleted before exit. Constructors only set defaults: the engine root's
// set-up and the application's initialisation do all the wiring, so no
// constructor or destructor here reaches another global.
//
// Order of the whole program:
//   the application APP (registers itself through ZorvekRun), the four
//   screens, the settings key names, the GUI windows and widgets, the seven
//   window overlays (not built yet), FKV_NOT_EXIST, RandomNumberGenerator, root,
//   rootInternal, rootGame.
// FKV_NOT_EXIST and RandomNumberGenerator live with their classes; they
// depend on nothing at load or exit.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVSettingsKeys.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameRoot.h"

namespace qv {

CAppSys APP;

CSS1intro ss1intro;
CSS2mainmenu ss2mainmenu;
CSS3campaign ss3campaign;
CSS4gameplay ss4gameplay;

const CXString SDX_music("music");
const CXString SDX_soundfx("soundfx");
const CXString SDX_hexgrid("hexgrid");
const CXString SDX_tipIndex("tipIndex");
const CXString SDX_aiSpeed("aiSpeed");
const CXString SDX_autosave("autosave");
const CXString SDX_campaign("campaign");
const CXString SDX_scenario("scenario");
const CXString SDX_difficulty("difficulty");
const CXString SDX_onCampaignBriefing("onCampaignBriefing");
const CXString SDX_adjustableUnitsModifyWindow("adjustableUnitsModifyWindow");
const CXString SDX_humanPlayerAndUnits("humanPlayerAndUnits");
const CXString SDX_gzOwn("gzOwn");
const CXString SDX_killedUnitsCount("killedUnitsCount");
const CXString SDX_currentScenarioScores("currentScenarioScores");
const CXString SDX_highscoreScenarios("highscoreScenarios");
const CXString SDX_highscoreCampaigns("highscoreCampaigns");
const CXString SDX_campaignsCompleted("campaignsCompleted");

GXWindow win_S4_WDoBattle;
GXWindow win_S4_WMenuTutor;
GXWindow win_S4_WTopbarTutor;
GXWindow win_S4_WCloseMenuTutorTopbarTutor;
GXWindow win_S4_WScenarioObjectivesCompleted;
GXWindow win_S4_WScenarioObjectives;
GXWindow win_S4_WIncomeInfo;
GXWindow win_S4_WDiplomacyMessage;
GXWindow win_S4_WDiplomacyMessageAIplay;
GXWindow win_S4_WCompensationWar;
GXWindow win_S4_WBuildingConqueredNew;
GXWindow win_S4_WMenu;
GXWindow win_S4_WStartScnUnitsModify;
GXWindow win_S4_WBuildUnit;
GXWindow win_S4_WGameObjectPopup;
GXWindow win_S4_WHealUnit_EXP;
GXWindow win_S4_WHealUnit_REC;
GXWindow win_S4_WBuildingInfo;
GXWindow win_S4_WBuildingRuinInfo;
GXWindow win_S4_WGameObjectActivationChoice;
GXWindow win_S4_WBuildingTakeConfirm;
GXButton btn_S4_WGameObjectPopup_01;
GXLabel label_S4_WMainTop_Gold;
GXLabel label_S4_WMainBottom_Name;
GXLabel label_S4_WTutorTip_Text_01;
GXImage img_S4_WTutorTip__Img_01;
GXLabel label_S4_WTutorTip_Text_02;
GXImage img_S4_WTutorTip__Img_02;

// The seven window overlays follow the windows once they are built.

CXExternalRoot root;
CXInternalRoot rootInternal;
CXGameRoot rootGame;

}  // namespace qv
