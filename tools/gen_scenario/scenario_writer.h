#pragma once
// Writes the files of a scenario through the system's own map editing and
// writers, on an engine started without a window.
#include <array>
#include <filesystem>
#include <memory>

#include "tools/gen_scenario/geography.h"
#include "worldmap/CXwmTile.h"

namespace gen_scenario {

// Where every tile centre lies on the map, in map pixels (origin bottom-left).
struct SMapPlace {
    float x = 0.0f, y = 0.0f;
};
struct SMapGeometry {
    float width = 0.0f, height = 0.0f;
    std::array<SMapPlace, kTiles> centres{};
};

class ScenarioWriter {
public:
    explicit ScenarioWriter(const std::filesystem::path& resources);
    ~ScenarioWriter();
    ScenarioWriter(const ScenarioWriter&) = delete;
    ScenarioWriter& operator=(const ScenarioWriter&) = delete;

    // False with one line on stderr.
    bool Start();
    bool Write(const SXScenarioSeedRow& row, const SScenarioPlan& plan, const RegionMap& regions);
    const SMapGeometry& Geometry() const { return m_Geometry; }

private:
    struct SEngine;
    bool Paint_Map(const SXScenarioSeedRow& row, const SScenarioPlan& plan);
    bool Write_Gamestate(const SXScenarioSeedRow& row, const SScenarioPlan& plan);
    bool Write_Provinces(const SXScenarioSeedRow& row, const SScenarioPlan& plan, const RegionMap& regions);
    bool Write_Script_Data(const SXScenarioSeedRow& row, const SScenarioPlan& plan) const;
    bool Move_Out(const char* name, const char* folder) const;

    std::filesystem::path m_Resources;
    std::filesystem::path m_Work;
    std::unique_ptr<SEngine> m_pEngine;
    SMapGeometry m_Geometry;
};

}  // namespace gen_scenario
