/*
 * Supplies a scenario's player names, colours, shield and flag cells, and the texts for declaring
 * war. Only one campaign has such content, and queries about a computer player go through
 * Find_Computer_Row, which checks campaign and scenario before it searches. Without a row the
 * player query returns false and the war texts fall back to kNoWarText.
 */
#include "game/QVScenarioPlayers.h"

namespace qv {

namespace {

constexpr int kHumanPlayer = 0;
constexpr int kNumPlayersWithContent = 6;

const SXScenarioComputerPlayerRow* Find_Computer_Row(int campaign, int scenario, int player) {
    // The search below compares only scenario and player, so without this check another campaign's
    // scenario would match by its number alone.
    if (!Has_Scenario_Player_Content(campaign, scenario)) {
        return nullptr;
    }
    for (const SXScenarioComputerPlayerRow& row : kScenarioComputerPlayerTable) {
        if (row.scenario == scenario && row.player == player) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

bool Has_Scenario_Player_Content(int campaign, int scenario) {
    return campaign == kScenarioPlayerCampaign && scenario >= 0 && scenario < kNumScenarioPlayerScenarios;
}

bool Get_Scenario_Player(int campaign, int scenario, int player, SXScenarioPlayer& out) {
    // The output is written only on success; a caller's earlier values survive a false.
    if (!Has_Scenario_Player_Content(campaign, scenario) || player < 0 || player >= kNumPlayersWithContent) {
        return false;
    }
    if (player == kHumanPlayer) {
        const SXScenarioHumanPlayerRow& human = kScenarioHumanPlayer;
        out = {human.pName, human.color, human.mapColor, human.shieldCell, human.flagCell};
        return true;
    }
    const SXScenarioComputerPlayerRow* pRow = Find_Computer_Row(campaign, scenario, player);
    if (pRow == nullptr) {
        return false;
    }
    // A computer player's single colour fills both colour fields, while the human row holds a
    // separate map colour.
    out = {pRow->pName, pRow->color, pRow->color, pRow->shieldCell, pRow->flagCell};
    return true;
}

std::string Get_Scenario_HumanDeclareWar_Text(int campaign, int scenario, int player) {
    const SXScenarioComputerPlayerRow* pRow = Find_Computer_Row(campaign, scenario, player);
    if (pRow == nullptr) {
        return kNoWarText;
    }
    std::string text = kHumanDeclareWarQuestion;
    text += '\n';
    text += pRow->pWarReply;
    return text;
}

const char* Get_Scenario_AIDeclareWar_Text(int campaign, int scenario, int player) {
    const SXScenarioComputerPlayerRow* pRow = Find_Computer_Row(campaign, scenario, player);
    return pRow == nullptr ? kNoWarText : pRow->pWarReason;
}

}  // namespace qv
