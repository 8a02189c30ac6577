#include "stage/reset.h"

#include "stage/audio.h"
#include "stage/clock.h"
#include "stage/frame_driver.h"
#include "stage/files.h"
#include "stage/input.h"
#include "stage/settings.h"

namespace stage {

void reset_for_tests() {
    driver().reset();
    input().clear();
    files().reset();
    settings().reset();
    set_audio(nullptr);
    set_wall_clock({});
}

}  // namespace stage
