// SPDX-License-Identifier: MIT
// The launcher's plain first frame is the colour that the renderer fills around
// the stage on the page the app starts on, so the real first frame that follows
// it changes nothing around the stage.
#include "platform/start_letterbox.hpp"

#include "render/renderer.hpp"
#include "tests/menus/sim_session.hpp"

#include <gtest/gtest.h>

namespace amud {
namespace {

TEST(StartLetterbox, IsTheRenderersLetterboxOnTheFirstPage)
{
    testing::SimSession sim;   // the app just started, as the window starts it
    Renderer renderer;
    EXPECT_EQ(renderer.letterboxRgb(sim.stage()), startLetterboxRgb)
        << "the app starts on page " << sim.pages().currentPage();
}

}  // namespace
}  // namespace amud
