// SPDX-License-Identifier: MIT
// Cutting a box by many boxes leaves every pixel outside the cuts in exactly one
// of the boxes left, and none within a cut; rows split alike come out as one box.
#include "render/paint_survey.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace amud {
namespace {

struct Cut {
    const char* name;
    PixelBox box;
    std::vector<PixelBox> cuts;
    std::size_t boxes;   // how many are left
};

TEST(PaintSurvey, ABoxCutByManyLeavesEachPixelOutsideThemOnceInFewBoxes)
{
    const PixelBox box {10, 20, 110, 220};
    // Two columns of four, as a menu's buttons stand: 9 rows, 4 of them split in three.
    std::vector<PixelBox> grid;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            grid.push_back({20 + column * 45, 30 + row * 45, 55 + column * 45, 60 + row * 45});
    const Cut cases[] = {
        {"no cut", box, {}, 1},
        {"a cut outside", box, {{200, 0, 300, 10}}, 1},
        {"a cut within", box, {{40, 50, 60, 70}}, 4},
        {"a cut over an edge", box, {{0, 0, 50, 100}}, 2},
        {"cuts that overlap", box, {{30, 30, 70, 70}, {50, 50, 90, 90}, {30, 30, 40, 40}}, 8},
        {"cuts abutting as one", box, {{30, 30, 70, 70}, {30, 70, 70, 90}}, 4},
        {"the whole box", box, {{0, 0, 200, 300}}, 0},
        {"a grid", box, grid, 17},
    };
    for (const Cut& c : cases) {
        std::vector<PixelBox> left {{0, 0, 1, 1}};   // what out held before is kept
        subtract(c.box, c.cuts, left);
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left.front(), (PixelBox {0, 0, 1, 1})) << c.name;
        left.erase(left.begin());
        EXPECT_EQ(left.size(), c.boxes) << c.name;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 130; ++x) {
                bool cut = false;
                for (const PixelBox& k : c.cuts)
                    cut = cut || (x >= k.x0 && x < k.x1 && y >= k.y0 && y < k.y1);
                const bool inBox = x >= c.box.x0 && x < c.box.x1 && y >= c.box.y0 && y < c.box.y1;
                int holding = 0;
                for (const PixelBox& b : left)
                    holding += x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
                ASSERT_EQ(holding, inBox && !cut ? 1 : 0) << c.name << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace amud
