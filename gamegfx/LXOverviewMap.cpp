#include "gamegfx/LXOverviewMap.h"

#include <initializer_list>

#include "stage/ref.h"

namespace qv {

constinit LXOverviewMap* pLXOverviewMap_C1S1 = nullptr;
constinit LXOverviewMap* pLXOverviewMap_C1S2 = nullptr;
constinit LXOverviewMap* pLXOverviewMap_C1S3 = nullptr;
constinit LXOverviewMap* pLXOverviewMap_C1S4 = nullptr;

LXOverviewMap* LXOverviewMap::create() { return stage::make<LXOverviewMap>(); }

LXOverviewMap::~LXOverviewMap() {
    for (LXOverviewMap** ppMap : {&pLXOverviewMap_C1S1, &pLXOverviewMap_C1S2, &pLXOverviewMap_C1S3, &pLXOverviewMap_C1S4}) {
        if (*ppMap == this) *ppMap = nullptr;
    }
}

bool LXOverviewMap::init() { return stage::Layer::init(); }

}  // namespace qv
