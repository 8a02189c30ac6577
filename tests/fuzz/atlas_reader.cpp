// libFuzzer target for the atlas reader (property lists of named frames). Any input must load or
// be refused without a fault, both with the picture the application names and with the one the
// list names; every frame it keeps lies inside its picture, and removing the atlas takes all of
// its frames away again.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "stage/ref.h"
#include "stage/sprite_frames.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"

namespace {

constexpr const char* kInput = "fuzz_input.plist";
// The generated province atlas's picture, as the application registers its atlases.
constexpr const char* kPicture = "gz_c1s1.png";

struct FuzzAtlas {
    FuzzAtlas() : folder(qv_fuzz::Process_Folder("atlas")) {
        stage::reset_for_tests();
        qv_fuzz::Quiet_Stage_Log();
        const std::filesystem::path resources = qv_fuzz::Resource_Folder();
        stage::files().set_search_paths({folder.string() + "/", (resources / "Texture/C1S1").string() + "/",
                                         (resources / "Texture").string() + "/"});
    }
    const std::filesystem::path folder;
};

// Every key the text names that became a frame.
void Check_Frames(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return;
    for (const pugi::xpath_node& key : doc.select_nodes("//key")) {
        const stage::SpriteFrame* pFrame = stage::sprite_frames().frame(key.node().text().get());
        if (pFrame == nullptr) continue;
        const stage::Rect& r = pFrame->rect;
        const stage::Texture& picture = *pFrame->texture;
        if (!(r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + r.size.width <= static_cast<float>(picture.width()) &&
              r.origin.y + r.size.height <= static_cast<float>(picture.height()))) {
            QV_FUZZ_FAIL();
        }
    }
}

void Load_And_Remove(const std::string& text, bool namedPicture) {
    stage::SpriteFrameCache& frames = stage::sprite_frames();
    const bool loaded = namedPicture ? frames.add_atlas(kInput, kPicture) : frames.add_atlas(kInput);
    if (loaded != frames.has_atlas(kInput)) QV_FUZZ_FAIL();
    Check_Frames(text);
    if (loaded && !frames.remove_atlas(kInput)) QV_FUZZ_FAIL();
    if (frames.size() != 0) QV_FUZZ_FAIL();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    static FuzzAtlas atlas;
    const std::string text = qv_fuzz::Input_Text(pData, size);
    qv_test::write_file(atlas.folder / kInput, text);
    stage::files().clear_lookup_cache();
    Load_And_Remove(text, true);
    Load_And_Remove(text, false);
    stage::drain_pending_releases();
    return 0;
}
