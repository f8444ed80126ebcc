// SPDX-License-Identifier: MIT
// The guide topic menu: its reveal and its five topic buttons.
#include "menus/topic_menu.hpp"
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

namespace amud {
namespace {

using testing::SimSession;

struct TopicCase {
    const char* button;
    const char* captionClass;
    const char* output;  // a show of a hold page: no silence, before or after
};

constexpr TopicCase topics[] = {
    {"m1", "Symbol153_74", "enter 22\n"}, {"m2", "Symbol154_75", "enter 35\n"}, {"m3", "Symbol155_76", "enter 44\n"},
    {"m4", "Symbol156_77", "enter 52\n"}, {"m5", "Symbol157_78", "enter 71\n"},
};

TEST(TopicMenu, EachTopicButtonActsOnlyFromFrame54AndNeverSilences)
{
    for (const auto& c : topics) {
        SCOPED_TRACE(c.button);
        SimSession sim;
        sim.run({"key back", "tick 16"});
        EXPECT_EQ(sim("tap button_107"), "sound silence\nenter 20\n");
        auto* button = sim.pages().find(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->className(), c.captionClass);
        sim("tick 52");  // frame 53: the reveal still runs
        EXPECT_EQ(sim(std::string("tap ") + c.button), "");
        sim("tick 1");
        EXPECT_EQ(sim(std::string("tap ") + c.button), c.output);
    }
}

TEST(TopicMenu, RevealRunsBehindItsMaskAndHoldsOnFrame54)
{
    SimSession sim;
    sim.show("fehn");
    sim("tick 200");
    auto* menu = dynamic_cast<Clip*>(sim.pages().child("Symbol147_66"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentFrame(), TopicMenu::wiringFrame);
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_NE(menu->childAs<Clip>("mask_mc"), nullptr);
    for (const auto& c : topics)
        EXPECT_EQ(menu->childAs<Button>(c.button)->handlerCount(), 1u) << c.button;
}

}  // namespace
}  // namespace amud
