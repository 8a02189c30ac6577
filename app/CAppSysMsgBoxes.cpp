// What the computer opponent asks of the two computer-turn message boxes.
#include "app/CAppSys.h"
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXInternalRoot.h"

namespace qv {

// Passes the computer turn's requests on to its two message boxes and answers its questions about
// screen sizes. Requests to show, hide or fill a box are dropped while its layer pointer is null.
bool CAppSys::Exist_MsgBox_AIplay() const { return pLayerSS4_MsgBoxAIplay != nullptr; }

void CAppSys::MsgBox_AIplay_Hide(bool clear) {
    if (pLayerSS4_MsgBoxAIplay != nullptr) pLayerSS4_MsgBoxAIplay->Hide(clear);
}

void CAppSys::MsgBox_AIplay_Add_Message(const SaiPlayMsg& message) {
    if (pLayerSS4_MsgBoxAIplay != nullptr) pLayerSS4_MsgBoxAIplay->Add_Message(message);
}

void CAppSys::MsgBox_AIplay_Show(const CXPoint& at) {
    if (pLayerSS4_MsgBoxAIplay != nullptr) pLayerSS4_MsgBoxAIplay->Show(at);
}

bool CAppSys::Exist_MsgBox_AIMsgWar() const { return pLayerSS4_MsgBoxAIMsgWar != nullptr; }

// Only notes the message and shows nothing. A second call before the note is used replaces the
// first declarer.
void CAppSys::Set_Pending_War_Message(POID player) {
    m_WarMessage_Pending = true;
    m_WarMessage_Declarer = player;
}

void CAppSys::MsgBox_AIMsgWar_Show(POID player) {
    if (pLayerSS4_MsgBoxAIMsgWar != nullptr) pLayerSS4_MsgBoxAIMsgWar->Show(player);
}

CXSize CAppSys::Get_Window_Size() const { return rootInternal.Get_Window_Size(); }

// Read from the window at each call, so a changed bar height needs no second constant.
float CAppSys::Get_TopBar_Height() const { return win_S4_WMainTop.Get_Size().height; }

}  // namespace qv
