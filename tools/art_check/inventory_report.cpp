// SPDX-License-Identifier: MIT
// What the inventory's walk found, told two ways: as the needs the art check
// compares with the files, and as the list a person reads (--list), one key a line.
#include "tools/art_check/inventory.hpp"

#include "render/art_files.hpp"

namespace amud::art {

namespace {

// Turns the finished inventory into the two forms its users need, without changing it. Both
// methods go through the same entries in key order and apply the same rule: a drawing is demanded
// only if its object has bounds and was shown on some page. A change to that rule must be made in
// both, or the list and the check will disagree.
std::string rangesOf(const std::set<int>& pages)
{
    return pageRanges(std::vector<int>(pages.begin(), pages.end()));
}

}  // namespace

ArtNeeds ArtInventory::needs() const
{
    ArtNeeds needs;
    for (const auto& [key, entry] : entries_) {
        DrawingNeed need;
        need.key = key;
        // A key used by objects of several kinds gets the one that sorts last in DrawingKind; with
        // none recorded it is Plain.
        need.kind = entry.kinds.empty() ? DrawingKind::Plain : *entry.kinds.rbegin();
        need.frameCount = entry.frameCount;
        need.required = entry.hasBounds && !entry.pages.empty();
        // An entry without a path was never shown, so its hidden pages are named instead. A shown
        // one reads as its path, then "on page" or "on pages" and the ranges.
        need.where = (entry.path.empty() ? std::string("hidden") : entry.path) + " on page" +
                     (entry.pages.size() > 1 ? "s " : " ") +
                     rangesOf(entry.pages.empty() ? entry.hiddenPages : entry.pages);
        needs.drawings.push_back(std::move(need));
    }
    needs.shownPages.assign(shownPages_.begin(), shownPages_.end());
    return needs;
}

void ArtInventory::writeList(std::ostream& out, const ArtFiles& files) const
{
    out << "# key  kind  bounds (a button's hit area; local units)  frames  pages  drawing\n";
    for (const auto& [key, entry] : entries_) {
        out << key << "  ";
        bool first = true;
        for (const DrawingKind kind : entry.kinds) {
            out << (first ? "" : "/") << drawingKindName(kind);
            first = false;
        }
        out << "  ";
        if (entry.bounds.empty()) {
            out << "no-bounds";
        } else {
            first = true;
            for (const std::string& box : entry.bounds) {
                out << (first ? "" : " | ") << box;
                first = false;
            }
        }
        out << "  frames " << entry.frameCount;
        out << "  pages " << (entry.pages.empty() ? "none" : rangesOf(entry.pages));
        if (!entry.hiddenPages.empty() && entry.pages.empty())
            out << " (hidden on " << rangesOf(entry.hiddenPages) << ")";
        // A drawing that is found is named even where none is demanded; only its absence is split
        // into optional and MISSING.
        const std::string drawing = resolveDrawing(files, key);
        if (!drawing.empty())
            out << "  drawn " << drawing;
        else if (!entry.hasBounds || entry.pages.empty())
            out << "  optional";
        else
            out << "  MISSING";
        out << '\n';
    }
    out << "# pages shown (each needs exactly one ground-NAME.svg): " << rangesOf(shownPages_) << '\n';
}

}  // namespace amud::art
