/*
 * Checks the triangulation by area: the triangles' areas are summed and compared with the area
 * that the outline itself encloses. That comparison holds for outlines that do not cross
 * themselves, so the map's pieces are first put through a crossing test. The one piece known to
 * cross itself is held to a looser bound.
 */
#include "map/ear_clipping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "map/game_map_draw.h"

namespace {

using engine::Vec2;

// Each triangle counts with its absolute area, so overlaps add up instead of cancelling out. A sum
// above the outline's area means overlap, one below it means a gap.
double trianglesArea(const std::vector<Vec2>& p, const std::vector<std::uint32_t>& idx) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        sum += std::abs(doubleSignedArea({p[idx[i]], p[idx[i + 1]], p[idx[i + 2]]}));
    return sum / 2;
}

bool simple(const std::vector<Vec2>& r) {
    // The side of the line a-b on which c lies: 1 to the left, -1 to the right, 0 on it. Computed
    // in double to keep the products of float coordinates accurate.
    auto o = [](Vec2 a, Vec2 b, Vec2 c) {
        double v = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
        return (v > 0) - (v < 0);
    };
    std::size_t n = r.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (r[i] == r[j]) return false;  // a repeated vertex: degenerate
    // Starting at i + 2 leaves out the next edge, which shares a vertex with edge i.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            // The last edge ends where the first begins, so these two are neighbours as well.
            if (i == 0 && j == n - 1) continue;
            Vec2 a = r[i], b = r[(i + 1) % n], c = r[j], d = r[(j + 1) % n];
            // Each edge must have the other's ends strictly on opposite sides. An end that merely
            // touches gives 0 and does not count as a crossing.
            if (o(a, b, c) * o(a, b, d) < 0 && o(c, d, a) * o(c, d, b) < 0) return false;
        }
    return true;
}

TEST(EarClipping, SmallInputs) {
    EXPECT_TRUE(triangulateByEarClipping({}).empty());
    EXPECT_TRUE(triangulateByEarClipping({{0, 0}, {1, 1}}).empty());
    EXPECT_EQ(triangulateByEarClipping({{0, 0}, {4, 0}, {0, 3}}).size(), 3u);
}

TEST(EarClipping, BothWindingsFillTheSameArea) {
    // Notched at (5, 4), with an area of 100 - 30 = 70. A plain fan from the first corner would
    // sum to 50 + 5 + 25 = 80 and fail.
    std::vector<Vec2> l{{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};
    std::vector<Vec2> r(l.rbegin(), l.rend());
    double want = std::abs(doubleSignedArea(l)) / 2;
    EXPECT_DOUBLE_EQ(trianglesArea(l, triangulateByEarClipping(l)), want);
    EXPECT_DOUBLE_EQ(trianglesArea(r, triangulateByEarClipping(r)), want);
}

TEST(EarClipping, EveryPieceOfTheMapIsSimpleAndFillsWithoutGaps) {
    std::vector<Country> all{GameMapDraw::GrayCountries()};
    for (auto b :
         {&GameMapDraw::Egypt, &GameMapDraw::Palestine, &GameMapDraw::Iran, &GameMapDraw::Lebanon, &GameMapDraw::Syria,
          &GameMapDraw::Turkey, &GameMapDraw::Jordan, &GameMapDraw::Iraq, &GameMapDraw::Kuwait,
          &GameMapDraw::SaudiArabia, &GameMapDraw::UnitedArabEmirates, &GameMapDraw::Yemen, &GameMapDraw::Oman,
          &GameMapDraw::Qatar, &GameMapDraw::Israel, &GameMapDraw::Bahrain, &GameMapDraw::Cyprus})
        all.push_back(b(1, 100, 0));
    int pieces = 0;
    for (const Country& c : all) {
        std::vector<const PointList*> list{c.pathPoints.get()};
        for (const auto& e : c.extraPathpoint) list.push_back(e.pathPoints.get());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const PointList& p = *list[k];
            // Counted before the skip below, so the total covers the crossing piece too.
            ++pieces;
            // Palestine's second piece crosses itself as drawn; it has its own test below.
            if (*c.name == "Palestine" && k == 1) continue;
            EXPECT_TRUE(simple(p)) << *c.name << " piece " << k;
            EXPECT_NEAR(trianglesArea(p, triangulateByEarClipping(p)), std::abs(doubleSignedArea(p)) / 2, 1e-6)
                << *c.name << " piece " << k << " of " << p.size();
        }
    }
    // 17 countries, one extra piece each for Palestine, Turkey and Oman, and 11 grey pieces.
    EXPECT_EQ(pieces, 31);
}

TEST(EarClipping, PalestinesCrossingPieceFillsMostOfItsArea) {
    // Copied, because the country that holds the points is a temporary.
    const PointList p = *GameMapDraw::Palestine(2, 100, 0).extraPathpoint.at(0).pathPoints;
    auto idx = triangulateByEarClipping(p);
    EXPECT_GE(idx.size(), 3u * 8);
    // Where an outline crosses itself, loops of opposite direction cancel in the signed area, so
    // no exact match can be asked for.
    EXPECT_GT(trianglesArea(p, idx), 0.5 * std::abs(doubleSignedArea(p)) / 2);
}

}  // namespace
