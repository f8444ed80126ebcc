// SPDX-License-Identifier: MIT
// Runs a script line by line against the real core; each effect is printed by
// the recorder that the core called, so the output keeps the core's order.
#include "tools/sim/simulator.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/text_node.hpp"
#include "app/tree_walk.hpp"
#include "base/numbers.hpp"
#include "pages/page_content.hpp"

#include <sstream>
#include <vector>

namespace amud {

namespace {

// Reads a script line by line, splits each line into words and turns the first word into a call on
// the stage. The recorders given to the stage print the effects as they happen, while queries such
// as where and state print their own lines. A press looks up the button's centre and keeps that
// point until the release, which a tap performs at once. A malformed line comes back as an error
// text and ends the run, but a button that cannot be found only prints a miss.
std::vector<std::string> words(std::string_view line)
{
    std::vector<std::string> out;
    std::istringstream in {std::string(line)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

const char* buttonStateName(ButtonState state)
{
    switch (state) {
    case ButtonState::Up: return "up";
    case ButtonState::Over: return "over";
    case ButtonState::Down: return "down";
    }
    return "up";
}

// Nodes without a path name are passed over. A clip adds its frame and whether it plays, as in
// "@12 held", a button adds its state, and other nodes print the path alone.
void writeShown(std::ostream& out, const DisplayObject& root)
{
    forEachShown(root, [&out](const DisplayObject& node) {
        if (node.pathName().empty())
            return;
        out << "show " << pathOf(node);
        if (const Clip* clip = node.asClip())
            out << " @" << clip->currentFrame() << (clip->isPlaying() ? " playing" : " held");
        else if (const Button* button = node.asButton())
            out << ' ' << buttonStateName(button->state());
        out << '\n';
    });
}

// One line per shown block whose text the app computes, in drawing order.
void writeComputedTexts(std::ostream& out, const DisplayObject& root)
{
    forEachShown(root, [&out](const DisplayObject& node) {
        const TextNode* block = node.asText();
        if (!block || !block->isComputed())
            return;
        const std::string text = plainText(block->content());
        // The separating space is dropped for an empty text, so the line ends right after the
        // block's name.
        out << "text " << block->blockName() << (text.empty() ? "" : " ") << text << '\n';
    });
}

}  // namespace

// Written as "not above 0" so that NaN, which fails every comparison, is refused along with 0 and
// negatives. 8 itself is accepted.
std::optional<double> parseScale(std::string_view text)
{
    const auto scale = parseNumber(text);
    if (!scale || !(*scale > 0) || *scale > 8)
        return std::nullopt;
    return scale;
}

// The stage works through references to the recorders and a pointer to the date source, all
// members of this object, so they have to outlive it.
Simulator::Simulator(std::ostream& out, std::ostream& err, ShotWriter shot, std::optional<almanac::CivilDate> today)
    : out_(out),
      err_(err),
      shot_(std::move(shot)),
      mixer_(out),
      trace_(out),
      lifecycle_(out),
      dates_(today),
      stage_(Services {mixer_, trace_, lifecycle_, &dates_})
{
    // Set before the start so that a page entered while starting is reported too. The callback
    // holds this object's address, so the simulator must stay where it was built.
    stage_.pages().onPageEntered = [this](int page) { out_ << "enter " << page << '\n'; };
    stage_.start(buildPageContent);
}

// Returns 0 at the end of the script or after a quit, and 2 at the first bad line. Blank and
// comment lines count towards the line number, and no line is read once a quit was requested.
int Simulator::run(std::istream& script, std::string_view scriptName)
{
    std::string line;
    for (int number = 1; !lifecycle_.quitRequested() && std::getline(script, line); ++number) {
        if (auto error = runLine(line)) {
            // Flushed first so that the output of the lines before the error comes ahead of the
            // message when both streams go to the same place.
            out_.flush();
            err_ << "amud-sim: " << scriptName << ": line " << number << ": " << *error << '\n';
            return 2;
        }
    }
    out_.flush();
    return 0;
}

std::optional<std::string> Simulator::runLine(std::string_view line)
{
    // The cut is made at the first # wherever it stands, so a name or a shot's file name cannot
    // contain one, nor a space, since words are split at blanks.
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    const auto w = words(line);
    if (w.empty())
        return std::nullopt;
    const std::string& verb = w[0];
    // Blank lines have returned by now, so the work is announced once per event, before its
    // arguments are checked.
    if (frameWatch_.workStarts)
        frameWatch_.workStarts();
    const std::size_t args = w.size() - 1;
    auto usage = [&](const char* form) { return "expected '" + std::string(form) + "', got '" + std::string(line) + "'"; };

    if (verb == "tick") {
        if (args > 1)
            return usage("tick [N]");
        long long n = 1;
        if (args == 1) {
            const auto parsed = parseWholeNumber<long long>(w[1]);
            if (!parsed || *parsed < 0 || *parsed > 100'000'000)
                return "tick count must be a whole number from 0 to 100000000, got '" + w[1] + "'";
            n = *parsed;
        }
        // A quit ends the count early: if the fifth tick of "tick 100" quits, five ticks have been
        // counted.
        for (long long i = 0; i < n && !lifecycle_.quitRequested(); ++i) {
            // The first tick was already announced when the line began.
            if (frameWatch_.workStarts && i > 0)
                frameWatch_.workStarts();
            stage_.tick();
            // Counted before the watcher is called, so that a frame painted for this tick is
            // logged under its own number.
            ++ticks_;
            if (frameWatch_.ticked)
                frameWatch_.ticked();
        }
    } else if (verb == "tap") {
        if (args != 1)
            return usage("tap NAME");
        tap(w[1]);
    } else if (verb == "press") {
        if (args != 1)
            return usage("press NAME");
        press(w[1]);
    } else if (verb == "release") {
        if (args != 0)
            return usage("release");
        release();
    } else if (verb == "swipe") {
        if (args != 1)
            return usage("swipe D");
        int direction = 0;
        if (w[1] == "1" || w[1] == "+1")
            direction = 1;
        else if (w[1] == "-1")
            direction = -1;
        else if (w[1] != "0")
            return "swipe direction must be 1, +1, -1 or 0, got '" + w[1] + "'";
        stage_.swipe(direction);
    } else if (verb == "key") {
        if (args != 1)
            return usage("key K");
        Key key;
        if (w[1] == "back")
            key = Key::Back;
        else if (w[1] == "menu")
            key = Key::Menu;
        else if (w[1] == "search")
            key = Key::Search;
        else if (w[1] == "other")
            key = Key::Other;
        else
            return "key must be back, menu, search or other, got '" + w[1] + "'";
        stage_.key(key);
    } else if (verb == "where") {
        if (args != 1)
            return usage("where NAME");
        // Only looks the point up, without touching the stage; the miss line is the one a press
        // would print.
        if (const auto point = tapPoint(w[1]))
            out_ << "at " << w[1] << ' ' << point->x << ' ' << point->y << '\n';
        else
            out_ << "miss " << w[1] << '\n';
    } else if (verb == "state") {
        if (args != 0)
            return usage("state");
        writeState();
    } else if (verb == "shot") {
        if (args < 1 || args > 2)
            return usage("shot FILE.png [SCALE]");
        double scale = 1;
        if (args == 2) {
            const auto parsed = parseScale(w[2]);
            if (!parsed)
                return "shot scale must be a number above 0 and at most 8, got '" + w[2] + "'";
            scale = *parsed;
        }
        // Without a writer the line is still checked but has no effect. An empty text from the
        // writer means the image was written.
        if (shot_) {
            out_.flush();
            if (auto error = shot_(stage_, w[1], scale); !error.empty())
                return "cannot write '" + w[1] + "': " + error;
        }
    } else {
        return "unknown event '" + verb + "' (expected tick, tap, press, release, swipe, key, where, state or shot)";
    }
    return std::nullopt;
}

void Simulator::tap(const std::string& name)
{
    // Releasing only after a press that landed matters when an earlier press is still held: a
    // missed tap must not let that one go.
    if (press(name))
        release();
}

std::optional<Point> Simulator::tapPoint(const std::string& name) const
{
    const auto found = shownButtonsNamed(stage_.pages(), name);
    // No match and several matches are treated alike, so an ambiguous name is a miss rather than a
    // guess.
    if (found.size() != 1)
        return std::nullopt;
    return found.front()->stageHitArea().centre();
}

bool Simulator::press(const std::string& name)
{
    const auto point = tapPoint(name);
    if (!point) {
        out_ << "miss " << name << '\n';
        return false;
    }
    // A second press without a release replaces the remembered point, and one release then ends
    // both.
    pressPoint_ = point;
    stage_.pointerDown(*pressPoint_);
    return true;
}

void Simulator::release()
{
    if (!pressPoint_)
        return;
    // The pointer goes up where it went down, even if the button has since moved or the page has
    // changed. With nothing pressed, a release does nothing.
    const Point at = *pressPoint_;
    pressPoint_.reset();
    stage_.pointerUp(at);
}

// Walks the shown tree twice, so all the show lines come before the first text line.
void Simulator::writeState()
{
    out_ << "page " << stage_.pages().currentPage() << '\n';
    writeShown(out_, stage_.pages());
    writeComputedTexts(out_, stage_.pages());
}

}  // namespace amud
