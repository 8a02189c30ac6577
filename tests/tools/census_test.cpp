// Census of the generated set: every file of the media tables exists in its
// folder, loads through the engine's handlers at its size, and every cell
// holds a picture.
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "engine/media/CXFontHandler.h"
#include "engine/media/CXSoundHandler.h"
#include "game/QVUnitTypeCatalogue.h"
#include "stage/audio.h"
#include "stage/bitmap_font.h"
#include "stage/sdl/sdl_audio.h"
#include "stage/sprite_frames.h"
#include "tests/support/test_support.h"
#include "tests/tools/content_fixture.h"

namespace content_test {
namespace {

using qv::CXRect;

// The handlers are given bare file names without folders, so two files of the same name could not
// be told apart. The count runs over the whole resource tree, not just over the files in the
// tables.
TEST(GeneratedFiles, EveryTableFileIsInItsFolderAndBareNamesAreUnique) {
    std::map<std::string, int> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources())) {
        if (entry.is_regular_file()) ++seen[entry.path().filename().string()];
    }
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
    auto expect = [&](const std::string& folder, const std::string& file) {
        EXPECT_TRUE(std::filesystem::exists(Resources() / folder / file)) << folder << file;
    };
    for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
        expect(row.pFolder, row.pFile);
    }
    for (const qv::SXAppAtlasRow& row : qv::kAppAtlasTable) {
        expect(row.pFolder, row.pPlist);
        expect(row.pFolder, row.pPicture);
    }
    for (const qv::SXAppPictureRow& row : qv::kAppNamedPictureTable) expect(row.pFolder, row.pFile);
    for (const qv::SXAppFontRow& row : qv::kAppFontTable) {
        expect(qv::kAppFontFolder, row.pFile);
        // A font needs its page picture in the same folder, under the same name with .png as the
        // extension.
        expect(qv::kAppFontFolder, std::filesystem::path(row.pFile).replace_extension(".png").string());
    }
    for (const qv::SXAppSoundRow& row : qv::kAppSoundTable) expect(row.pFolder, row.pFile);
}

class Census : public ContentTest {};

TEST_F(Census, EveryTextureLoadsAtItsSizeAndNoCellIsEmpty) {
    for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
        qv::CXRectList cells;
        const stage::Texture* t = Load(row, &cells);
        ASSERT_NE(t, nullptr) << row.pFile;
        EXPECT_EQ(t->width(), row.width) << row.pFile;
        EXPECT_EQ(t->height(), row.height) << row.pFile;
        // A whole picture is registered as one cell.
        EXPECT_EQ(cells.Get_Count(), std::max(1, qv::Build_Texture_RectList(row).Get_Count())) << row.pFile;
        for (int i = 0; i < cells.Get_Count(); ++i) {
            const CXRect r = cells.Get_Child_By_Index(i);
            // One pixel with any alpha is enough for a cell to count as filled, so this finds
            // blank cells, not wrong pictures.
            const Mean opaque = Mean_Of(*t, r, [](int, int, const stage::Color4& p) { return p.a > 0; });
            EXPECT_GT(opaque.count, 0) << row.pFile << " cell " << i;
        }
    }
    for (const qv::SXAppPictureRow& row : qv::kAppNamedPictureTable) {
        qv::CXID id = 0;
        ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(id, row.pFile)) << row.pFile;
        const stage::Texture* t = qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(id);
        EXPECT_EQ(t->width(), row.width) << row.pFile;
        EXPECT_EQ(t->height(), row.height) << row.pFile;
    }
}

// A multiplying tint can only darken, so the picture under it has to start out light. The smallest
// of the three channel means is compared, so one weak channel is enough to fail.
TEST_F(Census, PicturesTheCodeTintsAreLight) {
    struct Case {
        const char* file;
        std::vector<int> cells;  // empty: the whole picture
        double least;            // mean of every channel over the opaque pixels
        float inset;             // inside the ink frame
    };
    const Case cases[] = {
        {"gui_sheet_01.png", {10, 11, 12, 13, 14, 15, 16, 17, 18, 31, 32, 33}, 215, 0},
        {"gobj_info_01.png", {10}, 240, 2},
        {"moveIcon_001.png", {2}, 200, 0},
        {"particle_fire_01.png", {}, 250, 0},
        {"stars.png", {}, 240, 0},
        {"build_unit_back_001.png", {2}, 230, 0},
    };
    for (const Case& c : cases) {
        qv::CXRectList cells;
        const stage::Texture* t = Load(c.file, &cells);
        ASSERT_NE(t, nullptr);
        std::vector<CXRect> rects;
        for (int i : c.cells) {
            // The inset comes off all four sides, hence twice off the size: a cell 20 pixels wide
            // with inset 2 is measured over 16 pixels, starting 2 in.
            const CXRect r = cells.Get_Child_By_Index(i);
            rects.push_back(CXRect(r.origin.x + c.inset, r.origin.y + c.inset, r.size.width - 2 * c.inset,
                                   r.size.height - 2 * c.inset));
        }
        // Pictures listed without cells are measured whole, and the inset has no effect on them.
        if (rects.empty()) rects.push_back(CXRect(0, 0, float(t->width()), float(t->height())));
        for (const CXRect& r : rects) {
            // Bars are filled from the left: their filled part.
            const Mean m = Mean_Of(*t, r, [](int, int, const stage::Color4& p) { return p.a > 100 && p.r > 60; });
            EXPECT_GE(std::min({m.r, m.g, m.b}), c.least) << c.file << " at " << r.origin.x << "," << r.origin.y;
        }
    }
    // Settlement layers that take the colour decrease: light enough for a decrease of 60.
    qv::CXRectList cells;
    const stage::Texture* city = Load("city_sheet_001.png", &cells);
    ASSERT_NE(city, nullptr);
    for (const qv::SXBuildingTypeRow& type : qv::kBuildingTypeTable) {
        // Untinted types and disabled layers are passed over, as the limit is meant for layers
        // that take the decrease. For the rest, a mean of 160 less 60 still leaves 100 in the
        // weakest channel.
        if (type.untinted) continue;
        for (const qv::SXBuildingLayerRow& layer : type.layers) {
            if (!layer.enabled) continue;
            const Mean m = Opaque_Mean(*city, cells.Get_Child_By_Index(layer.textureCell));
            EXPECT_GE(std::min({m.r, m.g, m.b}), 160) << "city cell " << layer.textureCell;
        }
    }
}

TEST_F(Census, AtlasesHoldBothFramesOfEveryUnitTypeOfTheirGroup) {
    for (const qv::SXAppAtlasRow& atlas : qv::kAppAtlasTable) {
        ASSERT_TRUE(stage::sprite_frames().add_atlas(atlas.pPlist)) << atlas.pPlist;
        const std::string plist = qv_test::read_file(Resources() / atlas.pFolder / atlas.pPlist);
        EXPECT_NE(plist.find(std::string("<string>") + atlas.pPicture + "</string>"), std::string::npos);
        int frames = 0;
        for (const qv::SXUnitTypeCatalogueEntry& e : qv::Expand_UnitType_Ids()) {
            const int base = qv::kFactionBlockTable[e.blockIndex].baseId;
            // A negative scenario marks the atlas holding the human player's block, found at
            // [0][0]. The other atlases hold the blocks of players 1 and up in their scenario; the
            // loop's own condition keeps a negative scenario from indexing the table.
            bool mine = atlas.scenario < 0 && base == qv::kScenarioBlockBaseTable[0][0];
            for (int p = 1; atlas.scenario >= 0 && p < qv::kNumScenarioPlayers; ++p) {
                mine = mine || qv::kScenarioBlockBaseTable[atlas.scenario][p] == base;
            }
            if (!mine) continue;
            for (bool right : {false, true}) {
                const std::string name = qv::Build_UnitType_Frame_Name(e.id, right);
                // The atlases are added to one shared frame cache as the loop goes on, so finding
                // a frame there does not prove which atlas it came from. The search in the text
                // shows that the name stands in this plist.
                EXPECT_NE(plist.find("<key>" + name + "</key>"), std::string::npos) << atlas.pPlist << " " << name;
                const stage::SpriteFrame* frame = stage::sprite_frames().frame(name);
                ASSERT_NE(frame, nullptr) << name;
                EXPECT_LE(frame->rect.size.width, 64.0f);
                EXPECT_LE(frame->rect.size.height, 64.0f);
                ++frames;
            }
        }
        // Two frames are counted for each unit type of the group, so numFrames has to be twice the
        // number of types: 12 types give 24.
        EXPECT_EQ(frames, atlas.numFrames) << atlas.pPlist;
    }
}

TEST_F(Census, FontsHaveEveryGlyphTheirLineHeightAndAnInkRing) {
    for (const qv::SXAppFontRow& row : qv::kAppFontTable) {
        qv::CXID id = 0;
        ASSERT_TRUE(qv::rootInternal.Get_FontHandler().Create_Font(id, row.pFile)) << row.pFile;
        const stage::BitmapFont* font = stage::fonts().font(row.pFile);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->glyph_count(), 95u) << row.pFile;
        EXPECT_EQ(font->line_height(), float(row.lineHeight)) << row.pFile;
        const stage::Texture* page = font->page(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->width(), 512);
        // The 95 glyphs are those of codes 32 to 126. The loop starts at 33 because a space has
        // nothing to draw and would fail the two pixel checks.
        for (char32_t code = 33; code < 127; ++code) {
            const stage::Glyph* g = font->glyph(code);
            ASSERT_NE(g, nullptr) << int(code);
            EXPECT_GT(g->x_advance, 0.0f);
            const CXRect r(g->rect.origin.x, g->rect.origin.y, g->rect.size.width, g->rect.size.height);
            // Bright pixels count as fill and dark ones as ring, judged by red alone; the limits
            // 220 and 90 leave the blended greys between them uncounted.
            const Mean fill = Mean_Of(*page, r, [](int, int, const stage::Color4& p) { return p.a > 220 && p.r > 220; });
            const Mean ring = Mean_Of(*page, r, [](int, int, const stage::Color4& p) { return p.a > 150 && p.r < 90; });
            EXPECT_GT(fill.count, 0) << row.pFile << " " << int(code);
            EXPECT_GT(ring.count, 0) << row.pFile << " " << int(code);
        }
    }
}

// The decoded samples of a sound file, interleaved stereo floats.
struct Decoded {
    std::vector<float> samples;
    double seconds = 0;
};

Decoded Decode(const std::filesystem::path& path) {
    Decoded d;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The mixer has to be open: Mix_QuerySpec gives 0 when it is not, and the result comes back
    // empty, as it does for a file that cannot be loaded. Rate, format and channels are the
    // device's, to which Mix_LoadWAV converts the file.
    if (!Mix_QuerySpec(&rate, &format, &channels)) return d;
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) return d;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    // alen counts bytes, so this is the number of single samples over all channels, not of stereo
    // pairs.
    const std::size_t count = chunk->alen / static_cast<Uint32>(bytes);
    d.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Uint8* at = chunk->abuf + i * static_cast<std::size_t>(bytes);
        // An integer format is read as signed 16-bit and divided by 32768, which brings it into
        // the range from -1 to just under 1, the scale of the float samples.
        if (SDL_AUDIO_ISFLOAT(format)) d.samples[i] = *reinterpret_cast<const float*>(at);
        else d.samples[i] = float(*reinterpret_cast<const Sint16*>(at)) / 32768.0f;
    }
    // Dividing by the channels turns samples into frames: 176400 stereo samples at 44100 Hz last 2
    // seconds.
    d.seconds = double(count) / channels / rate;
    Mix_FreeChunk(chunk);
    return d;
}

TEST_F(Census, SoundsLoadOnTheMixerWithTheirLengthsAndLevels) {
    // The driver must be named before the mixer opens, since SDL reads the variable when audio
    // starts; the dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<stage::sdl::MixerAudio> mixer = stage::sdl::MixerAudio::open();
    ASSERT_NE(mixer, nullptr);
    // Ownership passes on here and the local pointer is empty afterwards. The device opened above
    // is also the one Decode queries in the loop.
    stage::set_audio(std::move(mixer));
    qv::CXSoundHandler& sounds = qv::rootInternal.Get_SoundHandler();
    for (const qv::SXAppSoundRow& row : qv::kAppSoundTable) {
        qv::CXID id = 0;
        const bool music = row.kind == qv::E_APP_SOUND_MUSIC;
        EXPECT_TRUE(music ? sounds.Create_Music(id, row.pFile) : sounds.Create_Sound(id, row.pFile)) << row.pFile;
        const Decoded d = Decode(Resources() / row.pFolder / row.pFile);
        ASSERT_FALSE(d.samples.empty()) << row.pFile;
        float peak = 0;
        for (float s : d.samples) peak = std::max(peak, std::fabs(s));
        // The limit is 10 to the power of -1/20, about 0.891 of full scale; the peak is taken over
        // the samples of all channels.
        EXPECT_LE(peak, std::pow(10.0f, -1.0f / 20.0f)) << row.pFile << " peaks over -1 dBFS";
        EXPECT_GT(peak, 0.05f) << row.pFile << " is nearly silent";
        // The folder must match to the last slash; an ambient sound may run to 3.95 seconds, where
        // other effects must end by 2.
        const bool ambient = std::string(row.pFolder) == "Sound/Ambient/";
        // The decoder adds the encoder's padding: a few hundredths of a second.
        if (music) {
            const struct {
                const char* file;
                double least, most;
            } lengths[] = {{"mfx_intro_MP3.mp3", 40, 80},
                           {"mfx_scenario_completed_MP3.mp3", 20, 40},
                           {"mfx_scenario_failure_MP3.mp3", 6, 12},
                           {"mfx_campaign_completed_MP3.mp3", 30, 60}};
            // A music file is matched by its exact name, so a new one needs an entry here for its
            // length to be checked.
            for (const auto& l : lengths) {
                if (std::string(row.pFile) != l.file) continue;
                EXPECT_GE(d.seconds, l.least) << row.pFile;
                EXPECT_LE(d.seconds, l.most + 0.1) << row.pFile;
            }
            // Both ends quiet, so a loop joins without a click.
            for (std::size_t i : {std::size_t{0}, d.samples.size() - 1}) EXPECT_LT(std::fabs(d.samples[i]), 0.02f) << row.pFile;
        } else {
            EXPECT_LE(d.seconds, ambient ? 3.95 : 2.0) << row.pFile;
            EXPECT_GE(d.seconds, 0.08) << row.pFile;
        }
    }
}

}  // namespace
}  // namespace content_test
