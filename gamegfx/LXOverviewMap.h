#pragma once
// The 70 province pictures of a scenario laid out as its outline map, each tinted and able to
// pulse. The menus' four maps, the minimap and the scenario map each use one.
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "stage/scene.h"

namespace qv {

class LXOverviewMap : public stage::Layer {
public:
    static constexpr int C_Numof_Provinces = 70;
    static constexpr int C_Grid_Columns = 10;
    static constexpr float C_Picture_Scale = 1.02f;
    static constexpr int C_Picture_Z = 1;

    // Initialised and on the end-of-frame release; null when initialisation fails.
    static LXOverviewMap* create();

    LXOverviewMap() = default;
    // Per-frame update, content size (124, 90), position (500, 250), hidden.
    bool init() override;
    void update(float dt) override;

    void Show() { set_visible(true); }
    void Hide() { set_visible(false); }

    // Drops every child and lays the pictures out anew ("gz_<id + 1>.png" of the loaded
    // atlases, random shades), then applies the position file.
    void RebuildGFX(const CXPoint& position, float scale, int opacity, const CXString& positionFile);
    // A missing or empty file changes nothing.
    void Load_GZ_PositionData(const CXString& file);
    // The records of a position file's text: "#id,x,y," each; pictures are only moved.
    void Apply_GZ_PositionData(const CXString& text);
    void Tint_GZ_By_List(const CXList<int>& provinces, float duration, int opacityA, int opacityB);
    void Tint_GZ_Stop_All();

    // The picture of a province; null when it does not exist.
    stage::Node* Get_Province_Picture(int province) const;
    const CXPoint& Get_Grid_Position(int province) const;
    int Get_Base_Opacity() const { return m_BaseOpacity; }
    const CXList<int>& Get_Tinted_List() const { return m_TintedList; }

protected:
    ~LXOverviewMap() override;

private:
    std::array<CXPoint, C_Numof_Provinces> m_GridPositions{};
    int m_BaseOpacity = 255;
    CXList<int> m_TintedList;
};

// The four maps of the first campaign's scenarios; set by the scene build,
// null when a map could not be made and once it is gone.
extern LXOverviewMap* pLXOverviewMap_C1S1;
extern LXOverviewMap* pLXOverviewMap_C1S2;
extern LXOverviewMap* pLXOverviewMap_C1S3;
extern LXOverviewMap* pLXOverviewMap_C1S4;

}  // namespace qv
