// SPDX-License-Identifier: MIT
// Each visit starts a fresh app, so that no tap of an earlier visit (a quit, a
// hidden credit) changes what a later one finds.
#include "tools/content_check/census.hpp"

#include "app/button.hpp"
#include "app/page_sequence.hpp"
#include "app/stage.hpp"
#include "app/tree_walk.hpp"
#include "tools/sim/simulator.hpp"

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace amud {

namespace {

constexpr int pageCount = 86;
// Long enough for every entrance, reveal and intro stage to run through its frames.
constexpr const char* settle = "tick 300";
constexpr const char* afterTap = "tick 60";

// How to arrive at a page: show a label, then step forward.
struct Route {
    std::string label;
    int steps = 0;
};

class Visit {
public:
    explicit Visit(const Route& route) : sim_(null_, null_, nullptr)
    {
        PageSequence& pages = sim_.stage().pages();
        pages.showLabel(route.label);
        for (int i = 0; i < route.steps; ++i)
            pages.stepForward();
        sim_.runLine(settle);
    }

    Simulator& sim() { return sim_; }

private:
    std::ostream null_ { nullptr };
    Simulator sim_;
};

std::vector<std::string> shownButtonPaths(const DisplayObject& root)
{
    std::vector<std::string> paths;
    forEachShown(root, [&paths](const DisplayObject& node) {
        if (node.asButton() && !node.pathName().empty())
            paths.push_back(pathOf(node));
    });
    return paths;
}

// One route to every page that a label and forward steps reach.
std::vector<Route> routesToEveryPage()
{
    std::vector<Route> routes;
    std::set<int> reached;
    for (int page = 1; page <= pageCount; ++page) {
        for (const std::string_view label : PageSequence::labelsOfPage(page)) {
            std::ostream null(nullptr);
            Simulator sim(null, null, nullptr);
            PageSequence& pages = sim.stage().pages();
            pages.showLabel(label);
            for (int steps = 0;; ++steps) {
                const int at = pages.currentPage();
                if (reached.insert(at).second)
                    routes.push_back({ std::string(label), steps });
                pages.stepForward();
                if (pages.currentPage() != at + 1)
                    break;
            }
        }
    }
    return routes;
}

}  // namespace

void constructEveryTextHolder()
{
    for (const Route& route : routesToEveryPage()) {
        const std::vector<std::string> buttons = shownButtonPaths(Visit(route).sim().stage().pages());
        for (const std::string& button : buttons) {
            Visit visit(route);
            visit.sim().runLine("tap " + button);
            visit.sim().runLine(afterTap);
        }
    }
}

}  // namespace amud
