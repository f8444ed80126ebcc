// SPDX-License-Identifier: MIT
// The options every Amud program answers in the way of GNU tools: --help prints
// the usage on standard output and exits 0, --version prints the program's name
// and the project's version and exits 0, and any other option (or too many
// operands) prints what is wrong and the usage on standard error and exits 2.
// A program lists the options of its own; one listed with a trailing '=' takes a
// value, given as "--name VALUE" or "--name=VALUE". "--" ends the options and "-"
// is an operand (standard input).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace amud::cli {

struct Program {
    std::string_view name;       // "amud-sim"
    std::string_view synopsis;   // "[OPTION]... [SCRIPT]"
    std::string_view summary;    // a sentence or two, wrapped to 80 columns
    std::string_view options;    // the program's own option lines, wrapped; may be empty
    std::size_t maxOperands;
};

struct Arguments {
    std::vector<std::string> options;    // the program's own options that were given
    std::vector<std::string> operands;
    std::vector<std::pair<std::string, std::string>> values;   // options that take one, in order given

    bool has(std::string_view option) const
    {
        return std::find(options.begin(), options.end(), option) != options.end();
    }
    // The value last given to the option (named without its '='), if any.
    std::optional<std::string> value(std::string_view option) const
    {
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            if (it->first == option)
                return it->second;
        return std::nullopt;
    }
};

// The project's version, as the build system sets it.
std::string_view version();

// Reads argv. Returns the arguments to go on with, or sets exitStatus to 0 (after
// --help or --version) or 2 (after a usage error) when the program must stop.
std::optional<Arguments> parse(const Program& program, int argc, const char* const* argv, int& exitStatus,
                               std::initializer_list<std::string_view> ownOptions = {});

// The text --help prints.
std::string usage(const Program& program);

}  // namespace amud::cli
