#pragma once
// The painters of the picture generator, one per file name; each draws a
// whole sheet given its cell list (empty for a whole picture).
#include <functional>
#include <map>
#include <string>

#include "art.h"

namespace gen_art {

using Painter = std::function<void(Sheet&, const qv::CXRectList&)>;
using Painters = std::map<std::string, Painter>;

void Register_Map_Painters(Painters& p);
void Register_Unit_Painters(Painters& p);
void Register_Object_Painters(Painters& p);
void Register_Window_Painters(Painters& p);

// An atlas: frames named and placed by the painter, written to the plist.
// Paints the atlas of the scenario (-1: the human's faction) and lists its frames.
void Paint_Unit_Atlas(Sheet& sheet, int scenario, std::vector<AtlasFrame>& frames);

}  // namespace gen_art
