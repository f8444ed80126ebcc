// SPDX-License-Identifier: MIT
// Input as the core sees it: swipes with a horizontal direction, and key-down
// events for the device keys. The platform turns its own events into these and
// reads back whether a key's default handling was suppressed.
#pragma once

#include "app/subscriptions.hpp"

#include <functional>
#include <memory>

namespace amud {

enum class Key { Back, Menu, Search, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

class DisplayObject;

// An overlay that, while it shows, is all a pointer can hit; it takes the Back
// key for itself (to close) and stops every swipe. Menu, Search and the other
// keys reach their subscribers as always.
struct ModalOverlay {
    std::weak_ptr<DisplayObject> layer;
    std::function<void()> onBack;
};

// The application-wide event sources that page 1's start-up subscribes to.
struct InputSources {
    // While false, the platform reports no swipes (drags stay plain pointer moves).
    bool gestureMode = false;
    Subscriptions<int> swipes;  // horizontal direction: +1, 0 or -1
    Subscriptions<KeyEvent&> keyDown;
    ModalOverlay modal;
};

}  // namespace amud
