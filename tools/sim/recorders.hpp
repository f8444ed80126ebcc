// SPDX-License-Identifier: MIT
// Recorders for the core's outside interfaces: each effect becomes one line of
// the simulator's output ("sound start song 662000", "trace Menu key is
// pressed.", "quit"), in the order the core asks for it.
#pragma once

#include "app/services.hpp"

#include <ostream>
#include <string>

namespace amud {

class RecordingMixer final : public Mixer {
public:
    explicit RecordingMixer(std::ostream& out) : out_(out) {}
    void silenceAll() override { out_ << "sound silence\n"; }
    void createAsset(std::string_view slot, std::string_view asset) override
    {
        out_ << "sound create " << slot << ' ' << asset << '\n';
    }
    void startAtOffset(std::string_view slot, int offsetMs) override
    {
        out_ << "sound start " << slot << ' ' << offsetMs << '\n';
    }

private:
    std::ostream& out_;
};

class RecordingTrace final : public TraceSink {
public:
    explicit RecordingTrace(std::ostream& out) : out_(out) {}
    void trace(std::string_view line) override { out_ << "trace " << line << '\n'; }

private:
    std::ostream& out_;
};

class RecordingLifecycle final : public Lifecycle {
public:
    explicit RecordingLifecycle(std::ostream& out) : out_(out) {}
    void quit() override
    {
        if (!quitRequested_)
            out_ << "quit\n";
        quitRequested_ = true;
    }
    bool quitRequested() const { return quitRequested_; }

private:
    std::ostream& out_;
    bool quitRequested_ = false;
};

}  // namespace amud
