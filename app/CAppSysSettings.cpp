// The eighteen settings of the key-value store: defaults, typed getters with their range rules
// and setters with their clamps and effects.
#include <algorithm>
#include <utility>
#include <vector>

#include "app/CAppSys.h"
#include "app/QVSettingsKeys.h"
#include "engine/core/CXFileKeyValueHandler.h"
#include "engine/core/CXInternalRoot.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {


namespace {

// Keeps every setting as text in the key-value store, with small helpers converting between that
// text and the types callers use. Init_Stored_Values fills the gaps with defaults, and the getters
// still expect a lost key: numbers mostly fall back to a given value, while texts hand the missing
// marker on to the caller. Setters bring a value into range where one applies, store it, and for
// sound, hex grid and AI speed pass the same value to the running object, so store and game agree.
CXString Get_KeyValue(const CXString& key) { return rootInternal.Get_FileKeyValueHandler().Get_Value_By_Key(key); }

void Set_KeyValue(const CXString& key, const CXString& value) {
    rootInternal.Get_FileKeyValueHandler().Set_Value_By_Key(key, value);
}

bool Is_Missing(const CXString& text) { return text == CXFileKeyValueHandler::FKV_NOT_EXIST; }

// The fallback covers only a missing key. A stored number comes back as it is, so any range rule
// has to be applied by the caller.
int Get_Int(const CXString& key, int missing) {
    const CXString text = Get_KeyValue(key);
    return Is_Missing(text) ? missing : text.ToInteger();
}

void Set_Int(const CXString& key, int value) { Set_KeyValue(key, CXString(value)); }

// An empty text becomes "0", but the missing marker passes through unchanged. That is why code
// that splits or counts these texts tests for the marker itself.
CXString Get_Text(const CXString& key) {
    const CXString text = Get_KeyValue(key);
    return text.Is_Empty() ? CXString("0") : text;
}

// The same rule on the way in: an empty text is stored as "0".
void Set_Text(const CXString& key, const CXString& value) { Set_KeyValue(key, value.Is_Empty() ? CXString("0") : value); }

// Zero_List(3) gives "0,0,0"; a count of zero or less gives an empty text.
CXString Zero_List(int entries) {
    CXString list;
    for (int i = 0; i < entries; ++i) list += i == 0 ? "0" : ",0";
    return list;
}

// Points to the key instead of copying it, so the key must outlive the row. The rows live only as
// long as the call to Init_Stored_Values.
struct SXSettingDefault {
    const CXString* pKey;
    CXString value;
};

}  // namespace

bool CAppSys::Init_Stored_Values() {
    const SXSettingDefault defaults[] = {
        {&SDX_music, "1"},
        {&SDX_soundfx, "1"},
        {&SDX_hexgrid, "1"},
        {&SDX_tipIndex, "0"},
        {&SDX_aiSpeed, "2"},
        {&SDX_autosave, "0"},
        {&SDX_campaign, "0"},
        {&SDX_scenario, "0"},
        {&SDX_difficulty, "0"},
        {&SDX_onCampaignBriefing, "0"},
        {&SDX_adjustableUnitsModifyWindow, "0"},
        {&SDX_humanPlayerAndUnits, "0"},
        {&SDX_gzOwn, "37,48"},
        {&SDX_killedUnitsCount, "0"},
        {&SDX_currentScenarioScores, Zero_List(5)},
        {&SDX_highscoreScenarios, Zero_List(40)},
        {&SDX_highscoreCampaigns, Zero_List(8)},
        {&SDX_campaignsCompleted, "0,0,0"},
    };
    // The missing ones are stored together: one write of the store instead of eighteen.
    std::vector<std::pair<CXString, CXString>> missing;
    for (const SXSettingDefault& d : defaults) {
        // Only keys without a value are collected, so what the player has already set or scored is
        // never overwritten by a default.
        if (Is_Missing(Get_KeyValue(*d.pKey))) missing.emplace_back(*d.pKey, d.value);
    }
    rootInternal.Get_FileKeyValueHandler().Set_Values_By_Keys(missing);
    return true;
}

// The plain number getters do not limit the range; for the switches and the AI speed that is done
// when the value is set.
int CAppSys::Get_Value__SDX_music() { return Get_Int(SDX_music, 1); }
int CAppSys::Get_Value__SDX_soundfx() { return Get_Int(SDX_soundfx, 1); }
int CAppSys::Get_Value__SDX_hexgrid() { return Get_Int(SDX_hexgrid, 1); }
int CAppSys::Get_Value__SDX_tipIndex() { return Get_Int(SDX_tipIndex, 0); }
int CAppSys::Get_Value__SDX_aiSpeed() { return Get_Int(SDX_aiSpeed, 0); }

int CAppSys::Get_Value__SDX_campaign() {
    const int campaign = Get_Int(SDX_campaign, 0);
    // A campaign outside 0 and 1 falls back to the first one, not to the nearest: a stored 5 reads
    // as 0.
    return campaign < 0 || campaign > 1 ? 0 : campaign;
}

// Negative numbers read as 0, but there is no upper limit here or for the difficulty below.
int CAppSys::Get_Value__SDX_scenario() { return std::max(Get_Int(SDX_scenario, 0), 0); }
int CAppSys::Get_Value__SDX_difficulty() { return std::max(Get_Int(SDX_difficulty, 0), 0); }

// These two skip the marker test: their callers only compare with 1.
int CAppSys::Get_Value__SDX_onCampaignBriefing() { return Get_KeyValue(SDX_onCampaignBriefing).ToInteger(); }
int CAppSys::Get_Value__SDX_adjustableUnitsModifyWindow() {
    return Get_KeyValue(SDX_adjustableUnitsModifyWindow).ToInteger();
}

CXString CAppSys::Get_Value__SDX_autosave() { return Get_Text(SDX_autosave); }
CXString CAppSys::Get_Value__SDX_humanPlayerAndUnits() { return Get_Text(SDX_humanPlayerAndUnits); }
CXString CAppSys::Get_Value__SDX_gzOwn() { return Get_Text(SDX_gzOwn); }
CXString CAppSys::Get_Value__SDX_killedUnitsCount() { return Get_Text(SDX_killedUnitsCount); }
CXString CAppSys::Get_Value__SDX_currentScenarioScores() { return Get_Text(SDX_currentScenarioScores); }
CXString CAppSys::Get_Value__SDX_highscoreScenarios() { return Get_Text(SDX_highscoreScenarios); }
CXString CAppSys::Get_Value__SDX_highscoreCampaigns() { return Get_Text(SDX_highscoreCampaigns); }
CXString CAppSys::Get_Value__SDX_campaignsCompleted() { return Get_Text(SDX_campaignsCompleted); }

int CAppSys::Get_Stored_Count__SDX_killedUnitsCount() {
    const CXString text = Get_Value__SDX_killedUnitsCount();
    // The missing marker is no count, nor is a negative one: a lost or damaged record starts
    // again from none.
    return Is_Missing(text) ? 0 : std::max(text.ToInteger(), 0);
}

void CAppSys::Set_Value__SDX_music(int value) const {
    // Anything above 1 counts as on and anything below 0 as off, so 5 is stored as 1 and -1 as 0.
    const int on = std::clamp(value, 0, 1);
    Set_Int(SDX_music, on);
    // The sound handler keeps its own flag, so it has to be set along with the stored value for
    // the change to apply in the running game.
    rootInternal.Get_SoundHandler().m_Music_On = on != 0;
}

void CAppSys::Set_Value__SDX_soundfx(int value) const {
    const int on = std::clamp(value, 0, 1);
    Set_Int(SDX_soundfx, on);
    rootInternal.Get_SoundHandler().m_SoundFX_On = on != 0;
}

void CAppSys::Set_Value__SDX_hexgrid(int value) const {
    const int on = std::clamp(value, 0, 1);
    Set_Int(SDX_hexgrid, on);
    // The choice is already stored at this point, so it is kept even when there is no map or
    // renderer to show it on.
    if (worldmapHexa001 == nullptr) return;
    CXWorldmap2DRendererBase* pRenderer = worldmapHexa001->Get_Renderer();
    if (pRenderer == nullptr) return;
    if (on == 1) {
        pRenderer->Show_Layer_Hexagon_Outline();
    } else {
        pRenderer->Hide_Layer_Hexagon_Outline();
    }
}

void CAppSys::Set_Value__SDX_tipIndex(int value) const { Set_Int(SDX_tipIndex, value); }

void CAppSys::Set_Value__SDX_aiSpeed(int value) {
    // The store and the AI receive the same clamped index, 0 to 4. This setter is not const
    // because it changes m_aiBRAIN, a member of this object.
    const int speed = std::clamp(value, 0, 4);
    Set_Int(SDX_aiSpeed, speed);
    m_aiBRAIN.Set_aiSpeed_Index(speed);
}

// Only the lower end is limited here; a campaign above 1 is stored as given and turned into 0 by
// the getter.
void CAppSys::Set_Value__SDX_campaign(int value) const { Set_Int(SDX_campaign, std::max(value, 0)); }
void CAppSys::Set_Value__SDX_scenario(int value) const { Set_Int(SDX_scenario, std::max(value, 0)); }
// Limited to 0 to 3, the four levels for which Score_Slot finds an entry.
void CAppSys::Set_Value__SDX_difficulty(int value) const { Set_Int(SDX_difficulty, std::clamp(value, 0, 3)); }
void CAppSys::Set_Value__SDX_onCampaignBriefing(int value) const { Set_Int(SDX_onCampaignBriefing, value); }
void CAppSys::Set_Value__SDX_adjustableUnitsModifyWindow(int value) const {
    Set_Int(SDX_adjustableUnitsModifyWindow, value);
}

// Passing an empty text clears the autosave: it is stored as "0", which Is_Game_Ongoing reads as
// no saved game.
void CAppSys::Set_Value__SDX_autosave(CXString value) const { Set_Text(SDX_autosave, value); }
void CAppSys::Set_Value__SDX_humanPlayerAndUnits(CXString value) const { Set_Text(SDX_humanPlayerAndUnits, value); }
void CAppSys::Set_Value__SDX_gzOwn(CXString value) const { Set_Text(SDX_gzOwn, value); }
void CAppSys::Set_Value__SDX_killedUnitsCount(CXString value) const { Set_Text(SDX_killedUnitsCount, value); }
// Replaces the whole list. To change one score, go through the SDX_Helper__Save_ methods, which
// read the list first and keep the other entries.
void CAppSys::Set_Value__SDX_currentScenarioScores(CXString value) const {
    Set_Text(SDX_currentScenarioScores, value);
}
void CAppSys::Set_Value__SDX_highscoreScenarios(CXString value) const { Set_Text(SDX_highscoreScenarios, value); }
void CAppSys::Set_Value__SDX_highscoreCampaigns(CXString value) const { Set_Text(SDX_highscoreCampaigns, value); }
void CAppSys::Set_Value__SDX_campaignsCompleted(CXString value) const { Set_Text(SDX_campaignsCompleted, value); }

// Writes two flags, the same length that SDX_Helper__Save_CampaignsCompleted_To_File leaves
// behind, so both campaigns read as not completed.
void CAppSys::SDX_Helper__Clear_All_CampaignsCompleted_In_File() const { Set_Value__SDX_campaignsCompleted("0,0"); }

}  // namespace qv
