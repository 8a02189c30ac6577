#pragma once
// One province overview map of the menus. (Being completed: built as a plain
// layer with empty picture tables.)
#include "stage/scene.h"

namespace qv {

class LXOverviewMap : public stage::Layer {
public:
    // Initialised and on the end-of-frame release; null when initialisation fails.
    static LXOverviewMap* create();

    LXOverviewMap() = default;
    bool init() override;

protected:
    ~LXOverviewMap() override;
};

// The four maps of the first campaign's scenarios; set by the scene build,
// null when a map could not be made and once it is gone.
extern LXOverviewMap* pLXOverviewMap_C1S1;
extern LXOverviewMap* pLXOverviewMap_C1S2;
extern LXOverviewMap* pLXOverviewMap_C1S3;
extern LXOverviewMap* pLXOverviewMap_C1S4;

}  // namespace qv
