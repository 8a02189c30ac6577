#pragma once
// The key texts of the eighteen settings; only the application's getters and setters use them.
#include "engine/core/CXString.h"

namespace qv {

extern const CXString SDX_music;
extern const CXString SDX_soundfx;
extern const CXString SDX_hexgrid;
extern const CXString SDX_tipIndex;
extern const CXString SDX_aiSpeed;
extern const CXString SDX_autosave;
extern const CXString SDX_campaign;
extern const CXString SDX_scenario;
extern const CXString SDX_difficulty;
extern const CXString SDX_onCampaignBriefing;
extern const CXString SDX_adjustableUnitsModifyWindow;
extern const CXString SDX_humanPlayerAndUnits;
extern const CXString SDX_gzOwn;
extern const CXString SDX_killedUnitsCount;
extern const CXString SDX_currentScenarioScores;
extern const CXString SDX_highscoreScenarios;
extern const CXString SDX_highscoreCampaigns;
extern const CXString SDX_campaignsCompleted;

}  // namespace qv
