// SPDX-License-Identifier: MIT
// amud-sim's driver: runs the real core with recorders in place of the mixer,
// the trace and the lifecycle, reads events one per line and prints each
// effect as one line, in order. `#` starts a comment; blank lines are skipped.
// A malformed line stops the run with exit status 2 and a message naming its
// line number; a quit stops it with status 0.
#pragma once

#include "almanac/civil_date.hpp"
#include "app/stage.hpp"
#include "platform/system_dates.hpp"
#include "tools/sim/recorders.hpp"

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace amud {

// A shot's or a frame's scale: a number above 0 and at most 8.
std::optional<double> parseScale(std::string_view text);

// Writes the stage's current screen to a PNG; returns an error text, or empty.
using ShotWriter = std::function<std::string(const Stage&, const std::string& path, double scale)>;

// What a frame log needs to time the frames a window would paint: told when the
// work of each line and of each tick starts, and after each tick.
struct FrameWatch {
    std::function<void()> workStarts;
    std::function<void()> ticked;
};

class Simulator {
public:
    // today fixes the date the app takes as today; without it, the system clock's
    // date in Iraq's time.
    Simulator(std::ostream& out, std::ostream& err, ShotWriter shot,
              std::optional<almanac::CivilDate> today = std::nullopt);

    // Runs a whole script; returns the exit status (0, or 2 for a bad line).
    int run(std::istream& script, std::string_view scriptName = "<stdin>");

    // Runs one script line; returns an error text for a malformed line. Tests
    // use it to see which output each event made.
    std::optional<std::string> runLine(std::string_view line);
    bool hasQuit() const { return lifecycle_.quitRequested(); }
    // Frame-clock ticks so far.
    std::uint64_t ticks() const { return ticks_; }
    void watchFrames(FrameWatch watch) { frameWatch_ = std::move(watch); }

    Stage& stage() { return stage_; }

private:
    // The centre of the hit area of the one shown button whose path ends in name,
    // where tap and press touch it; none when no shown button (or several) match.
    std::optional<Point> tapPoint(const std::string& name) const;
    void tap(const std::string& name);
    bool press(const std::string& name);
    void release();
    void writeState();

    std::ostream& out_;
    std::ostream& err_;
    ShotWriter shot_;
    RecordingMixer mixer_;
    RecordingTrace trace_;
    RecordingLifecycle lifecycle_;
    SystemDates dates_;
    Stage stage_;
    std::optional<Point> pressPoint_;
    std::uint64_t ticks_ = 0;
    FrameWatch frameWatch_;
};

}  // namespace amud
