#pragma once
// The direction of one frame's zoom step of a held key, for everyone who moves the camera.

namespace qv {

enum E_CAMERA_ZOOM_DIR : int { E_CAMERA_ZOOM_IN = 0, E_CAMERA_ZOOM_OUT = 1 };

}  // namespace qv
