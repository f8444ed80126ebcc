// SPDX-License-Identifier: MIT
// Every step of the walk is replayed from a fresh app, so what it finds does
// not depend on the order of the walk: a route is "enter page P, let it play
// out", then at most one "go to frame F of clip C" or "tap button B", each
// followed by letting the page play out again. Clips that draw nothing of
// their own (a page timer) are left to count; a frame's content is recorded
// only once its actions have run, as the screen would show it.
#include "tools/art_check/inventory.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/page_action.hpp"
#include "app/stage.hpp"
#include "app/tree_walk.hpp"
#include "tools/sim/simulator.hpp"

#include <deque>
#include <sstream>

namespace amud::art {

namespace {

struct Step {
    enum class Kind { Goto, Tap } kind;
    std::string path;
    int frame = 0;
};

struct Route {
    int page = 1;
    std::vector<Step> steps;
};

DisplayObject* findByPath(const DisplayObject& root, std::string_view path)
{
    return firstShown(root, [path](const DisplayObject& node) {
        return !node.pathName().empty() && pathOf(node) == path;
    });
}

bool drawsItself(const DisplayObject& node)
{
    return !node.bounds().isEmpty();
}

// While a clip that draws something still plays, the screen still changes.
bool isSettled(const DisplayObject& root)
{
    return !firstNode(root, [](const DisplayObject& node) {
        const Clip* clip = node.asClip();
        return clip && drawsItself(node) && clip->isPlaying();
    });
}

std::string boxText(const Rect& r)
{
    std::ostringstream out;
    out << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height;
    return out.str();
}

}  // namespace

class InventoryWalk {
public:
    explicit InventoryWalk(ArtInventory& inventory) : inventory_(inventory) {}

    void run()
    {
        for (const int page : pagesEverShown())
            routes_.push_back({page, {}});
        while (!routes_.empty()) {
            const Route route = routes_.front();
            routes_.pop_front();
            replay(route);
        }
    }

private:
    static constexpr int settleLimit = 2000;
    // Two steps reach what a tap shows on a frame that a tap or a jump leads
    // to (a map category's panels); deeper walks find nothing new.
    static constexpr std::size_t maxSteps = 2;

    void replay(const Route& route)
    {
        const std::size_t findingsBefore = inventory_.findings_;
        std::ostringstream out, err;
        Simulator sim(out, err, nullptr);
        Stage& stage = sim.stage();
        PageSequence& pages = stage.pages();
        if (!enterPage(pages, route.page))
            return;
        settle(stage);
        for (const Step& step : route.steps) {
            if (step.kind == Step::Kind::Goto) {
                DisplayObject* found = findByPath(pages, step.path);
                Clip* clip = found ? found->asClip() : nullptr;
                if (!clip)
                    return;
                clip->gotoFrame(step.frame, After::Hold);
            } else {
                if (!findByPath(pages, step.path))
                    return;
                (void)sim.runLine("tap " + step.path);
            }
            recordTree(pages);
            settle(stage);
        }
        // A step that showed nothing new leads nowhere new either.
        if (route.steps.empty() || (route.steps.size() < maxSteps && inventory_.findings_ > findingsBefore))
            branch(route, pages);
    }

    void settle(Stage& stage)
    {
        PageSequence& pages = stage.pages();
        recordTree(pages);
        for (int tick = 0; tick < settleLimit && !isSettled(pages); ++tick) {
            stage.tick();
            recordTree(pages);
        }
    }

    void recordTree(const PageSequence& pages)
    {
        const int page = pages.currentPage();
        inventory_.shownPages_.insert(page);
        // Every node below a live page is alive; a hidden one is recorded too, as
        // standing hidden on the page.
        forEachNode(pages, [&](const DisplayObject& node) {
            const bool shown = node.isShown();
            inventory_.record(node, page, shown);
            const Clip* clip = node.asClip();
            if (shown && clip && drawsItself(node))
                seenFrames_[{page, pathOf(node)}].insert(clip->currentFrame());
        });
    }

    // From a page played out: one route per frame not yet seen of each clip
    // shown, and one per button shown.
    void branch(const Route& route, const PageSequence& pages)
    {
        forEachShown(pages, [&](const DisplayObject& node) {
            if (node.pathName().empty())
                return;
            const std::string path = pathOf(node);
            if (const Clip* clip = node.asClip(); clip && drawsItself(node)) {
                const auto& seen = seenFrames_[{route.page, path}];
                for (int f = 1; f <= clip->frameCount(); ++f) {
                    if (!seen.contains(f))
                        schedule(route, {Step::Kind::Goto, path, f});
                }
            } else if (node.asButton()) {
                schedule(route, {Step::Kind::Tap, path, 0});
            }
        });
    }

    // Each route is walked once, however many ways lead to it.
    void schedule(const Route& from, Step step)
    {
        Route next = from;
        next.steps.push_back(std::move(step));
        std::string signature = std::to_string(next.page);
        for (const Step& s : next.steps)
            signature += (s.kind == Step::Kind::Goto ? "|goto " : "|tap ") + s.path + " " + std::to_string(s.frame);
        if (scheduled_.insert(signature).second)
            routes_.push_back(std::move(next));
    }

    ArtInventory& inventory_;
    std::deque<Route> routes_;
    std::set<std::string> scheduled_;
    std::map<std::pair<int, std::string>, std::set<int>> seenFrames_;
};

void ArtInventory::record(const DisplayObject& node, int page, bool shown)
{
    const std::string key = drawingKey(node);
    if (key.empty())
        return;
    InventoryEntry& entry = entries_[key];
    if (entry.key.empty())
        ++findings_;
    entry.key = key;
    entry.kinds.insert(drawingKindOf(node));
    const Button* button = node.asButton();
    const Rect box = button ? button->hitArea() : node.bounds();
    if (!box.isEmpty()) {
        entry.bounds.insert(boxText(box));
        entry.hasBounds = true;
    }
    if (const Clip* clip = node.asClip())
        entry.frameCount = std::max(entry.frameCount, clip->frameCount());
    if (shown) {
        if (entry.pages.insert(page).second)
            ++findings_;
        if (entry.path.empty())
            entry.path = pathOf(node);
    } else {
        entry.hiddenPages.insert(page);
    }
}

ArtInventory ArtInventory::walk()
{
    ArtInventory inventory;
    InventoryWalk(inventory).run();
    return inventory;
}

}  // namespace amud::art
