// SPDX-License-Identifier: MIT
// The frame log: one line per painted frame, `frame TICK page N cpu MS`, TICK the
// frame-clock ticks so far, N the page shown and MS the main thread's CPU time
// from the start of the event or tick that caused the frame until the frame was
// handed on (to the window, or painted for a shot), layout and rasterising
// included. CPU time, not wall time: a busy machine or a wait for the display
// does not count. Work that paints nothing (a hover that changes nothing, a slice
// of work done ahead while idle) is not carried into the next frame: the start is
// taken again at every event that comes while no frame is pending.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace amud {

// The calling thread's CPU time in milliseconds.
double threadCpuMillis();

class FrameLog {
public:
    // Opens the file for writing (emptying it); null, with an error text, when it cannot.
    static std::unique_ptr<FrameLog> open(const std::string& path, std::string& error);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // The work of an event or a tick starts. While a frame is pending (something
    // changed that is not painted yet), the frame's cost runs from the earlier start.
    void workStarts(bool framePending);
    // A frame was handed on: writes its line.
    void framePainted(std::uint64_t tick, int page);

private:
    explicit FrameLog(std::FILE* file) : file_(file) {}

    std::FILE* file_;
    double startMillis_ = threadCpuMillis();
};

}  // namespace amud
