// SPDX-License-Identifier: MIT
// The core's front door. The stage owns the page sequence and takes input as
// one event at a time: a tick of the frame clock, a pointer press, move,
// release or cancel at a stage point, a swipe, or a key. Each event, and every
// move it causes, is finished before the call returns. The stage hit-tests
// pointers from the topmost shown button down, and the button that took a
// press keeps the pointer until its release.
#pragma once

#include "app/display_object.hpp"
#include "app/input.hpp"
#include "app/page_sequence.hpp"
#include "app/services.hpp"

#include <memory>
#include <string>
#include <vector>

namespace amud {

class Button;

// Puts every page's content in place before page 1 is entered. The core knows
// no screen piece: the composition root above them (pages/) is handed in.
using PageContentBuilder = void (*)(PageSequence& pages);

class Stage {
public:
    explicit Stage(Services services, text::TextLibrary& textLibrary = text::TextLibrary::app());
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Builds the pages' content and enters page 1.
    void start(PageContentBuilder buildContent);

    PageSequence& pages() { return *pages_; }
    const PageSequence& pages() const { return *pages_; }
    InputSources& inputs() { return inputs_; }
    // Grows on every change that shows; the loop paints when it moved.
    std::uint64_t revision() const { return scene_.revision; }

    void tick();
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    // The press turned out to be a swipe: it ends without a tap.
    void pointerCancel();
    void swipe(int direction);
    // Returns true when the core suppressed the key's default handling.
    bool key(Key key);

    // True while some clip plays: only then does the frame clock need to run.
    bool isAnimating() const;

    // The topmost shown button whose hit area holds the stage point; while a modal
    // overlay shows, only its own buttons.
    Button* buttonAt(Point p) const;

private:
    // The modal overlay, while it shows.
    const DisplayObject* openModal() const;

    Scene scene_;
    InputSources inputs_;
    std::shared_ptr<PageSequence> pages_;
    std::weak_ptr<Button> captured_;
    std::weak_ptr<Button> hovered_;
    bool captureInside_ = false;
};

// The topmost shown button under the tree whose hit area holds the stage point.
Button* buttonAt(const DisplayObject& root, Point p);

// The path of a shown object: the path names from the page down, joined by '/'.
std::string pathOf(const DisplayObject& node);

// Every shown button whose path ends in the name (whole steps only).
std::vector<Button*> shownButtonsNamed(const DisplayObject& root, std::string_view name);

}  // namespace amud
