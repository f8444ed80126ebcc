// SPDX-License-Identifier: MIT
// Entering a page: place its content, then run its action; a redirect inside
// the action enters its target before the move returns.
#include "app/page_sequence.hpp"

#include "app/button.hpp"
#include "app/input_handlers.hpp"

#include <cassert>

namespace amud {

PageSequence::PageSequence(Services services, InputSources& inputs, Scene& scene, text::TextLibrary& textLibrary)
    : DisplayObject("", "PageSequence", {0, 0, stageWidth, stageHeight}),
      services_(services),
      inputs_(inputs),
      sound_(services.mixer),
      textLibrary_(textLibrary)
{
    attachAsRoot(scene);
}

void PageSequence::start()
{
    enter(1);
}

int PageSequence::pageOfLabel(std::string_view label)
{
    for (const auto& l : pageLabels()) {
        if (l.name == label)
            return l.page;
    }
    return 0;
}

std::vector<std::string_view> PageSequence::labelsOfPage(int page)
{
    std::vector<std::string_view> names;
    for (const auto& l : pageLabels()) {
        if (l.page == page)
            names.push_back(l.name);
    }
    return names;
}

void PageSequence::showLabel(std::string_view label)
{
    if (const int page = pageOfLabel(label))
        enter(page);
}

void PageSequence::playFromLabel(std::string_view label)
{
    // Every page action holds or redirects, so playing on from a page ends on
    // it exactly as showing it does.
    showLabel(label);
}

void PageSequence::stepBack()
{
    if (currentPage_ > 1)
        enter(currentPage_ - 1);
}

void PageSequence::stepForward()
{
    if (currentPage_ < pageCount)
        enter(currentPage_ + 1);
}

void PageSequence::placeOnPages(int firstPage, int lastPage, Point position, std::function<DisplayPtr()> make)
{
    assert(firstPage >= 1 && lastPage <= pageCount && firstPage <= lastPage);
    addPlacement({firstPage, lastPage, position, std::move(make)});
}

Button* PageSequence::control(std::string_view name) const
{
    DisplayObject* found = child(name);
    return found ? found->asButton() : nullptr;
}

void PageSequence::enter(int page)
{
    assert(page >= 1 && page <= pageCount);
    if (page == currentPage_)
        return;
    currentPage_ = page;
    if (onPageEntered)
        onPageEntered(page);
    placeChildrenFor(page);
    // A new clip's frame 1 action may itself have moved on to another page.
    if (currentPage_ != page)
        return;
    markChanged();
    runAction(page);
}

void PageSequence::runAction(int page)
{
    const PageAction& action = pageAction(page);
    switch (action.kind) {
    case PageActionKind::Startup: runStartup(); break;
    case PageActionKind::Hold: break;
    case PageActionKind::Redirect:
        sound_.silenceAll();
        showLabel(action.label);
        break;
    case PageActionKind::OpenPart:
        sound_.silenceAll();
        sound_.createAsset(action.slot);
        wireRows(page);
        break;
    case PageActionKind::WireRows: wireRows(page); break;
    case PageActionKind::StartRecitation:
        sound_.silenceAll();
        sound_.createAsset(SoundSlot::Song8);
        sound_.startAtOffset(SoundSlot::Song8, action.offsetMs);
        break;
    case PageActionKind::PlaySegment:
        sound_.silenceAll();
        sound_.startAtOffset(SoundSlot::Song8, action.offsetMs);
        break;
    }
}

void PageSequence::runStartup()
{
    inputs_.gestureMode = true;
    inputs_.swipes.subscribe("swipeHandler", [this](int direction) { swipeHandler(*this, direction); });
    if (auto* skip = control("button_112"))
        skip->wire("skipHandler", [this] { skipHandler(*this); });
    // Weak: the key subscription must not keep the page sequence alive.
    std::weak_ptr<const void> self = weak_from_this();
    inputs_.keyDown.subscribeWeak("CheckKeypress", self, [this](KeyEvent& event) {
        CheckKeypress(*this, services_.trace, event);
    });
}

void PageSequence::wireRows(int page)
{
    if (rowWiring)
        rowWiring(page);
}

}  // namespace amud
