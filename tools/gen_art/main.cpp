// Paints every picture of the media table that is not derived from the
// scenario maps, and the unit atlases with their property lists:
//   gen_art <resource folder>
// Each picture is drawn with Cairo at the size the table gives and written as
// PNG into its search folder; every run writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "painters.h"

namespace {

using namespace gen_art;

// Made from the scenario maps by the scenario generator.
const std::set<std::string> kScenarioPictures = {"overviewmap_sheet_001.png"};

bool Paint_File(const Painters& painters, const std::filesystem::path& root, const char* file, const char* folder,
                int width, int height, const qv::CXRectList& cells) {
    const auto it = painters.find(file);
    if (it == painters.end()) {
        std::fprintf(stderr, "gen_art: no painter for %s\n", file);
        return false;
    }
    Sheet sheet(width, height);
    it->second(sheet, cells);
    const std::filesystem::path path = root / folder / file;
    if (!sheet.write(path.string())) {
        std::fprintf(stderr, "gen_art: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

bool Write_Atlas(const std::filesystem::path& root, const qv::SXAppAtlasRow& row) {
    Sheet sheet(row.width, row.height);
    std::vector<AtlasFrame> frames;
    Paint_Unit_Atlas(sheet, row.scenario, frames);
    const std::filesystem::path folder = root / row.pFolder;
    if (static_cast<int>(frames.size()) != row.numFrames || !sheet.write((folder / row.pPicture).string())) {
        std::fprintf(stderr, "gen_art: cannot write %s (%zu frames)\n", row.pPicture, frames.size());
        return false;
    }
    std::ofstream out(folder / row.pPlist, std::ios::binary | std::ios::trunc);
    out << Atlas_Plist_Text(row.pPicture, frames);
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_art <resource folder>\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    Painters painters;
    Register_Map_Painters(painters);
    Register_Unit_Painters(painters);
    Register_Object_Painters(painters);
    Register_Window_Painters(painters);
    for (const char* folder : {"Texture/", "Texture/GUI/", "Texture/C1S1/"}) {
        std::error_code ignored;
        std::filesystem::create_directories(root / folder, ignored);
    }
    for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
        if (kScenarioPictures.count(row.pFile)) continue;
        if (!Paint_File(painters, root, row.pFile, row.pFolder, row.width, row.height, qv::Build_Texture_RectList(row))) {
            return 1;
        }
    }
    for (const qv::SXAppPictureRow& row : qv::kAppNamedPictureTable) {
        if (!Paint_File(painters, root, row.pFile, row.pFolder, row.width, row.height, qv::CXRectList())) return 1;
    }
    for (const qv::SXAppAtlasRow& row : qv::kAppAtlasTable) {
        if (!Write_Atlas(root, row)) return 1;
    }
    return 0;
}
