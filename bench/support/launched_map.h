#pragma once
// A launched program without a window for the map benchmarks: a fresh folder
// (writable folder and search path, removed afterwards) holding the generated
// map sheets, registered with the texture handler, and an application that
// does nothing.
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/CXApplication.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "stage/reset.h"
#include "tests/support/map_sheets.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace bench_support {

class IdleApplication : public qv::CXApplication {
public:
    bool Initialize() override { return true; }
    bool Update(float) override { return true; }
};

struct BenchFolder {
    std::filesystem::path path;
    explicit BenchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string str() const { return path.string() + "/"; }
};

struct LaunchedMapProgram {
    BenchFolder folder;
    IdleApplication app;
    AppDelegate delegate;
    // The sheets in their order: surround, layers 1-4, marker.
    std::vector<qv::CXID> ids;
    bool launched = false;

    explicit LaunchedMapProgram(const std::string& name) : folder(name) {
        stage::reset_for_tests();
        stage::files().set_writable_path(folder.str());
        qv::ZorvekRun(&app);
        if (!delegate.on_launch() || !qv_test::Write_Map_Sheets(folder.path)) return;
        stage::files().set_search_paths({folder.str()});
        stage::files().clear_lookup_cache();
        ids = qv_test::Register_Map_Sheets(qv::rootInternal.Get_TextureHandler());
        for (qv::CXID id : ids) {
            if (id < 0) return;
        }
        launched = true;
    }
    ~LaunchedMapProgram() {
        if (qv::rootInternal.Is_Ready_To_Use()) qv::rootInternal.Release();
        stage::reset_for_tests();
    }

    // A node created as the application creates its map, on the sheets.
    qv::CXWorldmapNode* Create_Node() const {
        return qv::CXWorldmapHexa2D::Create(1, ids[0], ids[1], ids[2], ids[3], ids[4], qv::CXSize(98, 98),
                                            qv::CXPoint(0, 0));
    }
};

}  // namespace bench_support
