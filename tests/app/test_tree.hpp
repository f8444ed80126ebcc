// SPDX-License-Identifier: MIT
// A small tree for unit tests: a root with frames of its own (like a page
// sequence without pages) and a clip whose frame actions are given by the test.
#pragma once

#include "app/clip.hpp"

#include <functional>
#include <map>
#include <memory>

namespace amud::testing {

class TestRoot final : public DisplayObject {
public:
    TestRoot() : DisplayObject("", "Root", {0, 0, 480, 800}) { attachAsRoot(scene); }
    ~TestRoot() override { takeDown(); }
    void showFrame(int frame) { placeChildrenFor(frame); }
    Scene scene;
};

class TestClip final : public Clip {
public:
    TestClip(std::string name, int frames, std::map<int, std::function<void(TestClip&)>> actions = {})
        : Clip(std::move(name), "", frames)
    {
        for (auto& [frame, action] : actions)
            setFrameAction(frame, [this, action] { action(*this); });
    }
    using Clip::addLabel;
};

}  // namespace amud::testing
