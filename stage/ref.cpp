#include "stage/ref.h"

#include "stage/internal/frame_registry.h"

namespace stage {
namespace {
std::size_t g_live_objects = 0;
}

RefCounted::RefCounted() { ++g_live_objects; }
RefCounted::~RefCounted() { --g_live_objects; }

void RefCounted::release() {
    if (--m_refs == 0) delete this;
}

// No frame ends after the engine state is gone, so the release happens at once.
void RefCounted::release_at_frame_end() {
    if (detail::engine_state_torn_down()) {
        release();
        return;
    }
    detail::frame_registry().release_at_frame_end(*this);
}

std::size_t RefCounted::live_objects() { return g_live_objects; }

std::size_t pending_releases() { return detail::frame_registry().pending_releases(); }
void drain_pending_releases() { detail::frame_registry().drain_pending(); }

}  // namespace stage
