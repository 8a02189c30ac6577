/*
 * Gives content tests a launched engine that reads the pictures this build generated, plus helpers
 * for measuring colours. Setting up points the stage's files at the build's Resources folder,
 * fixes the time and only then launches the delegate; from there a test loads a picture by table
 * row or by name and gets the stage texture behind it. Mean_Of and Opaque_Mean reduce a rectangle
 * of that texture to one colour, and Distance tells how far two such colours lie apart.
 */
#pragma once
// The generated resources of this build, opened through the engine's own
// handlers with a launched program and no window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/QVAppCellLists.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppDelegate.h"
#include "stage/clock.h"
#include "stage/color.h"
#include "stage/files.h"
#include "stage/texture.h"
#include "tests/engine/root/root_test_support.h"

namespace content_test {

inline std::filesystem::path Resources() { return std::filesystem::path(QV_BUILD_DIR) / "Resources"; }

struct Mean {
    double r = 0, g = 0, b = 0;
    // Zero when no pixel passed the test; the colour then stays 0, 0, 0 and stands for nothing.
    int count = 0;
};

inline double Distance(const Mean& a, const Mean& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

class ContentTest : public qv_test::EngineRootFixture {
protected:
    void SetUp() override {
        EngineRootFixture::SetUp();
        ASSERT_TRUE(std::filesystem::exists(Resources() / "Texture")) << "build the resources target first";
        // Set before the launch, so that files opened during it already come from this build.
        stage::files().set_resource_root(Resources().string() + "/");
        clock.emplace(stage::WallTime{1'700'000'000, 0});
        ASSERT_TRUE(delegate.on_launch());
    }
    void TearDown() override {
        EngineRootFixture::TearDown();
        // Released last, so the time source outlives everything the base fixture shuts down.
        clock.reset();
    }

    // The texture of a table row, registered with its cells; null on failure.
    const stage::Texture* Load(const qv::SXAppTextureRow& row, qv::CXRectList* cells = nullptr) {
        const qv::CXRectList list = qv::Build_Texture_RectList(row);
        qv::CXID id = 0;
        qv::CXTextureHandler& textures = qv::rootInternal.Get_TextureHandler();
        const bool created = list.Is_Empty() ? textures.Create_Texture(id, row.pFile)
                                             : textures.Create_Texture(id, row.pFile, list);
        if (!created) return nullptr;
        if (cells) *cells = textures.Get_Texture_RectList(id);
        return textures.Get_Stage_Tex2D_Pointer(id);
    }
    const stage::Texture* Load(const std::string& file, qv::CXRectList* cells = nullptr) {
        for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
            // The first row with this name decides: a failure there comes back as null and isn't
            // tried again by name alone.
            if (file == row.pFile) return Load(row, cells);
        }
        // A picture opened by its name only.
        qv::CXID id = 0;
        if (!qv::rootInternal.Get_TextureHandler().Create_Texture(id, file.c_str())) return nullptr;
        if (cells) *cells = qv::rootInternal.Get_TextureHandler().Get_Texture_RectList(id);
        return qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(id);
    }

    std::optional<stage::ManualClock> clock;
    AppDelegate delegate;
};

// The mean colour of the pixels of a rectangle that pass the test.
template <class Pred>
Mean Mean_Of(const stage::Texture& t, const qv::CXRect& r, Pred keep) {
    Mean m;
    for (int y = static_cast<int>(r.origin.y); y < static_cast<int>(r.getMaxY()); ++y) {
        for (int x = static_cast<int>(r.origin.x); x < static_cast<int>(r.getMaxX()); ++x) {
            const stage::Color4 p = t.pixel_at(x, y);
            // The test gets coordinates counted from the rectangle's corner: pixel (12, 7) of a
            // rectangle at (10, 5) arrives as (2, 2).
            if (!keep(x - static_cast<int>(r.origin.x), y - static_cast<int>(r.origin.y), p)) continue;
            m.r += p.r;
            m.g += p.g;
            m.b += p.b;
            ++m.count;
        }
    }
    if (m.count) {
        m.r /= m.count;
        m.g /= m.count;
        m.b /= m.count;
    }
    return m;
}

inline Mean Opaque_Mean(const stage::Texture& t, const qv::CXRect& r) {
    return Mean_Of(t, r, [](int, int, const stage::Color4& p) { return p.a > 200; });
}

}  // namespace content_test
