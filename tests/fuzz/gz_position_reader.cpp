// libFuzzer target for the province position reader of the overview maps. Any input must leave
// the layer's pictures where they were or move them to whole-number places; no picture is added
// or removed, and nodes that are not province pictures are never touched.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gamegfx/LXOverviewMap.h"
#include "stage/node.h"
#include "stage/ref.h"

namespace {

constexpr std::size_t kOthers = 2;

// One layer with a plain node in place of each province picture, plus two unnamed nodes.
struct FuzzLayer {
    FuzzLayer() {
        pLayer = qv::LXOverviewMap::create();
        pLayer->retain();
        for (int i = 0; i < qv::LXOverviewMap::C_Numof_Provinces; ++i) {
            stage::Node* pPicture = stage::Node::create();
            pLayer->add_child(pPicture, qv::LXOverviewMap::C_Picture_Z, std::to_string(i));
        }
        for (std::size_t i = 0; i < kOthers; ++i) pLayer->add_child(stage::Node::create(), 0);
        stage::drain_pending_releases();
    }
    void Reset() const {
        for (stage::Node* pChild : pLayer->children()) pChild->set_position(0.5f, 0.5f);
    }
    qv::LXOverviewMap* pLayer = nullptr;
};

bool Is_Whole(float value) { return std::isfinite(value) && std::floor(value) == value; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzLayer layer;
    layer.Reset();
    layer.pLayer->Apply_GZ_PositionData(qv::CXString(std::string(reinterpret_cast<const char*>(data), size)));
    if (layer.pLayer->child_count() != qv::LXOverviewMap::C_Numof_Provinces + kOthers) std::abort();
    for (const stage::Node* pChild : layer.pLayer->children()) {
        const stage::Vec2 p = pChild->position();
        const bool left = p.x == 0.5f && p.y == 0.5f;
        if (pChild->name().empty() && !left) std::abort();
        if (!left && !(Is_Whole(p.x) && Is_Whole(p.y))) std::abort();
    }
    return 0;
}
