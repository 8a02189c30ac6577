#pragma once
// What the hex map and the application's timers call: the map's three touch hooks and the three
// timer callbacks, which do nothing.
#include "worldmap/CXWorldmapNode.h"

namespace qv {

void CallBack_WM__TouchBegin(const SWMEventData& data);
void CallBack_WM__TouchDragMove(const SWMEventData& data);
void CallBack_WM__TouchEnd(const SWMEventData& data);

void timer_01___Callback();
void timer_02___Callback();
void timer_03___Callback();

}  // namespace qv
