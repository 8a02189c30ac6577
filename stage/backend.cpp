/*
 * Opening records the title and frame size and never fails.
 */
#include "stage/backend.h"

namespace stage {

bool HeadlessView::open_view(const std::string& title, Size frame_pixels) {
    m_open = true;
    m_title = title;
    m_frame = frame_pixels;
    return true;
}

}  // namespace stage
