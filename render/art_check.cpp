// SPDX-License-Identifier: MIT
// Each file is checked on its own first (does it read, does it follow the
// drawing conventions), then the set against the needs: every shown object's
// key resolves to a drawing and every shown page has exactly one ground.
#include "render/art_check.hpp"

#include "render/motion.hpp"
#include "render/svg_outline.hpp"

#include "base/files.hpp"
#include "base/numbers.hpp"

#include <librsvg/rsvg.h>

#include <map>
#include <set>
#include <sstream>

namespace amud::art {

namespace {

// Parses with librsvg, as the renderer will; returns the error text or empty.
std::string librsvgError(const ArtFile& file)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.bytes.data()),
                                                   file.bytes.size(), &error);
    std::string text;
    // An empty result means that the file reads, so a failure without a message still needs some
    // text.
    if (!handle)
        text = error && error->message ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    if (handle)
        g_object_unref(handle);
    return text;
}

// A ground drawing's file name and the pages its data-pages lists. checkGround collects these
// while the files are read, and checkGrounds matches them with the shown pages.
struct Ground {
    std::string name;
    std::vector<int> pages;
};

// One check of one set of artwork. It holds references, so the files and the needs must outlive
// it. The pass over the files fills outlines_ and grounds_, which the checks against the needs
// then read.
class Checker {
public:
    Checker(const ArtFiles& files, const ArtNeeds& needs) : files_(files), needs_(needs) {}

    ArtReport run()
    {
        for (const ArtFile& file : files_.files()) {
            if (file.name.ends_with(".svg"))
                checkDrawing(file);
            else if (file.name.ends_with(".motion"))
                checkMotion(file);
            else if (file.name.ends_with(".alias"))
                checkAlias(file);
        }
        // These two come after the loop because they need the outlines and grounds of all the
        // files, whatever order the files are listed in.
        checkNeeds();
        checkGrounds();
        // Moves the report out, so a Checker is good for one run.
        return std::move(report_);
    }

private:
    void malformed(const ArtFile& file, int line, std::string what) { report_.malformed.push_back({file.name, line, std::move(what)}); }
    void malformed(Diagnostic diagnostic) { report_.malformed.push_back(std::move(diagnostic)); }

    // A file that cannot be read stops at its first error, since nothing further can be learned
    // from it. Once it reads, broken conventions are gathered together, so one run shows as many
    // as possible.
    void checkDrawing(const ArtFile& file)
    {
        if (const std::string error = librsvgError(file); !error.empty()) {
            malformed(file, 0, "librsvg cannot read it: " + error);
            return;
        }
        auto read = SvgOutline::read(file.bytes, file.name);
        if (!read.ok()) {
            malformed(std::move(read.errors.front()));
            return;
        }
        const SvgOutline& outline = *read;
        // Stored before the conventions are checked, so that checkNeeds can still look for a
        // button's states in a drawing that has other faults.
        outlines_[stemOf(file.name)] = outline;
        for (const int line : outline.textLines)
            malformed(file, line,
                      "<text> is not allowed (librsvg would pick a system font); write lettering with letter.py");
        for (const SvgRepeatedId& repeated : outline.repeatedIds)
            malformed(file, repeated.line, "id \"" + repeated.id +
                      "\" is already the id of the element on line " + std::to_string(repeated.firstLine) +
                      "; a reference to it (a url(#...) fill, a <use>, a layer) finds only one of them");
        if (outline.rootName != "svg")
            malformed(file, 1, "the root element is <" + outline.rootName + ">, not <svg>");
        if (!outline.attribute("viewBox"))
            malformed(file, 1, "the root has no viewBox (local stage units, as wide and high as width and height)");
        const std::string key = stemOf(file.name);
        // Grounds are matched by page and not by key, so they leave before the lookup in the
        // needs, which would report them as unused.
        if (file.name.starts_with("ground-")) {
            checkGround(file, outline);
            return;
        }
        if (isFreeStandingDrawing(file.name))
            return;
        // resolveDrawing takes a drawing before an alias, so with both present the alias would
        // silently have no effect.
        if (files_.find(key + ".alias"))
            malformed(file, 0, "both a drawing and an alias for " + key + "; keep one");
        const DrawingNeed* need = needs_.find(key);
        if (!need) {
            report_.unused.push_back(file.name + ": no object the app shows has the key " + key);
            return;
        }
        // Covers a button with a drawing of its own; checkNeeds does the same for one that
        // borrows.
        if (need->kind == DrawingKind::Button) {
            for (const char* state : {"up", "over", "down"}) {
                if (!outline.hasGroup(state))
                    malformed(file, 0, std::string("a button's drawing needs a top-level <g id=\"") + state + "\">");
            }
        }
    }

    void checkGround(const ArtFile& file, const SvgOutline& outline)
    {
        // A missing viewBox is already reported by checkDrawing, so only a wrong one is reported
        // here.
        const std::string* viewBox = outline.attribute("viewBox");
        if (viewBox && *viewBox != "0 0 480 800")
            malformed(file, 1, "a ground's viewBox is \"0 0 480 800\", not \"" + *viewBox + "\"");
        const std::string* pages = outline.attribute("data-pages");
        if (!pages) {
            malformed(file, 1, "a ground's root needs data-pages (the pages it stands on)");
        } else {
            // A page outside the range is reported, yet the ground is still recorded with its full
            // list, so its good pages are not also reported as lacking a ground. A list that
            // cannot be parsed records nothing.
            if (auto list = parsePageList(*pages); list.ok()) {
                for (const int p : *list) {
                    if (p < 1 || p > 86)
                        malformed(file, 1, "data-pages names page " + std::to_string(p) + ", outside 1-86");
                }
                grounds_.push_back({file.name, std::move(*list)});
            } else {
                malformed(file, 1, "data-pages: " + list.errors.front().message);
            }
        }
        const std::string* letterbox = outline.attribute("data-letterbox");
        if (!letterbox)
            malformed(file, 1, "a ground's root needs data-letterbox (#rrggbb)");
        else if (!parseColour(*letterbox))
            malformed(file, 1, "data-letterbox is a colour #rrggbb, not \"" + *letterbox + "\"");
    }

    // Checks a motion against the two things it depends on: the top-level groups of its drawing,
    // which its layers name, and the clip's frame count, which its keys must stay within.
    void checkMotion(const ArtFile& file)
    {
        const auto parsed = Motion::parse(file.bytes, file.name);
        for (const Diagnostic& error : parsed.errors)
            malformed(error);
        const std::string key = stemOf(file.name);
        // Must come before resolveDrawing, which would follow the alias and return the other key's
        // drawing. Past this point the result is the key's own .svg or nothing.
        if (files_.find(key + ".alias")) {
            malformed(file, 0, key + " borrows another key's drawing, which moves by that key's motion; a "
                      "motion stands beside a drawing of its own");
            return;
        }
        const std::string drawing = resolveDrawing(files_, key);
        if (drawing.empty()) {
            malformed(file, 0, "there is no drawing " + key + ".svg for this motion to move");
            return;
        }
        // Cannot be null: resolveDrawing only returns names it has found in the same files.
        const ArtFile* svg = files_.find(drawing);
        // Read again and not taken from outlines_, because the drawing may come later in the list
        // than its motion.
        const auto outline = SvgOutline::read(svg->bytes, svg->name);
        if (!outline.ok())
            return;  // reported with the drawing
        for (const MotionLayer& layer : parsed->layers()) {
            if (!outline->hasGroup(layer.id))
                malformed(file, layer.line, "layer '" + layer.id +
                          "' names no top-level group of " + drawing);
        }
        // Without a need there is no kind or frame count to compare with; checkDrawing looks at
        // whether the drawing itself is needed.
        const DrawingNeed* need = needs_.find(key);
        if (!need)
            return;
        if (need->kind != DrawingKind::Clip) {
            malformed(file, 0, key + " is a " + drawingKindName(need->kind) + ", and only a clip has frames to move on");
            return;
        }
        for (const MotionLayer& layer : parsed->layers()) {
            for (const MotionKey& k : layer.keys) {
                // The last frame itself is allowed: with a frameCount of 12, key 12 passes and key
                // 13 is reported.
                if (k.frame > need->frameCount)
                    malformed(file, k.line, "key " + std::to_string(k.frame) +
                              " is past the clip's last frame, " + std::to_string(need->frameCount));
            }
        }
    }

    void checkAlias(const ArtFile& file)
    {
        const std::string key = stemOf(file.name);
        const std::string target = aliasTarget(file.bytes);
        if (target.empty()) {
            malformed(file, 1, "an alias holds the key whose drawing it borrows, on its one line");
            return;
        }
        // Resolving from the alias's own key follows the whole chain, so a break or a loop further
        // along is reported for this alias too.
        if (resolveDrawing(files_, key).empty())
            malformed(file, 1, "'" + target + "' has no drawing (no " + target + ".svg, or an alias loop)");
        if (!needs_.find(key))
            report_.unused.push_back(file.name + ": no object the app shows has the key " + key);
    }

    // Goes from the needs to the files, the reverse of checkDrawing and checkAlias, and so finds
    // what is missing. Drawings that are not required may be absent without a report.
    void checkNeeds()
    {
        for (const DrawingNeed& need : needs_.drawings) {
            if (!need.required)
                continue;
            const std::string drawing = resolveDrawing(files_, need.key);
            if (drawing.empty()) {
                report_.missing.push_back(need.key + ": no drawing (" + drawingKindName(need.kind) + ", " + need.where + ")");
                continue;
            }
            // A button borrowing another's drawing still needs the three states.
            if (need.kind == DrawingKind::Button && drawing != need.key + ".svg") {
                // There is no outline when the borrowed drawing could not be read, which
                // checkDrawing has already reported.
                const auto it = outlines_.find(stemOf(drawing));
                if (it != outlines_.end()) {
                    for (const char* state : {"up", "over", "down"}) {
                        if (!it->second.hasGroup(state))
                            malformed({need.key + ".alias", 0,
                                       "the button borrows " + drawing + ", which has no <g id=\"" + state + "\">"});
                    }
                }
            }
        }
    }

    // Works in both directions: first each shown page must have exactly one ground, then each
    // ground is searched for pages that are never shown.
    void checkGrounds()
    {
        for (const int page : needs_.shownPages) {
            std::vector<std::string> standing;
            for (const Ground& g : grounds_) {
                for (const int p : g.pages) {
                    if (p == page) {
                        standing.push_back(g.name);
                        // One match is enough, so a ground that lists the same page twice still
                        // counts once and does not clash with itself.
                        break;
                    }
                }
            }
            if (standing.empty())
                report_.missing.push_back("page " + std::to_string(page) + ": no ground (ground-NAME.svg with data-pages)");
            else if (standing.size() > 1)
                malformed({"", 0, "page " + std::to_string(page) + " has " + std::to_string(standing.size()) +
                                      " grounds: " + standing[0] + " and " + standing[1]});
        }
        std::set<int> shown(needs_.shownPages.begin(), needs_.shownPages.end());
        for (const Ground& g : grounds_) {
            std::vector<int> never;
            for (const int p : g.pages) {
                // Pages outside 1-86 are left out because checkGround has reported them. If page
                // 81 is not shown, a ground listing 81 and 90 is reported here for 81 alone.
                if (!shown.contains(p) && p >= 1 && p <= 86)
                    never.push_back(p);
            }
            if (!never.empty())
                report_.unused.push_back(g.name + ": pages " + pageRanges(never) + " are never shown");
        }
    }

    const ArtFiles& files_;
    const ArtNeeds& needs_;
    ArtReport report_;
    // Keyed by the file name's stem, and holding only drawings that both librsvg and SvgOutline
    // could read.
    std::map<std::string, SvgOutline> outlines_;
    std::vector<Ground> grounds_;
};

}  // namespace

// Returns the first need with this key, or null. The pointer leads into drawings, so it is good
// only while that list stays unchanged.
const DrawingNeed* ArtNeeds::find(std::string_view key) const
{
    for (const DrawingNeed& need : drawings) {
        if (need.key == key)
            return &need;
    }
    return nullptr;
}

bool isFreeStandingDrawing(std::string_view name)
{
    // The app's icon: the window's and the desktop's, no object's.
    return name == "icon.svg";
}

// Follows aliases from the key until a name has an .svg. If a.alias holds b, b.alias holds c and
// c.svg exists, a gives c.svg on the third pass. The result is empty when the chain breaks or an
// alias names nothing.
std::string resolveDrawing(const ArtFiles& files, std::string_view key)
{
    std::string current(key);
    // The limit is what ends a loop such as a to b to a. It tries 16 names, the key included, so a
    // drawing can lie at most 15 aliases away.
    for (int hops = 0; hops < 16; ++hops) {
        if (files.find(current + ".svg"))
            return current + ".svg";
        const ArtFile* alias = files.find(current + ".alias");
        if (!alias)
            return {};
        current = aliasTarget(alias->bytes);
        if (current.empty())
            return {};
    }
    return {};
}

// Each call uses a fresh Checker, so nothing carries over from one check to the next.
ArtReport checkArt(const ArtFiles& files, const ArtNeeds& needs)
{
    return Checker(files, needs).run();
}

}  // namespace amud::art
