// SPDX-License-Identifier: MIT
// Reaching a state runs its steps on a fresh core. A settle step ticks while
// something plays, but a clip may end by moving to another page (the intro
// does), and a move cannot be taken back: then the state is reached again from
// the start with one tick fewer, so the sheet shows the last frame drawn before
// the page changes.
#include "tools/proof/proof_sheet.hpp"

#include "app/page_action.hpp"
#include "app/page_sequence.hpp"
#include "guide/map_tables.hpp"
#include "render/renderer.hpp"
#include "text/plain_label.hpp"
#include "tools/sim/simulator.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <optional>
#include <ostream>

namespace amud::proof {

namespace {

// A settle gives up after ten seconds of clips that keep playing (the
// recitation's page timers run for minutes).
constexpr int settleLimitTicks = 240;

// Height of the band above the stage. It is added to the height of the PDF page, and the stage is
// moved down by the same amount, so the two never overlap.
constexpr double headingHeight = 56;

// A redirecting page gets no state in the sheet, and it also ends labelBefore's walk, which is how
// that walk stays inside one section.
bool isDrawn(int page)
{
    return pageAction(page).kind != PageActionKind::Redirect;
}

// The nearest page at or before `page`, inside its section, that carries a label.
std::optional<std::pair<std::string_view, int>> labelBefore(int page)
{
    for (int p = page; p >= 1 && isDrawn(p); --p) {
        const auto labels = PageSequence::labelsOfPage(p);
        if (!labels.empty())
            return std::pair {labels.front(), p};
    }
    return std::nullopt;
}

// The step's unused fields stay 0 or empty; reach reads only the field that belongs to the kind.
Step enter(int page) { return {Step::Kind::Enter, page, {}}; }
Step settle() { return {Step::Kind::Settle, 0, {}}; }
Step untilPage(int page) { return {Step::Kind::UntilPage, page, {}}; }
Step line(std::string text) { return {Step::Kind::Line, 0, std::move(text)}; }

// A core driven to a state, and the ticks of its last settle.
struct Reached {
    // Declared before the simulator because members are destroyed in reverse order: the simulator
    // holds references to this stream and must go first. The pointer also keeps the stream's
    // address fixed when a Reached is moved.
    std::unique_ptr<std::ostream> sink;
    std::unique_ptr<Simulator> sim;
    // Each settle overwrites this, so a last settle with nothing to play leaves 0, and headingOf
    // then leaves the tick count out.
    int settledTicks = 0;
};

// Drives a fresh core through the steps; a step that cannot be taken (a script
// line the simulator refuses, a page never reached) is named in `error`.
Reached reach(const std::vector<Step>& steps, std::string& error)
{
    std::vector<Step> plan = steps;
    // A settle that a page change cut short becomes a fixed count of ticks.
    std::vector<std::optional<int>> fixedTicks(plan.size());
    // Each pass starts from a new core. A pass is repeated only after fixing the ticks of one more
    // settle, and a fixed settle never asks for a repeat, so the loop ends after at most one pass
    // more than there are steps.
    for (;;) {
        Reached out;
        // A stream without a buffer discards what the recorders print, and the empty shot writer
        // makes shot lines do nothing.
        out.sink = std::make_unique<std::ostream>(nullptr);
        out.sim = std::make_unique<Simulator>(*out.sink, *out.sink, ShotWriter {});
        Stage& stage = out.sim->stage();
        PageSequence& pages = stage.pages();
        bool again = false;
        for (std::size_t i = 0; i < plan.size() && !again; ++i) {
            const Step& step = plan[i];
            switch (step.kind) {
            case Step::Kind::Enter: {
                if (step.page == pages.currentPage())
                    break;
                const auto from = labelBefore(step.page);
                if (!from) {
                    error = "page " + std::to_string(step.page) + " has no label before it in its section";
                    return out;
                }
                // Stepping starts at the label's page: with the label on page 18 and page 20
                // wanted, two steps forward follow. Whether the page was really reached is checked
                // in writeProofSheet.
                pages.showLabel(from->first);
                for (int p = from->second; p < step.page; ++p)
                    pages.stepForward();
                break;
            }
            case Step::Kind::Settle: {
                const int page = pages.currentPage();
                int ticks = 0;
                if (fixedTicks[i]) {
                    for (; ticks < *fixedTicks[i]; ++ticks)
                        stage.tick();
                } else {
                    // Reaching the limit is no error; the state is simply taken as it stands after
                    // 240 ticks.
                    while (stage.isAnimating() && ticks < settleLimitTicks && pages.currentPage() == page) {
                        stage.tick();
                        ++ticks;
                    }
                    // The page can differ only after a tick, so the count is at least 1 here. If
                    // tick 37 changed the page, the next pass runs 36 and stops on the frame
                    // before the change.
                    if (pages.currentPage() != page) {
                        fixedTicks[i] = ticks - 1;
                        again = true;
                    }
                }
                out.settledTicks = ticks;
                break;
            }
            case Step::Kind::UntilPage:
                // Gives up after 2400 ticks without setting an error; the page comparison in
                // writeProofSheet then reports the page that shows instead.
                for (int ticks = 0; pages.currentPage() != step.page && ticks < 10 * settleLimitTicks; ++ticks)
                    stage.tick();
                break;
            case Step::Kind::Line:
                // Only a malformed line is refused. A button name that tapPoint cannot resolve
                // prints a miss into the discarded output, and the remaining steps still run.
                if (const auto refused = out.sim->runLine(step.line)) {
                    error = "'" + step.line + "': " + *refused;
                    return out;
                }
                break;
            }
        }
        if (!again)
            return out;
    }
}

// Joins the parts with middle dots but the labels with spaces: labels a and b on page 5 give page
// 5 · "a" "b" · the state, then the ticks if the last settle ran some.
std::string headingOf(const ProofState& state, const Reached& reached)
{
    std::string text = "page " + std::to_string(state.page);
    const auto labels = PageSequence::labelsOfPage(state.page);
    for (std::size_t i = 0; i < labels.size(); ++i)
        text += (i == 0 ? "  \u00b7  \"" : " \"") + std::string(labels[i]) + "\"";
    text += "  \u00b7  " + state.state;
    if (reached.settledTicks > 0)
        text += "  \u00b7  " + std::to_string(reached.settledTicks) + " ticks in";
    return text;
}

// Empty stands for success, the same convention as writeProofSheet's result.
std::string statusError(cairo_status_t status)
{
    return status == CAIRO_STATUS_SUCCESS ? std::string() : std::string(cairo_status_to_string(status));
}

}  // namespace

// Every state starts from a fresh core, so its steps must spell out the whole way there, even
// where the state before it shares most of them.
std::vector<ProofState> proofStates()
{
    std::vector<ProofState> states;
    for (int page = 1; page <= pageCount; ++page) {
        if (!isDrawn(page))
            continue;
        switch (page) {
        case 1:
            states.push_back({1, "start of the first intro stage", {}});
            states.push_back({1, "end of the first intro stage", {settle()}});
            break;
        case 2:
            // Page 2 is waited for rather than entered, so it is caught on the tick that brings it
            // up, at the start of its stage.
            states.push_back({2, "start of the second intro stage", {untilPage(2)}});
            states.push_back({2, "end of the second intro stage", {untilPage(2), settle()}});
            break;
        case 4: states.push_back({4, "after its entrance", {enter(4), settle()}}); break;
        case 20: {
            states.push_back({20, "after its reveal", {enter(20), settle()}});
            // The press has no release after it, so the button is still held down when the page is
            // painted.
            states.push_back({20, "topic button m1 pressed", {enter(20), settle(), line("press m1")}});
            break;
        }
        case 81: {
            states.push_back({81, "as entered with no category chosen", {enter(81), settle()}});
            for (const MapCategory& category : mapCategories()) {
                const std::string_view firstPanel = category.selector->panels.front();
                std::string_view button;
                for (const PointButton& b : category.selector->buttons)
                    if (b.panel == firstPanel)
                        button = b.button;
                // The settle after the chooser tap lets the selector's clips play before the next
                // tap looks for a shown button.
                std::vector<Step> steps {enter(81), settle(), line("tap " + std::string(category.chooserButton)), settle()};
                if (!button.empty()) {
                    // tapPoint accepts a name only if exactly one shown button answers to it, so
                    // the button is named together with its selector.
                    steps.push_back(line("tap " + std::string(category.selector->className) + "/" + std::string(button)));
                    steps.push_back(settle());
                }
                states.push_back({81,
                                  "category " + std::string(category.chooserButton) + " (\"" + std::string(category.chooserLabel)
                                      + "\") with its first panel " + std::string(firstPanel) + " open",
                                  steps});
            }
            break;
        }
        case 83:
            states.push_back({83, "before the tap on the name button", {enter(83), settle()}});
            states.push_back({83, "after the tap on the name button", {enter(83), settle(), line("tap button_5"), settle()}});
            break;
        default: states.push_back({page, "after its entrance", {enter(page), settle()}}); break;
        }
    }
    return states;
}

// Reaches and paints the states one after another on a single surface. The first state that fails
// ends the work, and its page and state go into the error text.
std::string writeProofSheet(const std::string& pdfPath)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(pdfPath.c_str(), stageWidth, stageHeight + headingHeight);
    // Cairo returns a surface even on failure, one that carries the error status, so it is the
    // status that is tested and the surface is still destroyed.
    if (auto error = statusError(cairo_surface_status(surface)); !error.empty()) {
        cairo_surface_destroy(surface);
        return error;
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Amud: every page and state");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "amud-proof");
    cairo_t* cr = cairo_create(surface);
    Renderer renderer;
    int sheetPage = 0;
    for (const ProofState& state : proofStates()) {
        std::string error;
        const Reached reached = reach(state.steps, error);
        const int shown = reached.sim->stage().pages().currentPage();
        // Steps can all succeed and still end on another page; this keeps such a state from being
        // painted under the wrong heading.
        if (error.empty() && shown != state.page)
            error = "page " + std::to_string(shown) + " shows instead";
        if (!error.empty()) {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            return "page " + std::to_string(state.page) + ", " + state.state + ": " + error;
        }
        const std::string heading = headingOf(state, reached);
        // Outline links count PDF pages from 1, while the page label carries the app's page
        // number. With two states each for pages 1 and 2, the first state of page 2 is sheet page
        // 3.
        ++sheetPage;
        cairo_pdf_surface_set_page_label(surface, ("page " + std::to_string(state.page)).c_str());
        cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, heading.c_str(),
                                      ("page=" + std::to_string(sheetPage)).c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);

        // The heading band above the stage.
        cairo_save(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        text::drawPlainLabel(cr, heading, 12, 34, 15, 0x101010);
        cairo_restore(cr);

        // The stage, drawn exactly as a shot draws it.
        cairo_save(cr);
        // The clip is set in page coordinates before the move down, so stage content that reaches
        // past its edges cannot paint over the heading. The restore below lifts it for the next
        // page.
        cairo_rectangle(cr, 0, headingHeight, stageWidth, stageHeight);
        cairo_clip(cr);
        cairo_translate(cr, 0, headingHeight);
        fitStageToSurface(cr, int(stageWidth), int(stageHeight));
        renderer.paint(cr, reached.sim->stage());
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the document, so a failed write may show only now. The
    // status must be read after this and before the surface is destroyed.
    cairo_surface_finish(surface);
    const std::string error = statusError(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return error;
}

}  // namespace amud::proof
