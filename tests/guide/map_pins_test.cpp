// SPDX-License-Identifier: MIT
// Where the map's point buttons stand: the road is drawn to scale, so equal
// runs of pillars take equal lengths of road from pillar 1 at its start to
// 1452 at its end; every listed point's pin stands just above its own pillar's
// spot (a thumb's width aside at most, where a neighbour's pin is in the way);
// the pins of panels without a listed point stand in their own row, off the road.
#include "app/button.hpp"
#include "guide/detail_selector.hpp"
#include "guide/map_layout.hpp"
#include "guide/map_tables.hpp"
#include "tools/sim/simulator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace amud {
namespace {

namespace layout = map_layout;

TEST(MapPins, TheRoadRunsToScaleFromItsFirstPillarToItsLast)
{
    const Point start = roadSpotOfPillar(1);
    const Point end = roadSpotOfPillar(1452);
    EXPECT_DOUBLE_EQ(start.x, layout::roadPath[0].x);
    EXPECT_DOUBLE_EQ(start.y, layout::roadPath[0].y);
    EXPECT_DOUBLE_EQ(end.x, std::end(layout::roadPath)[-1].x);
    EXPECT_DOUBLE_EQ(end.y, std::end(layout::roadPath)[-1].y);
    // The legs are straight and square to each other, so between two spots no
    // more than one bend apart the road is as long as their distance in x plus y.
    double first = -1;
    for (int pillar = 1; pillar + 50 <= 1452; pillar += 50) {
        SCOPED_TRACE(pillar);
        const Point a = roadSpotOfPillar(pillar);
        const Point b = roadSpotOfPillar(pillar + 50);
        const double length = std::abs(b.x - a.x) + std::abs(b.y - a.y);
        if (first < 0)
            first = length;
        EXPECT_NEAR(length, first, 1e-9);
    }
    EXPECT_GT(first, 40) << "fifty pillars take a visible length of road";
}

struct Sim {
    std::ostringstream out, err;
    Simulator sim {out, err, nullptr};
    Sim() { sim.stage().pages().showLabel("nagh"); }
    const Button* button(const std::string& name)
    {
        return dynamic_cast<const Button*>(sim.stage().pages().find(name));
    }
};

TEST(MapPins, EachListedPointsPinStandsAboveItsPillar)
{
    for (const MapCategory& category : mapCategories()) {
        const SelectorTable& table = *category.selector;
        SCOPED_TRACE(std::string(table.className));
        Sim map;
        ASSERT_FALSE(map.sim.runLine("tap " + std::string(category.chooserButton)).has_value());
        int unlisted = 0;
        for (const PointButton& entry : table.buttons) {
            SCOPED_TRACE(std::string(entry.button));
            const Button* pin = map.button(std::string(entry.button));
            ASSERT_NE(pin, nullptr);
            const Rect area = pin->stageHitArea();
            const MapPoint* point = table.pointOf(entry.panel);
            if (!point) {
                // Off the road: above the pin area and left of the chooser.
                EXPECT_LE(area.y + area.height, layout::pinArea.y);
                EXPECT_LE(area.x + area.width, layout::chooserColumn.x);
                ++unlisted;
                continue;
            }
            const Point spot = roadSpotOfPillar(point->pillar);
            const double above = spot.y - (area.y + area.height);
            EXPECT_GE(above, layout::pinLift - 0.5) << "the pin's head stays clear of the road";
            EXPECT_LE(above, layout::pinLift + layout::pinRowStep + 0.5) << "one row higher at most";
            EXPECT_LE(std::abs(area.centre().x - spot.x), layout::pointButtonSize + 0.5) << "beside its spot at most";
            EXPECT_GE(area.y, layout::pinArea.y);
        }
        EXPECT_EQ(unlisted, static_cast<int>(table.panels.size() - table.points.size()));
    }
}

}  // namespace
}  // namespace amud
