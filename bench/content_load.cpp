// Loading the generated pictures, atlases and fonts headless through the
// engine's handlers, as the application's start-up does: every texture of the
// media table with its cell list, the five unit atlases into the frame cache
// and the four fonts. The goal is at most 100 ms; "pixel_bytes" is the decoded
// picture memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/QVAppCellLists.h"
#include "engine/media/CXFontHandler.h"
#include "engine/media/CXTextureHandler.h"
#include "stage/bitmap_font.h"
#include "stage/files.h"
#include "stage/sprite_frames.h"
#include "stage/texture.h"

namespace {

void Use_Built_Resources() {
    stage::FileSystem& fs = stage::files();
    fs.set_resource_root(std::string(IRONVAUNT_BUILD_DIR) + "/Resources/");
    fs.set_search_paths({"Font", "Texture", "Texture/GUI", "Texture/C1S1", "Sound", "Sound/Ambient"});
}

void BM_LoadGeneratedContent(benchmark::State& state) {
    Use_Built_Resources();
    std::size_t pixelBytes = 0;
    for (auto _ : state) {
        qv::CXTextureHandler textures;
        qv::CXFontHandler fonts;
        textures.Setup();
        fonts.Setup();
        pixelBytes = 0;
        int loaded = 0;
        for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
            qv::CXID id = 0;
            const qv::CXRectList cells = qv::Build_Texture_RectList(row);
            const bool ok = cells.Is_Empty() ? textures.Create_Texture(id, row.pFile) : textures.Create_Texture(id, row.pFile, cells);
            if (!ok) continue;
            ++loaded;
            pixelBytes += textures.Get_Stage_Tex2D_Pointer(id)->byte_size();
        }
        for (const qv::SXAppAtlasRow& atlas : qv::kAppAtlasTable) {
            if (!stage::sprite_frames().add_atlas(atlas.pPlist)) continue;
            ++loaded;
            if (const stage::Texture* t = stage::textures().find(atlas.pPicture)) pixelBytes += t->byte_size();
        }
        for (const qv::SXAppFontRow& row : qv::kAppFontTable) {
            qv::CXID id = 0;
            if (!fonts.Create_Font(id, row.pFile)) continue;
            ++loaded;
            if (const stage::BitmapFont* font = stage::fonts().font(row.pFile)) pixelBytes += font->page(0)->byte_size();
        }
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        textures.Release();
        fonts.Release();
        stage::sprite_frames().clear();
        stage::fonts().clear();
        stage::textures().clear();
        state.ResumeTiming();
    }
    state.counters["pixel_bytes"] = static_cast<double>(pixelBytes);
}
BENCHMARK(BM_LoadGeneratedContent)->Unit(benchmark::kMillisecond);

}  // namespace
