// SPDX-License-Identifier: MIT
// Each line is flushed as it is written, so a log read while the app runs, or
// after it was stopped, ends with a whole line.
#include "render/frame_log.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace amud {

double threadCpuMillis()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::unique_ptr<FrameLog> FrameLog::open(const std::string& path, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<FrameLog>(new FrameLog(file));
}

FrameLog::~FrameLog()
{
    std::fclose(file_);
}

void FrameLog::workStarts(bool framePending)
{
    if (!framePending)
        startMillis_ = threadCpuMillis();
}

void FrameLog::framePainted(std::uint64_t tick, int page)
{
    const double cpu = threadCpuMillis() - startMillis_;
    std::fprintf(file_, "frame %llu page %d cpu %.3f\n", static_cast<unsigned long long>(tick), page, cpu);
    std::fflush(file_);
}

}  // namespace amud
