#include "stage/reset.h"

#include "stage/audio.h"
#include "stage/bitmap_font.h"
#include "stage/clock.h"
#include "stage/frame_driver.h"
#include "stage/files.h"
#include "stage/input.h"
#include "stage/settings.h"
#include "stage/game_services.h"
#include "stage/sprite_frames.h"
#include "stage/texture.h"

namespace stage {

void reset_for_tests() {
    // Caches first: what they held goes with the release the driver drains.
    fonts().clear();
    sprite_frames().clear();
    textures().reset();
    driver().reset();
    input().clear();
    files().reset();
    settings().reset();
    game_services().reset();
    set_audio(nullptr);
    set_wall_clock({});
}

}  // namespace stage
