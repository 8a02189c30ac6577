/*
 * Builds hex-grid scenario maps in two stages: Make_Regions divides the grid into provinces once
 * from a fixed seed, and Make_Scenario lays land, sites, roads, rulers and units over that
 * division. ScenarioBuilder does the second stage as a fixed chain of steps that read and rewrite
 * the same tile array inside the caller's plan, so a step sees what the earlier ones left. All
 * random values of a scenario come from one stream, and an added, dropped or reordered draw
 * changes whatever is drawn after it. Searches and flood fills share the grid helpers Neighbours,
 * Hex_Distance and Tiles_Within at the end.
 */
#include "tools/gen_scenario/geography.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

#include "game/SXCampaignTable.h"
#include "game/QVScenarioUnitTypes.h"
#include "worldmap/QVHexDirections.h"

namespace gen_scenario {
namespace {

// A small counter-based generator: the same seed gives the same land on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_State(seed) {}
    // The state advances by a fixed odd step and the result is mixed from a copy, so a value
    // depends only on the seed and on how many draws came before. Unsigned overflow wraps by
    // definition and is part of the arithmetic.
    std::uint64_t Next() {
        std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits and scales by 2 to the power -53, so the result is at least 0 and
    // always below 1.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Gives 0 to n - 1; n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t m_State;
};

// Smooth value noise in 0..1 over the grid, lattice spacing in tiles.
class Noise {
public:
    Noise(Rng& rng, double spacing) : m_Spacing(spacing) {
        // The extra lattice points cover the right and lower corners that At reads. For a width of
        // 80 and spacing 9 this gives 8 + 3 = 11 points, while column 79 reads points 8 and 9.
        // Filling the lattice draws one value per point from the shared stream.
        m_W = static_cast<int>(kCols / spacing) + 3;
        m_H = static_cast<int>(kRows / spacing) + 3;
        m_Values.resize(static_cast<std::size_t>(m_W * m_H));
        for (double& v : m_Values) v = rng.Unit();
    }
    // Finds the lattice cell that holds the tile and blends its four corner values, first along
    // the columns and then along the rows. As a blend of values in 0..1 the result stays in that
    // range.
    double At(int row, int col) const {
        const double x = col / m_Spacing, y = row / m_Spacing;
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const double fx = Smooth(x - x0), fy = Smooth(y - y0);
        const double a = V(x0, y0) + (V(x0 + 1, y0) - V(x0, y0)) * fx;
        const double b = V(x0, y0 + 1) + (V(x0 + 1, y0 + 1) - V(x0, y0 + 1)) * fx;
        return a + (b - a) * fy;
    }

private:
    // Flat at both ends (0.25 becomes about 0.16, 0.5 stays 0.5), so no crease shows where two
    // lattice cells meet.
    static double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
    double V(int x, int y) const { return m_Values[static_cast<std::size_t>(y * m_W + x)]; }
    double m_Spacing;
    int m_W = 0, m_H = 0;
    std::vector<double> m_Values;
};

// Regions the campaign's fixed tiles and the human's provinces need where they are.
struct SFixedSeed {
    int region, row, col;
};
// An entry fixes both the region's number and a tile it is sure to contain: the first puts region
// 0 at row 10, column 21. Region numbers and tiles must not repeat, because Make_Regions counts
// these entries toward the total number of regions.
constexpr SFixedSeed kFixedSeeds[] = {
    {0, 10, 21}, {8, 14, 20}, {2, 29, 28}, {43, 19, 36}, {4, 8, 28}, {13, 14, 27},
    {28, 3, 31}, {29, 4, 37}, {39, 9, 42}, {37, 30, 50}, {48, 35, 56},
};

// Turns the row of a column-staggered grid into a hex axis. Dropping the odd bit makes columns 20
// and 21 share the same shift of 10, so row 10 gives 0 in both.
int Cube_Z(int row, int col) { return row - (col - (col & 1)) / 2; }

using Grid = std::array<double, kTiles>;

constexpr int kSmallestWater = 12;

// The connected pieces of the tiles that pass the test: a piece number per tile, -1 elsewhere.
std::vector<int> Components(const std::function<bool(int)>& inside, int& count) {
    // Flood fill with its own stack. Tiles are numbered when pushed, so none enters twice, and
    // pieces are numbered in the order of their lowest tile. The test must give the same answers
    // throughout the call.
    std::vector<int> piece(kTiles, -1);
    count = 0;
    for (int start = 0; start < kTiles; ++start) {
        if (piece[start] >= 0 || !inside(start)) continue;
        std::vector<int> stack{start};
        piece[start] = count;
        while (!stack.empty()) {
            const int t = stack.back();
            stack.pop_back();
            for (int n : Neighbours(t)) {
                if (piece[n] < 0 && inside(n)) {
                    piece[n] = count;
                    stack.push_back(n);
                }
            }
        }
        ++count;
    }
    return piece;
}

// Holds references to the seed row, the regions and the plan, so all three must outlive it. One
// builder makes one scenario: its random stream and its site and unit flags run on from step to
// step.
class ScenarioBuilder {
public:
    ScenarioBuilder(const SXScenarioSeedRow& row, const RegionMap& regions, SScenarioPlan& plan)
        : m_Row(row), m_Regions(regions), m_Plan(plan), m_Rng(row.seed), m_Tiles(plan.tiles) {}

    // The order carries dependencies: sites need the fixed tiles opened and the land joined, roads
    // need sites, forests keep off roads, and units need owners and settlement types. On false,
    // problem names the failed step and the plan is left half built.
    bool Build(const char*& problem) {
        Shape_Height();
        Carve_Water();
        Lay_Ground();
        Raise_Mountains();
        Run_Rivers();
        Open_Fixed_Tiles();
        Join_Enterable_Land();
        if (!Choose_Sites(problem)) return false;
        Open_Routes_Between_Neighbours();
        Build_Roads();
        Plant_Forests();
        // Runs again because ground and forests have changed since the first join, and before
        // Check_Land, which tests the settlement tiles in their final state.
        Join_Enterable_Land();
        if (!Check_Land(problem)) return false;
        Share_Out_Regions();
        Choose_Settlement_Types();
        return Place_Units(problem);
    }

private:
    E_THEME Theme() const { return m_Row.theme; }

    // ---- Height: high ground where rivers start, low toward the sea ----
    void Shape_Height() {
        // The three lattices are filled in the order of declaration; swapping the names would
        // change the land of every seed.
        Noise coarse(m_Rng, 9.0), fine(m_Rng, 4.0), wet(m_Rng, 7.0);
        for (int t = 0; t < kTiles; ++t) {
            const int r = Row_Of(t), c = Col_Of(t);
            // The weights add up to 1, so the blend stays in 0..1. The wide noise sets the broad
            // shapes and the narrow one roughens their edges.
            const double n = 0.65 * coarse.At(r, c) + 0.35 * fine.At(r, c);
            m_Noise[t] = n;
            m_Wet[t] = wet.At(r, c);
            const double x = static_cast<double>(c) / (kCols - 1);
            switch (Theme()) {
                case E_THEME::OPEN_STEPPE: {
                    // Distance from row 22, column 44, the centre of this theme's lake, so the
                    // ground rises away from the water. Corners can exceed 1, which is harmless
                    // because heights are only compared with each other.
                    const double d = std::hypot((r - 22.0) / 22.0, (c - 44.0) / 41.0);
                    m_Height[t] = 0.55 * d + 0.45 * n;
                    break;
                }
                // Highest at column 0 and falling with the column, toward the sea that
                // Is_Sea_By_Theme puts on the high columns.
                case E_THEME::DESERT_WALL_COAST: m_Height[t] = 0.6 * (1.0 - x) + 0.4 * n; break;
                case E_THEME::MOUNTAIN_RANGES: {
                    const double d = std::hypot((r - 33.0) / 22.0, (c - 16.0) / 41.0);
                    m_Height[t] = 0.5 * std::min(1.0, d) + 0.5 * n;
                    break;
                }
                // The mirror case: the ground rises with the column because this theme's sea lies
                // on the low columns.
                case E_THEME::DESERT_RIVERS: m_Height[t] = 0.75 * x + 0.25 * n; break;
            }
        }
    }

    bool Is_Sea_By_Theme(int t) const {
        const int r = Row_Of(t), c = Col_Of(t);
        const double n = m_Noise[t];
        switch (Theme()) {
            case E_THEME::OPEN_STEPPE:
                // An ellipse whose edge wavers with the noise. At noise 0.5 the limit is 1.05, so
                // the lake reaches about 4 rows and 8 columns from its centre; the limit varies
                // between 0.8 and 1.3.
                return std::hypot((r - 22.0) / 4.0, (c - 44.0) / 7.5) < 0.8 + 0.5 * n;
            // The shore lies at column 70, moved by up to 4 columns by the noise and up to 3 by
            // the sine along the rows.
            case E_THEME::DESERT_WALL_COAST: return c > 70 + 8.0 * (n - 0.5) + 3.0 * std::sin(r / 5.0);
            case E_THEME::MOUNTAIN_RANGES:
                return std::hypot((r - 34.0) / 6.5, (c - 15.0) / 11.0) < 0.8 + 0.5 * n;
            case E_THEME::DESERT_RIVERS: return c < 6 + 6.0 * (n - 0.5) + 2.0 * std::sin(r / 4.0);
        }
        return false;
    }

    // ---- Water: the theme's seas and lakes, every region kept at least 40 % land, no island ----
    void Carve_Water() {
        for (int t = 0; t < kTiles; ++t) m_Tiles[t].ground = Is_Sea_By_Theme(t) ? E_GROUND::SEA : E_GROUND::GRASS;
        // The three steps disturb each other: added land can be cut off from the rest, and a
        // dropped island lowers its region's share of land. Repeating them lets the result settle.
        for (int pass = 0; pass < 4; ++pass) {
            Fill_Ponds();
            Keep_Region_Land();
            Drop_Islands();
        }
    }

    // Water of a few tiles is no sea and no lake: it becomes land.
    void Fill_Ponds() {
        int count = 0;
        const std::vector<int> piece = Components([this](int t) { return !m_Tiles[t].Is_Land(); }, count);
        std::vector<int> sizes(static_cast<std::size_t>(count), 0);
        for (int t = 0; t < kTiles; ++t) {
            if (piece[t] >= 0) ++sizes[piece[t]];
        }
        for (int t = 0; t < kTiles; ++t) {
            // A piece of 11 tiles is filled, one of 12 stays. Water at the map's edge counts with
            // its tiles on the grid alone.
            if (piece[t] >= 0 && sizes[piece[t]] < kSmallestWater) m_Tiles[t].ground = E_GROUND::GRASS;
        }
    }

    void Keep_Region_Land() {
        for (int region = 0; region < kRegions; ++region) {
            std::vector<int> tiles;
            int land = 0;
            for (int t = 0; t < kTiles; ++t) {
                if (m_Regions[t] != region) continue;
                tiles.push_back(t);
                if (m_Tiles[t].Is_Land()) ++land;
            }
            // 45 percent, rounded up: 70 tiles need 32. Check_Land later asks for 40 percent, here
            // 28, which leaves a few tiles that Drop_Islands may take.
            const int needed = (static_cast<int>(tiles.size()) * 45 + 99) / 100;
            // Sea next to land fills first, so the land grows out of the shore.
            while (land < needed) {
                // One tile is filled per round and the shore is searched afresh, because the new
                // land makes further tiles shore. Among shore tiles the highest goes first; the
                // land beside it may belong to another region.
                int best = -1;
                for (int t : tiles) {
                    if (m_Tiles[t].Is_Land()) continue;
                    bool shore = false;
                    for (int n : Neighbours(t)) shore = shore || m_Tiles[n].Is_Land();
                    if (shore && (best < 0 || m_Height[t] > m_Height[best])) best = t;
                }
                // No water of this region touches land, so its highest water tile starts new land.
                // One exists while the loop runs, since the number needed never exceeds the
                // region's tiles; best is therefore set below.
                if (best < 0) {
                    for (int t : tiles) {
                        if (!m_Tiles[t].Is_Land() && (best < 0 || m_Height[t] > m_Height[best])) best = t;
                    }
                }
                m_Tiles[best].ground = E_GROUND::GRASS;
                ++land;
            }
        }
    }

    void Drop_Islands() {
        int count = 0;
        const std::vector<int> piece = Components([this](int t) { return m_Tiles[t].Is_Land(); }, count);
        std::vector<int> sizes(static_cast<std::size_t>(count), 0);
        for (int t = 0; t < kTiles; ++t) {
            if (piece[t] >= 0) ++sizes[piece[t]];
        }
        // The first of the largest pieces wins a tie. Keep_Region_Land has run before, so there is
        // land to choose from.
        const int main = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        for (int t = 0; t < kTiles; ++t) {
            if (piece[t] >= 0 && piece[t] != main) m_Tiles[t].ground = E_GROUND::SEA;
        }
    }

    // ---- Ground kinds ----
    void Lay_Ground() {
        for (int t = 0; t < kTiles; ++t) {
            STile& tile = m_Tiles[t];
            if (!tile.Is_Land()) continue;
            const int r = Row_Of(t), c = Col_Of(t);
            // h is the noise here, not m_Height, so hills do not follow the general slope that
            // guides the rivers.
            const double h = m_Noise[t], wet = m_Wet[t];
            E_GROUND g = E_GROUND::GRASS;
            switch (Theme()) {
                case E_THEME::OPEN_STEPPE:
                    // These tests run on after a match, so the last one that holds decides: swamp
                    // replaces hills, and hills replace steppe.
                    if (wet < 0.42 && r > 12) g = E_GROUND::STEPPE;
                    if (h > 0.66) g = E_GROUND::HILLS;
                    if (wet > 0.8 && Near_Sea(t, 2)) g = E_GROUND::SWAMP;
                    break;
                case E_THEME::DESERT_WALL_COAST:
                    // Here the first match wins instead: steppe covers everything beyond the wall
                    // and, above row 20, a strip reaching 8 columns past it, whatever the noise
                    // says.
                    if (c < Wall_Col(r) - 1 || (r < 20 && c < Wall_Col(r) + 8)) g = E_GROUND::STEPPE;
                    else if (h > 0.68) g = E_GROUND::HILLS;
                    else if (wet > 0.85 && Near_Sea(t, 1)) g = E_GROUND::SWAMP;
                    break;
                case E_THEME::MOUNTAIN_RANGES:
                    if (c > 60 && wet < 0.5) g = E_GROUND::STEPPE;
                    // Ridge is 1 at noise 0.5 and falls by 0.2 for every 0.1 away from it. Above
                    // 0.62 therefore means noise between 0.31 and 0.69, a band wider than the one
                    // that becomes mountains.
                    if (Ridge(t) > 0.62) g = E_GROUND::HILLS;
                    if (wet > 0.82 && Near_Sea(t, 1)) g = E_GROUND::SWAMP;
                    break;
                case E_THEME::DESERT_RIVERS:
                    g = h > 0.7 ? E_GROUND::HILLS : E_GROUND::STEPPE;
                    break;
            }
            tile.ground = g;
        }
    }

    // The wall's centre column: 34 at row 22, moving one column for every four rows, so 36 at row
    // 30. It is fractional, and callers compare whole columns with it.
    double Wall_Col(int r) const { return 34.0 + (r - 22) * 0.25; }
    // A ridge line: high where the coarse noise crosses its middle.
    double Ridge(int t) const { return 1.0 - std::fabs(2.0 * m_Noise[t] - 1.0); }

    // Looks at the surrounding tiles and not at t itself; the map's edge does not count as sea.
    bool Near_Sea(int t, int rings) const {
        for (int n : Tiles_Within(t, rings)) {
            if (!m_Tiles[n].Is_Land()) return true;
        }
        return false;
    }

    // ---- Mountains before rivers: rivers and roads keep clear of them ----
    void Raise_Mountains() {
        for (int t = 0; t < kTiles; ++t) {
            STile& tile = m_Tiles[t];
            // Tiles touching the sea are left out, so a shore is not walled off by mountains
            // raised here and rivers can still reach it.
            if (!tile.Is_Land() || Near_Sea(t, 1)) continue;
            const int r = Row_Of(t), c = Col_Of(t);
            bool mountain = false;
            switch (Theme()) {
                case E_THEME::OPEN_STEPPE: mountain = m_Noise[t] > 0.8; break;
                case E_THEME::DESERT_WALL_COAST: {
                    // Three gaps in the wall, three rows high each: rows 7 to 9, 21 to 23 and 34
                    // to 36.
                    const bool pass = std::abs(r - 8) <= 1 || std::abs(r - 22) <= 1 || std::abs(r - 35) <= 1;
                    // The wall is three or four columns thick: at row 26 its centre is 35 and
                    // columns 34 to 36 rise, at row 24 it is 34.5 and columns 33 to 36 do. The
                    // noise can still raise a mountain inside a gap.
                    mountain = (std::fabs(c - Wall_Col(r)) < 1.6 && !pass) || m_Noise[t] > 0.84;
                    break;
                }
                // Above 0.8 means noise between 0.4 and 0.6, so the mountains run along the middle
                // of the hill band; wet ground breaks the chain.
                case E_THEME::MOUNTAIN_RANGES: mountain = Ridge(t) > 0.8 && m_Wet[t] < 0.7; break;
                case E_THEME::DESERT_RIVERS: mountain = m_Noise[t] > 0.8; break;
            }
            tile.mountain = mountain;
        }
    }

    // ---- Rivers: from high ground downhill to the sea, entering it as a mouth ----
    double River_Height(int t, int river) const {
        if (Theme() != E_THEME::DESERT_RIVERS) return m_Height[t];
        // Two great rivers, each held to its own valley.
        const int c = Col_Of(t);
        // The valleys run along rows 12 and 31 and swing by 3 rows. The column term draws the
        // course toward the sea, and the second term makes each row away from the centre line
        // count as higher ground.
        const double centre = (river == 0 ? 12.0 : 31.0) + 3.0 * std::sin(c / 8.0 + river);
        return static_cast<double>(c) / kCols + 0.03 * std::fabs(Row_Of(t) - centre);
    }

    std::vector<int> River_Starts() {
        if (Theme() == E_THEME::DESERT_RIVERS) return {Tile_Index(12, 79), Tile_Index(31, 79)};
        std::vector<int> order;
        for (int t = 0; t < kTiles; ++t) {
            // A start lies at least four tiles from the sea, which leaves room for a course long
            // enough to be kept.
            if (m_Tiles[t].Is_Land() && !m_Tiles[t].mountain && !Near_Sea(t, 3)) order.push_back(t);
        }
        std::sort(order.begin(), order.end(), [this](int a, int b) { return m_Height[a] > m_Height[b]; });
        const int wanted = Theme() == E_THEME::DESERT_WALL_COAST ? 5 : 4;
        std::vector<int> starts;
        for (int t : order) {
            // On this theme rivers start at least 3 columns past the wall, on the side of the sea,
            // so they need not cross it.
            if (Theme() == E_THEME::DESERT_WALL_COAST && Col_Of(t) < Wall_Col(Row_Of(t)) + 3) continue;
            bool apart = true;
            // Highest ground is taken first, then tiles at least 12 steps from the starts already
            // taken. Fewer starts than wanted may come back.
            for (int s : starts) apart = apart && Hex_Distance(s, t) >= 12;
            if (apart) starts.push_back(t);
            if (static_cast<int>(starts.size()) == wanted) break;
        }
        return starts;
    }

    // from is the tile the course comes from and is exempt. Mouths count as river too, so a course
    // also keeps off another river's mouth.
    bool Touches_River(int t, int from) const {
        for (int n : Neighbours(t)) {
            if (n != from && m_Tiles[n].river) return true;
        }
        return false;
    }

    void Run_Rivers() {
        const std::vector<int> starts = River_Starts();
        for (std::size_t i = 0; i < starts.size(); ++i) Run_River(starts[i], static_cast<int>(i));
    }

    void Run_River(int start, int index) {
        // The course is collected first and written to the tiles only once it has reached the sea,
        // so an abandoned attempt leaves no trace on the map.
        std::vector<int> course{start};
        std::vector<bool> seen(kTiles, false);
        seen[start] = true;
        int mouth = -1;
        while (mouth < 0 && course.size() < 160) {
            const int at = course.back();
            for (int n : Neighbours(at)) {
                // The loop does not stop at the first fit, so the last fitting sea tile in
                // direction order becomes the mouth.
                if (!m_Tiles[n].Is_Land() && Mouth_Fits(n, at)) mouth = n;
            }
            if (mouth >= 0) break;
            int best = -1;
            double bestHeight = 0.0;
            for (int n : Neighbours(at)) {
                const STile& tile = m_Tiles[n];
                // Keeping away from existing rivers means that courses do not merge. Nothing
                // demands a lower tile: if all choices are higher, the lowest of them is taken,
                // and seen prevents turning back.
                if (seen[n] || !tile.Is_Land() || tile.mountain || tile.river || Touches_River(n, at)) continue;
                // The course may not touch itself except where it came from.
                bool touchesCourse = false;
                for (int m : Neighbours(n)) touchesCourse = touchesCourse || (m != at && seen[m]);
                if (touchesCourse) continue;
                // The small random part, below 0.02, bends courses on even slopes. It is drawn
                // only for tiles that passed the tests above, so changing those tests also shifts
                // the later random values.
                const double h = River_Height(n, index) + 0.02 * m_Rng.Unit();
                if (best < 0 || h < bestHeight) {
                    best = n;
                    bestHeight = h;
                }
            }
            if (best < 0) return;
            seen[best] = true;
            course.push_back(best);
        }
        // A course that ran into the length limit or has fewer than 4 land tiles is dropped.
        if (mouth < 0 || course.size() < 4) return;
        for (int t : course) m_Tiles[t].river = true;
        // The mouth is a sea tile with the river flag set. Code that means running water on land
        // therefore has to test Is_Land as well.
        m_Tiles[mouth].river = true;
    }

    // A mouth takes one river tile only.
    bool Mouth_Fits(int sea, int from) const {
        if (m_Tiles[sea].river) return false;
        for (int n : Neighbours(sea)) {
            if (n != from && m_Tiles[n].Is_Land() && m_Tiles[n].river) return false;
        }
        return true;
    }

    // ---- Tiles the campaign fixes: objective settlements and deployment tiles ----
    const qv::SXScenarioRow& Campaign_Row() const { return qv::kScenarioTable[m_Row.scenario]; }

    // Clears what could block or occupy the tile, in place. A river is handled last, because
    // removing it changes tiles beyond this one.
    void Open_Tile(int t) {
        STile& tile = m_Tiles[t];
        if (!tile.Is_Land()) tile.ground = E_GROUND::GRASS;
        if (tile.ground == E_GROUND::SWAMP) tile.ground = E_GROUND::GRASS;
        tile.mountain = false;
        tile.forest = false;
        if (tile.river) Remove_River_At(t);
    }

    // A river cut at a fixed tile is shortened to the part that still reaches the sea.
    void Remove_River_At(int t) {
        m_Tiles[t].river = false;
        for (int n : Neighbours(t)) {
            if (m_Tiles[n].river && m_Tiles[n].Is_Land()) Remove_Upstream(n);
        }
        Clear_Dry_Mouths();
    }
    void Remove_Upstream(int t) {
        // Spreads over all river tiles on land that connect to t, in every direction. The flag is
        // cleared before the neighbours are pushed, which ends the walk. It stops at the sea, so
        // mouths are left to Clear_Dry_Mouths.
        std::vector<int> stack{t};
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            if (!m_Tiles[at].river || !m_Tiles[at].Is_Land()) continue;
            m_Tiles[at].river = false;
            for (int n : Neighbours(at)) stack.push_back(n);
        }
    }
    void Clear_Dry_Mouths() {
        for (int t = 0; t < kTiles; ++t) {
            if (m_Tiles[t].Is_Land() || !m_Tiles[t].river) continue;
            bool fed = false;
            // A mouth stays only while a river tile on land still touches it.
            for (int n : Neighbours(t)) fed = fed || (m_Tiles[n].Is_Land() && m_Tiles[n].river);
            m_Tiles[t].river = fed;
        }
    }

    std::vector<int> Objective_Tiles() const {
        std::vector<int> out;
        const qv::SXScenarioRow& row = Campaign_Row();
        for (int i = 0; i < row.numObjectives; ++i) {
            out.push_back(Tile_Index(row.pObjectives[i].targetRow, row.pObjectives[i].targetCol));
        }
        return out;
    }
    std::vector<int> Deployment_Tiles() const {
        std::vector<int> out;
        const qv::SXScenarioRow& row = Campaign_Row();
        for (int i = 0; i < row.numDeploymentTiles; ++i) {
            out.push_back(Tile_Index(row.pDeploymentTiles[i].row, row.pDeploymentTiles[i].col));
        }
        return out;
    }

    void Open_Fixed_Tiles() {
        for (int t : Objective_Tiles()) {
            // Tiles_Within leaves out its centre, so the objective itself needs the separate call
            // below. Opening the ring as well keeps the settlement reachable from its
            // surroundings.
            for (int n : Tiles_Within(t, 1)) Open_Tile(n);
            Open_Tile(t);
        }
        for (int t : Deployment_Tiles()) Open_Tile(t);
    }

    // ---- One piece of enterable land: passes cut through what blocks ----
    void Join_Enterable_Land() {
        // A pass links one smaller piece to the largest and then counts afresh, because a cut may
        // join others on its way. The limit ends the loop if two pieces have no land between them,
        // since Cut_Pass then changes nothing.
        for (int pass = 0; pass < 200; ++pass) {
            int count = 0;
            const std::vector<int> piece = Components([this](int t) { return m_Tiles[t].Is_Enterable(); }, count);
            if (count <= 1) return;
            std::vector<int> sizes(static_cast<std::size_t>(count), 0);
            for (int t = 0; t < kTiles; ++t) {
                if (piece[t] >= 0) ++sizes[piece[t]];
            }
            const int main = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
            // Pieces are numbered from 0 and there are at least two, so either 0 or 1 differs from
            // the largest.
            const int other = main == 0 ? 1 : 0;
            Cut_Pass(piece, other, main);
        }
    }

    // The cheapest land path from one piece to the other; what blocks on it becomes hills.
    void Cut_Pass(const std::vector<int>& piece, int from, int to, int blockedCost = 5) {
        // A shortest-path search starting from all tiles of the first piece at once. With the
        // default cost, breaking through one blocked tile equals walking five open ones, so a
        // short detour is preferred to a cut. Sea is never crossed.
        std::vector<int> cost(kTiles, std::numeric_limits<int>::max()), back(kTiles, -1);
        using Entry = std::pair<int, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        for (int t = 0; t < kTiles; ++t) {
            if (piece[t] == from) {
                cost[t] = 0;
                open.push({0, t});
            }
        }
        int reached = -1;
        while (!open.empty()) {
            const auto [c, t] = open.top();
            open.pop();
            // A cheaper way to this tile was found after the entry was queued; the entry is out of
            // date.
            if (c != cost[t]) continue;
            if (piece[t] == to) {
                reached = t;
                break;
            }
            for (int n : Neighbours(t)) {
                if (!m_Tiles[n].Is_Land()) continue;
                const int step = m_Tiles[n].Is_Enterable() ? 1 : blockedCost;
                if (c + step < cost[n]) {
                    cost[n] = c + step;
                    back[n] = t;
                    open.push({cost[n], n});
                }
            }
        }
        // Follows the path back to its start. If the other piece was not reached, reached is -1
        // and no tile changes.
        for (int t = reached; t >= 0; t = back[t]) {
            STile& tile = m_Tiles[t];
            if (tile.Is_Enterable()) continue;
            tile.mountain = false;
            tile.ground = E_GROUND::HILLS;
        }
    }

    // ---- Settlement sites: one per region ----
    bool Site_Ground(int t) const {
        // Roads do not exist yet when sites are chosen; the test matters when Check_Land calls
        // this again after they are built.
        const STile& tile = m_Tiles[t];
        return tile.Is_Enterable() && !tile.river && !tile.road;
    }

    // Of the 36 tiles within three steps, those that can be entered and hold no site. The result
    // depends on the sites chosen so far.
    int Free_Land_Around(int t) const {
        int free = 0;
        for (int n : Tiles_Within(t, 3)) {
            if (m_Tiles[n].Is_Enterable() && !m_Site[n]) ++free;
        }
        return free;
    }

    bool Choose_Sites(const char*& problem) {
        m_Site.fill(false);
        const std::vector<int> objectives = Objective_Tiles();
        const std::vector<int> deployment = Deployment_Tiles();
        std::array<int, kRegions> site;
        site.fill(-1);
        // Objectives take their regions first, so the other sites are chosen around them and keep
        // their distance.
        for (int t : objectives) {
            site[m_Regions[t]] = t;
            m_Site[t] = true;
        }
        for (int region = 0; region < kRegions; ++region) {
            if (site[region] >= 0) continue;
            // The mean row and column of the region's land, which the score below measures from;
            // the guard on n keeps the division defined when there is none.
            double cr = 0, cc = 0;
            int n = 0;
            for (int t = 0; t < kTiles; ++t) {
                if (m_Regions[t] == region && m_Tiles[t].Is_Land()) {
                    cr += Row_Of(t);
                    cc += Col_Of(t);
                    ++n;
                }
            }
            cr /= std::max(n, 1);
            cc /= std::max(n, 1);
            int best = -1;
            double bestScore = 0.0;
            for (int t = 0; t < kTiles; ++t) {
                if (m_Regions[t] != region || !Site_Ground(t)) continue;
                if (std::find(deployment.begin(), deployment.end(), t) != deployment.end()) continue;
                bool apart = true;
                // No site within two steps, so settlements stand at least three apart, across
                // region borders too. Regions with low numbers choose first.
                for (int m : Tiles_Within(t, 2)) apart = apart && !m_Site[m];
                if (!apart || Free_Land_Around(t) < 8) continue;
                // Nearest to the middle wins, with up to half a tile of chance. The measure is
                // plain rows and columns, not hex steps.
                double score = std::hypot(Row_Of(t) - cr, (Col_Of(t) - cc)) + 0.5 * m_Rng.Unit();
                // A riverside tile may lie up to 3 tiles farther from the middle and still win.
                if (Theme() == E_THEME::DESERT_RIVERS && Beside_River(t)) score -= 3.0;
                if (best < 0 || score < bestScore) {
                    best = t;
                    bestScore = score;
                }
            }
            if (best < 0) {
                problem = "a region has no tile for its settlement";
                return false;
            }
            site[region] = best;
            m_Site[best] = true;
        }
        // Sites reach the plan only after all regions have found one.
        for (int region = 0; region < kRegions; ++region) {
            m_Plan.settlements[region].tile = site[region];
            m_Tiles[site[region]].forest = false;
        }
        return true;
    }

    bool Beside_River(int t) const {
        for (int n : Neighbours(t)) {
            if (m_Tiles[n].river && m_Tiles[n].Is_Land()) return true;
        }
        return false;
    }

    // ---- Neighbouring settlements keep a route close to the straight line ----
    // The rules' long paths search greedily toward the goal and give up after a few hundred
    // tiles, so a long detour round a range would leave two bordering provinces without a distance.
    int Route_Length(int from, int to) const {
        // Breadth-first search, so the first time the goal comes up its step count is the
        // shortest. An unreachable goal gives 1 << 20, which the caller's comparison treats as a
        // very long detour.
        std::vector<int> steps(kTiles, -1);
        std::queue<int> open;
        steps[from] = 0;
        open.push(from);
        while (!open.empty()) {
            const int t = open.front();
            open.pop();
            if (t == to) return steps[t];
            for (int n : Neighbours(t)) {
                if (steps[n] < 0 && m_Tiles[n].Is_Enterable()) {
                    steps[n] = steps[t] + 1;
                    open.push(n);
                }
            }
        }
        return 1 << 20;
    }

    void Open_Routes_Between_Neighbours() {
        const auto neighbours = Region_Neighbours();
        for (int a = 0; a < kRegions; ++a) {
            for (int b : neighbours[a]) {
                const int ta = m_Plan.settlements[a].tile, tb = m_Plan.settlements[b].tile;
                // Both regions list each other, so b < a skips the second visit. At a distance of
                // 10 a route of 14 is left alone and one of 15 leads to a cut.
                if (b < a || Route_Length(ta, tb) <= Hex_Distance(ta, tb) + 4) continue;
                // The two settlements pose as pieces 0 and 1 for Cut_Pass. A blocked tile costs 2
                // here instead of 5, which favours the direct line through a range over walking
                // round it.
                std::vector<int> ends(kTiles, -1);
                ends[ta] = 0;
                ends[tb] = 1;
                Cut_Pass(ends, 0, 1, 2);
            }
        }
    }

    // ---- Region neighbours by land ----
    std::vector<std::vector<int>> Region_Neighbours() const {
        // Regions are neighbours if land of one touches land of the other; a border that runs
        // through water does not count. The lists are sorted so that roads and realms come out in
        // a fixed order.
        std::vector<std::vector<int>> out(kRegions);
        for (int t = 0; t < kTiles; ++t) {
            if (!m_Tiles[t].Is_Land()) continue;
            for (int n : Neighbours(t)) {
                const int a = m_Regions[t], b = m_Regions[n];
                if (a == b || !m_Tiles[n].Is_Land()) continue;
                if (std::find(out[a].begin(), out[a].end(), b) == out[a].end()) out[a].push_back(b);
            }
        }
        for (auto& list : out) std::sort(list.begin(), list.end());
        return out;
    }

    // ---- Roads between neighbouring settlements ----
    bool Wants_Road(int a, int b) const {
        const int ta = m_Plan.settlements[a].tile, tb = m_Plan.settlements[b].tile;
        switch (Theme()) {
            case E_THEME::OPEN_STEPPE: return false;
            case E_THEME::DESERT_WALL_COAST:
                return Col_Of(ta) > Wall_Col(Row_Of(ta)) + 2 && Col_Of(tb) > Wall_Col(Row_Of(tb)) + 2;
            // A fixed pick by number that looks irregular: regions 1 and 6 give 7 + 18 = 25 and
            // get a road, 1 and 2 give 13 and do not. Swapping a and b can change the answer, so
            // the caller passes the lower number first.
            case E_THEME::MOUNTAIN_RANGES: return (a * 7 + b * 3) % 5 == 0;
            case E_THEME::DESERT_RIVERS: return Near_River(ta, 2) && Near_River(tb, 2);
        }
        return false;
    }

    // Mouths are sea tiles and do not count, nor does t itself; a river tile qualifies through its
    // neighbours on the course.
    bool Near_River(int t, int rings) const {
        for (int n : Tiles_Within(t, rings)) {
            if (m_Tiles[n].river && m_Tiles[n].Is_Land()) return true;
        }
        return false;
    }

    bool Road_Ground(int t) const {
        const STile& tile = m_Tiles[t];
        return tile.Is_Enterable() && !tile.river;
    }

    void Build_Roads() {
        const auto neighbours = Region_Neighbours();
        for (int a = 0; a < kRegions; ++a) {
            for (int b : neighbours[a]) {
                // Roads are laid one after another and later ones may follow earlier ones, so the
                // order of the pairs shapes the network.
                if (b > a && Wants_Road(a, b)) Build_Road(m_Plan.settlements[a].tile, m_Plan.settlements[b].tile);
            }
        }
    }

    void Build_Road(int from, int to) {
        std::vector<int> cost(kTiles, std::numeric_limits<int>::max()), back(kTiles, -1);
        using Entry = std::pair<int, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        cost[from] = 0;
        open.push({0, from});
        while (!open.empty()) {
            const auto [c, t] = open.top();
            open.pop();
            if (c != cost[t]) continue;
            if (t == to) break;
            for (int n : Neighbours(t)) {
                // A road may end at a settlement but not run through a third one, and it does not
                // cross rivers. Only the goal is exempt from these tests.
                if (n != to && (!Road_Ground(n) || m_Site[n])) continue;
                // Roads already built are cheaper, so they join; the others prefer open ground.
                const int step = m_Tiles[n].road ? 2 : (m_Tiles[n].ground == E_GROUND::HILLS ? 5 : 3);
                if (c + step < cost[n]) {
                    cost[n] = c + step;
                    back[n] = t;
                    open.push({cost[n], n});
                }
            }
        }
        // No way found, or too costly: 72 allows 24 tiles of open ground, 36 along existing roads
        // or 14 over hills.
        if (back[to] < 0 || cost[to] > 3 * 24) return;
        // Both ends are left out, because Site_Ground rejects a settlement tile that carries a
        // road.
        for (int t = back[to]; t >= 0 && t != from; t = back[t]) {
            m_Tiles[t].road = true;
            m_Tiles[t].forest = false;
        }
    }

    // ---- Forests: never on a river, road or settlement ----
    void Plant_Forests() {
        // A narrow lattice makes small groves. It is drawn for all themes and before any tile is
        // looked at, so a rule below can change without shifting the random stream.
        Noise trees(m_Rng, 3.0);
        for (int t = 0; t < kTiles; ++t) {
            STile& tile = m_Tiles[t];
            if (!tile.Is_Land() || tile.mountain || tile.river || tile.road || m_Site[t] ||
                tile.ground == E_GROUND::SWAMP) {
                continue;
            }
            const int r = Row_Of(t);
            const double n = trees.At(r, Col_Of(t));
            switch (Theme()) {
                case E_THEME::OPEN_STEPPE: tile.forest = (r < 14 && n > 0.45) || n > 0.82; break;
                case E_THEME::DESERT_WALL_COAST:
                    tile.forest = tile.ground != E_GROUND::STEPPE && n > 0.6;
                    break;
                // Below 0.55 means noise under 0.275 or over 0.725, outside the hill band that
                // Lay_Ground makes from the same value.
                case E_THEME::MOUNTAIN_RANGES: tile.forest = Ridge(t) < 0.55 && n > 0.45; break;
                case E_THEME::DESERT_RIVERS: tile.forest = Near_River(t, 1) && n > 0.7; break;
            }
        }
        // The desert turns green along its rivers.
        if (Theme() == E_THEME::DESERT_RIVERS) {
            for (int t = 0; t < kTiles; ++t) {
                // Hills within two steps of a river turn to grass as well. This comes after the
                // roads, whose costs still saw the hills.
                if (m_Tiles[t].Is_Land() && m_Tiles[t].ground != E_GROUND::SWAMP && Near_River(t, 2) &&
                    !m_Tiles[t].mountain) {
                    m_Tiles[t].ground = E_GROUND::GRASS;
                }
            }
        }
    }

    // ---- The rules of the land, checked once more ----
    bool Check_Land(const char*& problem) {
        for (int region = 0; region < kRegions; ++region) {
            int tiles = 0, land = 0;
            for (int t = 0; t < kTiles; ++t) {
                if (m_Regions[t] != region) continue;
                ++tiles;
                if (m_Tiles[t].Is_Land()) ++land;
            }
            // Whole-number comparison: of 70 tiles 28 must be land, and 27 fail. It can fail
            // because Drop_Islands has the last word in Carve_Water and may take land from a
            // region.
            if (land * 100 < tiles * 40) {
                problem = "a region keeps less than 40 % land";
                return false;
            }
        }
        for (int t = 0; t < kTiles; ++t) {
            const STile& tile = m_Tiles[t];
            // Mouths carry the river flag on sea tiles and are exempt through Is_Land.
            if ((tile.river || tile.road) && tile.Is_Land() && (tile.mountain || tile.forest)) {
                problem = "a mountain or forest on a river or road";
                return false;
            }
        }
        for (int region = 0; region < kRegions; ++region) {
            if (!Site_Ground(m_Plan.settlements[region].tile)) {
                problem = "a settlement site lost its ground";
                return false;
            }
        }
        return true;
    }

    // ---- Rulers: the human's two provinces, then five connected realms ----
    void Share_Out_Regions() {
        const auto neighbours = Region_Neighbours();
        std::array<int, kRegions> owner;
        owner.fill(-1);
        // Player 0 is the human and keeps exactly these two provinces, since the growing loop
        // below starts at player 1.
        owner[m_Row.humanProvinces[0]] = 0;
        owner[m_Row.humanProvinces[1]] = 0;
        std::vector<std::vector<int>> frontier(kPlayers);
        for (int player = 1; player < kPlayers; ++player) {
            // Distance is taken from all owned regions, earlier seeds included, so the realms
            // start far from the human and from each other.
            const int seed = Farthest_Region(owner, neighbours);
            owner[seed] = player;
            frontier[player].push_back(seed);
        }
        // A player takes at most one free region per round, so the realms grow at the same pace
        // until they are hemmed in. A new region always borders one already held, which keeps each
        // realm connected.
        for (bool grew = true; grew;) {
            grew = false;
            for (int player = 1; player < kPlayers; ++player) {
                int pick = -1;
                for (int region = 0; region < kRegions && pick < 0; ++region) {
                    if (owner[region] != player) continue;
                    for (int n : neighbours[region]) {
                        if (owner[n] < 0) {
                            pick = n;
                            break;
                        }
                    }
                }
                if (pick >= 0) {
                    owner[pick] = player;
                    grew = true;
                }
            }
        }
        for (int region = 0; region < kRegions; ++region) m_Plan.settlements[region].owner = owner[region];
        // Kept for Borders_Other_Owner, which the choice of settlement types needs next.
        m_Neighbours = neighbours;
    }

    // The free region farthest (in region steps) from every owned one.
    int Farthest_Region(const std::array<int, kRegions>& owner, const std::vector<std::vector<int>>& neighbours) const {
        // Breadth-first search from all owned regions together. At least one region must be free.
        // The lowest number wins a tie, and a region that was not reached keeps -1 and loses to
        // any that was.
        std::vector<int> steps(kRegions, -1);
        std::queue<int> open;
        for (int region = 0; region < kRegions; ++region) {
            if (owner[region] >= 0) {
                steps[region] = 0;
                open.push(region);
            }
        }
        while (!open.empty()) {
            const int at = open.front();
            open.pop();
            for (int n : neighbours[at]) {
                if (steps[n] < 0) {
                    steps[n] = steps[at] + 1;
                    open.push(n);
                }
            }
        }
        int best = -1;
        for (int region = 0; region < kRegions; ++region) {
            if (owner[region] < 0 && (best < 0 || steps[region] > steps[best])) best = region;
        }
        return best;
    }

    bool Borders_Other_Owner(int region) const {
        for (int n : m_Neighbours[region]) {
            if (m_Plan.settlements[n].owner != m_Plan.settlements[region].owner) return true;
        }
        return false;
    }

    // ---- Settlement types: tents for the steppe, towns for the settled, camps on fronts, ruins ----
    void Choose_Settlement_Types() {
        const int scenario = m_Row.scenario;
        // Provinces per player that are not ruins; the ruin rules below lower it as they go.
        std::array<int, kPlayers> held{};
        for (const SSettlementPlan& s : m_Plan.settlements) ++held[s.owner];
        int ruins = 0, camps = 0;
        for (int region = 0; region < kRegions; ++region) {
            SSettlementPlan& s = m_Plan.settlements[region];
            const qv::SXFactionBlockRow* pBlock = qv::Get_Scenario_Faction_Block(0, scenario, s.owner);
            const bool settled = s.owner != 0 && pBlock != nullptr && pBlock->shape == qv::UNIT_BLOCK_SHAPE_SETTLED;
            // Spreads the types without drawing random values: region 5 in scenario 1 gives 196 %
            // 97 = 2, hence type 3 for tents or 11 for a settled owner.
            const int hash = (region * 37 + scenario * 11) % 97;
            // Types 9 to 14 for settled owners and 1 to 8 for the rest, the human among them; 15
            // and 16 are camps and 0 is a ruin.
            s.type = settled ? 9 + hash % 6 : 1 + hash % 8;
            // The human's settlements and the objectives keep their type and become neither camp
            // nor ruin.
            if (s.owner == 0 || Is_Objective(region)) continue;
            if (camps < 3 && Borders_Other_Owner(region) && hash % 5 == 0) {
                // Alternates between 15 and 16, for at most three camps in a scenario.
                s.type = 15 + camps % 2;
                ++camps;
            } else if (ruins < 3 && held[s.owner] >= 4 && hash % 7 == 3) {
                // The owner held at least four other than ruins before this one, so three remain.
                s.type = 0;
                ++ruins;
                --held[s.owner];
            }
        }
        // At least two ruins in every scenario.
        for (int region = kRegions - 1; region >= 0 && ruins < 2; --region) {
            SSettlementPlan& s = m_Plan.settlements[region];
            // Walks down from the highest number and takes the first that qualify, camps included,
            // with the same lower bound of three remaining.
            if (s.owner == 0 || s.type == 0 || Is_Objective(region) || held[s.owner] < 4) continue;
            s.type = 0;
            ++ruins;
            --held[s.owner];
        }
    }

    bool Is_Objective(int region) const {
        for (int t : Objective_Tiles()) {
            if (m_Regions[t] == region) return true;
        }
        return false;
    }

    // ---- Units: garrisons, the human's field army, a few computer units near the borders ----
    bool Free_For_Unit(int t) const {
        // Deployment tiles are kept empty as well, besides settlements and tiles already taken.
        const std::vector<int> deployment = Deployment_Tiles();
        return m_Tiles[t].Is_Enterable() && !m_Site[t] && !m_Unit[t] &&
               std::find(deployment.begin(), deployment.end(), t) == deployment.end();
    }

    void Add_Unit(int owner, int tile, int type) {
        // Sets the flag together with the entry, since Free_For_Unit goes by the flags and not by
        // the list.
        m_Plan.units.push_back({owner, tile, type});
        m_Unit[tile] = true;
    }

    bool Place_Units(const char*& problem) {
        const int scenario = m_Row.scenario;
        m_Unit.fill(false);
        for (const SSettlementPlan& s : m_Plan.settlements) {
            // A ruin gets no garrison. The others go straight onto the settlement tile, which
            // Free_For_Unit would refuse.
            if (s.type == 0) continue;
            Add_Unit(s.owner, s.tile, qv::Get_Scenario_Garrison_UnitType(0, scenario, s.owner));
        }
        for (int player = 0; player < kPlayers; ++player) {
            qv::SXUnitTypeIdList buildable;
            // An empty list has to stop here, because its count is the divisor when the types are
            // dealt out below.
            if (!qv::Get_Scenario_Buildable_UnitTypes(0, scenario, player, buildable) || buildable.count == 0) {
                problem = "a player has no buildable unit type";
                return false;
            }
            // Six for the human, two to four for the others: player 1 in scenario 1 gets 2 + 2 =
            // 4, player 2 gets 2.
            const int wanted = player == 0 ? 6 : 2 + (player + scenario) % 3;
            std::vector<int> places = Unit_Places(player);
            if (static_cast<int>(places.size()) < wanted) {
                problem = "no room for a player's units";
                return false;
            }
            // Takes the best places in order and goes round the buildable types, so two types
            // alternate.
            for (int i = 0; i < wanted; ++i) Add_Unit(player, places[i], buildable.ids[i % buildable.count]);
        }
        return true;
    }

    // Free tiles of the player's provinces: the human's nearest its settlements, the others'
    // nearest their borders.
    std::vector<int> Unit_Places(int player) {
        std::vector<std::pair<double, int>> scored;
        for (int t = 0; t < kTiles; ++t) {
            const int region = m_Regions[t];
            if (m_Plan.settlements[region].owner != player || !Free_For_Unit(t)) continue;
            double score = Hex_Distance(t, m_Plan.settlements[region].tile);
            // One step nearer the border outweighs up to three steps nearer the settlement: 1 from
            // the border and 3 from home scores 7, 2 and 1 scores 9. Low scores are taken first.
            if (player != 0) score = Border_Distance(t, player) * 4.0 + score;
            // At most 0.06, so it scatters tiles of equal score without overruling a whole step of
            // distance. Remaining ties fall to the tile number, which keeps the order fixed.
            scored.push_back({score + 0.01 * (t % 7), t});
        }
        std::sort(scored.begin(), scored.end());
        std::vector<int> out;
        for (const auto& [score, t] : scored) {
            bool apart = true;
            // No two places returned for one player touch.
            for (int o : out) apart = apart && Hex_Distance(o, t) >= 2;
            if (apart) out.push_back(t);
        }
        return out;
    }

    // Widens the search ring by ring, so the first foreign land found gives the distance. Beyond 6
    // steps everything counts as 7, which bounds the search.
    int Border_Distance(int t, int player) const {
        for (int rings = 1; rings <= 6; ++rings) {
            for (int n : Tiles_Within(t, rings)) {
                if (m_Tiles[n].Is_Land() && m_Plan.settlements[m_Regions[n]].owner != player) return rings;
            }
        }
        return 7;
    }

    const SXScenarioSeedRow& m_Row;
    const RegionMap& m_Regions;
    SScenarioPlan& m_Plan;
    Rng m_Rng;
    // Refers to the tiles inside the plan, so the steps write straight into the result.
    std::array<STile, kTiles>& m_Tiles;
    // Height steers rivers and the filling of water; noise and wetness decide ground, mountains
    // and forests. They are set once in Shape_Height and not changed later.
    Grid m_Height{}, m_Noise{}, m_Wet{};
    // True on settlement tiles, indexed by tile. Choose_Sites fills it; roads, forests and units
    // avoid these tiles.
    std::array<bool, kTiles> m_Site{};
    std::array<bool, kTiles> m_Unit{};
    std::vector<std::vector<int>> m_Neighbours;
};

}  // namespace

// Up to six tiles, fewer at the edges, in the order of the direction table. Searches that keep the
// first or last match depend on that order.
std::vector<int> Neighbours(int tile) {
    std::vector<int> out;
    const int r = Row_Of(tile), c = Col_Of(tile);
    // Even and odd columns are staggered against each other, so they need different row offsets;
    // the table holds the even columns' set at index 1.
    const int even = c % 2 == 0 ? 1 : 0;
    for (const qv::CXRowCol& step : qv::C_HexDir_Offset[even]) {
        const int nr = r + step.row, nc = c + step.col;
        if (nr >= 0 && nr < kRows && nc >= 0 && nc < kCols) out.push_back(Tile_Index(nr, nc));
    }
    return out;
}

// The three hex axes add up to zero, and a step changes two of them by one, hence the half. Row
// 10, column 20 to row 12, column 23 gives differences of 3, 4 and 1, so 4 steps.
int Hex_Distance(int a, int b) {
    const int xa = Col_Of(a), za = Cube_Z(Row_Of(a), xa);
    const int xb = Col_Of(b), zb = Cube_Z(Row_Of(b), xb);
    const int dx = xa - xb, dz = za - zb, dy = -dx - dz;
    return (std::abs(dx) + std::abs(dy) + std::abs(dz)) / 2;
}

// Scans a box slightly larger than needed, cut to the grid, and keeps what the distance allows.
// The centre is not part of the result.
std::vector<int> Tiles_Within(int tile, int rings) {
    std::vector<int> out;
    const int r = Row_Of(tile), c = Col_Of(tile);
    for (int nr = std::max(0, r - rings - 1); nr <= std::min(kRows - 1, r + rings + 1); ++nr) {
        for (int nc = std::max(0, c - rings); nc <= std::min(kCols - 1, c + rings); ++nc) {
            const int t = Tile_Index(nr, nc);
            if (t != tile && Hex_Distance(t, tile) <= rings) out.push_back(t);
        }
    }
    return out;
}

RegionMap Make_Regions() {
    // A seed of its own, apart from the scenarios' seeds, so the regions do not depend on which
    // scenario is made.
    Rng rng(kRegionSeed);
    std::array<int, kRegions> seedTile;
    seedTile.fill(-1);
    std::vector<int> seeds;
    for (const SFixedSeed& fixed : kFixedSeeds) {
        seedTile[fixed.region] = Tile_Index(fixed.row, fixed.col);
        seeds.push_back(seedTile[fixed.region]);
    }
    // The best of many candidates: seeds spread evenly, edges kept a little away.
    std::vector<int> free;
    // Draws 40 tiles and keeps the one with the best score, the distance to the nearest seed. Near
    // the edge the score is capped: in the outermost row it cannot exceed 3. Scores start at 0,
    // above the initial -1, so a tile is always found.
    while (static_cast<int>(seeds.size()) < kRegions) {
        int best = -1;
        double bestScore = -1.0;
        for (int k = 0; k < 40; ++k) {
            const int t = rng.Below(kTiles);
            int nearest = 1 << 20;
            for (int s : seeds) nearest = std::min(nearest, Hex_Distance(s, t));
            const int edge = std::min({Row_Of(t) + 1, kRows - Row_Of(t), Col_Of(t) + 1, kCols - Col_Of(t)});
            const double score = std::min(static_cast<double>(nearest), 2.0 * edge + 1.0);
            if (score > bestScore) {
                best = t;
                bestScore = score;
            }
        }
        seeds.push_back(best);
        free.push_back(best);
    }
    // Sorted by tile number so that the numbers left over by the fixed entries follow position on
    // the map instead of the order of drawing.
    std::sort(free.begin(), free.end());
    std::size_t next = 0;
    for (int region = 0; region < kRegions; ++region) {
        if (seedTile[region] < 0) seedTile[region] = free[next++];
    }
    // Grown together along slightly uneven steps: every region stays one piece.
    RegionMap regions;
    regions.fill(-1);
    std::vector<double> cost(kTiles, std::numeric_limits<double>::max());
    std::vector<double> step(kTiles);
    // Entering a tile costs between 1 and 1.5, fixed per tile, which makes the borders ragged
    // instead of straight.
    for (double& s : step) s = 1.0 + 0.5 * rng.Unit();
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int region = 0; region < kRegions; ++region) {
        cost[seedTile[region]] = 0.0;
        regions[seedTile[region]] = region;
        open.push({0.0, seedTile[region]});
    }
    // All seeds spread at once and a tile goes to the one that reaches it most cheaply. It takes
    // its region from the neighbour it was reached through, so a path inside the region leads back
    // to its seed.
    while (!open.empty()) {
        const auto [c, t] = open.top();
        open.pop();
        if (c != cost[t]) continue;
        for (int n : Neighbours(t)) {
            if (c + step[n] < cost[n]) {
                cost[n] = c + step[n];
                regions[n] = regions[t];
                open.push({cost[n], n});
            }
        }
    }
    return regions;
}

bool Make_Scenario(const SXScenarioSeedRow& row, const RegionMap& regions, SScenarioPlan& out, const char*& problem) {
    // Starts from an empty plan, whatever the caller passed in. The builder writes into it
    // directly, so after a false return it holds the steps done so far.
    out = SScenarioPlan();
    ScenarioBuilder builder(row, regions, out);
    return builder.Build(problem);
}

}  // namespace gen_scenario
