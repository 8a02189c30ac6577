#pragma once
// Named pictures inside atlas images. Frame names are global: every atlas
// loaded adds its frames to one table, and a later frame of the same name
// replaces the earlier one (with a warning in the log).
//
// Atlas file: an XML property list.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <plist version="1.0">
//   <dict>
//     <key>image</key>      <string>units.png</string>
//     <key>frames</key>
//     <dict>
//       <key>knight.png</key>
//       <dict>
//         <key>rect</key>   <string>{{0,0},{98,98}}</string>
//       </dict>
//       ...
//     </dict>
//   </dict>
//   </plist>
//
// "image" names the picture; it is looked up in the atlas file's own folder
// first, then through the search paths. Without it the picture is the atlas
// name with its extension replaced by ".png". A rectangle is {{x,y},{w,h}} in
// image pixels from the top-left corner; spaces are allowed. A frame whose
// rectangle is malformed or leaves the image is skipped with a log line; a
// key of a frame dict other than "rect" is ignored.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/geometry.h"
#include "stage/ref.h"
#include "stage/texture.h"

namespace stage {

struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    Rect rect;           // image pixels from the top-left corner
    std::string atlas;   // the atlas file it came from ("" when added in code)
};

// "{{x,y},{w,h}}" to a rectangle; empty for anything else or a negative size.
std::optional<Rect> parse_frame_rect(std::string_view text);
std::string format_frame_rect(const Rect& rect);

class SpriteFrameCache {
public:
    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads an atlas found through the search paths, once: a second call for
    // the same file adds nothing and answers true. False and a log line when
    // the file, its XML or its picture is missing or malformed.
    bool add_atlas(const std::string& atlas_name);
    // The same with the picture given (a cache name); "image" is then ignored.
    bool add_atlas(const std::string& atlas_name, const std::string& image_name);
    // One frame made in code. False for an empty name, a null texture or a
    // rectangle outside the texture.
    bool add_frame(const std::string& name, Texture* texture, const Rect& rect);

    // Null when no frame has that name. The pointer stays valid until the
    // frame is removed or replaced.
    const SpriteFrame* frame(std::string_view name) const;
    bool has_atlas(const std::string& atlas_name) const;

    bool remove_frame(std::string_view name);
    // Removes the frames an atlas added (those not replaced since).
    bool remove_atlas(const std::string& atlas_name);
    void clear();
    std::size_t size() const { return m_frames.size(); }

private:
    bool load_atlas(const std::string& atlas_name, const std::string* image_name);
    void put(std::unique_ptr<SpriteFrame> frame);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<SpriteFrame>, NameHash, std::equal_to<>> m_frames;
    std::vector<std::string> m_atlases;  // resolved paths of the atlases loaded
};

SpriteFrameCache& sprite_frames();

}  // namespace stage
