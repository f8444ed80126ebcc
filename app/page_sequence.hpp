// SPDX-License-Identifier: MIT
// The page sequence: the spine of the app. Exactly one of its 86 pages shows
// at a time; everything else that moves is a clip standing on a page. Every
// navigation is one of its three moves: show a label, play from a label, or a
// step back or forward. Entering a page, by any move:
//
// | step | what happens                                                          |
// |------|-----------------------------------------------------------------------|
// | 1    | the content of the page left is taken down, except what stands on both|
// | 2    | the new page's content is put in place; a clip new to it starts at 1  |
// | 3    | the page's action runs; a redirect in it enters its target before the |
// |      | move is over, so a redirect page is never drawn                        |
//
// A move to the page already shown changes nothing and runs no action again.
#pragma once

#include "app/display_object.hpp"
#include "app/input.hpp"
#include "app/page_action.hpp"
#include "app/services.hpp"
#include "app/sound_model.hpp"
#include "text/text_library.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace amud {

class Button;

class PageSequence final : public DisplayObject {
public:
    PageSequence(Services services, InputSources& inputs, Scene& scene,
                 text::TextLibrary& textLibrary = text::TextLibrary::app());

    // Enters page 1, whose start-up action wires the input handlers.
    void start();

    int currentPage() const { return currentPage_; }

    void showLabel(std::string_view label);
    void playFromLabel(std::string_view label);
    void stepBack();
    void stepForward();

    // The page that carries the label, or 0 when none does.
    static int pageOfLabel(std::string_view label);
    static std::vector<std::string_view> labelsOfPage(int page);

    // Puts content on pages first..last: one instance for the whole span.
    void placeOnPages(int firstPage, int lastPage, Point position, std::function<DisplayPtr()> make);

    // A named control standing on the current page.
    Button* control(std::string_view name) const;

    SoundModel& sound() { return sound_; }
    Services& services() { return services_; }
    InputSources& inputs() { return inputs_; }
    // The text blocks' content and faces, which every holder of blocks uses.
    text::TextLibrary& textLibrary() { return textLibrary_; }

    // Told of every page entered, redirect pages too, before its action runs.
    std::function<void(int page)> onPageEntered;
    // Wires the buttons of a page's track rows, each time an action that names
    // them runs; the track rows set it when they are placed.
    std::function<void(int page)> rowWiring;

private:
    void enter(int page);
    void runAction(int page);
    void runStartup();
    void wireRows(int page);

    Services services_;
    InputSources& inputs_;
    SoundModel sound_;
    text::TextLibrary& textLibrary_;
    int currentPage_ = 0;
};

}  // namespace amud
