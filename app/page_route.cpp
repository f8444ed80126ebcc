// SPDX-License-Identifier: MIT
// A label leads to a page when no redirect page stands between them: stepping
// forward from it passes only pages that hold.
#include "app/page_route.hpp"

#include "app/page_action.hpp"

namespace amud {

namespace {

// The nearest label at or before the page with no redirect page in between.
std::string_view labelLeadingTo(int page, int& stepsForward)
{
    std::string_view best;
    int bestPage = 0;
    for (const PageLabel& label : pageLabels()) {
        if (label.page > page || label.page <= bestPage)
            continue;
        bool clear = true;
        for (int p = label.page; p < page; ++p)
            clear = clear && pageAction(p).kind != PageActionKind::Redirect;
        if (clear) {
            best = label.name;
            bestPage = label.page;
        }
    }
    stepsForward = page - bestPage;
    return best;
}

}  // namespace

std::vector<int> pagesEverShown()
{
    std::vector<int> pages;
    for (int p = 1; p <= pageCount; ++p) {
        if (pageAction(p).kind != PageActionKind::Redirect)
            pages.push_back(p);
    }
    return pages;
}

bool enterPage(PageSequence& pages, int page)
{
    if (page == 1)
        return pages.currentPage() == 1;
    int forward = 0;
    const std::string_view label = labelLeadingTo(page, forward);
    if (label.empty())
        return false;
    pages.showLabel(label);
    for (int i = 0; i < forward; ++i)
        pages.stepForward();
    return pages.currentPage() == page;
}

}  // namespace amud
