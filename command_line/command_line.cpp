// SPDX-License-Identifier: MIT
// The shared option handling. The version string is the project's version from
// the build system, handed in as AMUD_VERSION when this file is compiled.
#include "command_line/command_line.hpp"

#include <algorithm>
#include <cstdio>

#ifndef AMUD_VERSION
#error "AMUD_VERSION is set by the build"
#endif

namespace amud::cli {

namespace {

constexpr std::string_view commonOptions = "      --help     display this help and exit\n"
                                           "      --version  output version information and exit\n";

void write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

int usageError(const Program& program, const std::string& complaint)
{
    write(stderr, std::string(program.name) + ": " + complaint + "\n" + usage(program));
    return 2;
}

// Where the option's name ends in arg, when arg names one of the options that take
// a value ("--name" or "--name=VALUE" for a listed "--name=").
std::optional<std::size_t> takesValue(std::initializer_list<std::string_view> ownOptions, std::string_view arg)
{
    for (const std::string_view option : ownOptions) {
        if (!option.ends_with('='))
            continue;
        const std::string_view name = option.substr(0, option.size() - 1);
        if (arg == name || arg.starts_with(option))
            return name.size();
    }
    return std::nullopt;
}

}  // namespace

std::string_view version()
{
    return AMUD_VERSION;
}

std::string usage(const Program& program)
{
    std::string text = "Usage: " + std::string(program.name) + " " + std::string(program.synopsis) + "\n";
    text += program.summary;
    text += "\n\n";
    text += program.options;
    text += commonOptions;
    text += "\nAmud home page: <https://amud.example.org/>\n";
    return text;
}

std::optional<Arguments> parse(const Program& program, int argc, const char* const* argv, int& exitStatus,
                               std::initializer_list<std::string_view> ownOptions)
{
    // Every argument is checked before any is acted on, so a usage error is
    // reported even after a --help or --version.
    Arguments arguments;
    bool wantsHelp = false, wantsVersion = false, optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            arguments.operands.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            wantsHelp = true;
        } else if (arg == "--version") {
            wantsVersion = wantsVersion || !wantsHelp;
        } else if (std::find(ownOptions.begin(), ownOptions.end(), arg) != ownOptions.end()) {
            arguments.options.emplace_back(arg);
        } else if (const auto taking = takesValue(ownOptions, arg)) {
            // "--name=VALUE", or "--name VALUE" with the value the next argument.
            const std::string_view name = arg.substr(0, *taking);
            if (*taking < arg.size()) {
                arguments.values.emplace_back(name, arg.substr(*taking + 1));
            } else if (i + 1 < argc) {
                arguments.values.emplace_back(name, argv[++i]);
            } else {
                exitStatus = usageError(program, "option '" + std::string(name) + "' requires an argument");
                return std::nullopt;
            }
        } else {
            exitStatus = usageError(program, (arg.starts_with("--") ? "unrecognized option '" : "invalid option '")
                                                 + std::string(arg) + "'");
            return std::nullopt;
        }
    }
    if (!wantsHelp && !wantsVersion && arguments.operands.size() > program.maxOperands) {
        exitStatus = usageError(program, "extra operand '" + arguments.operands[program.maxOperands] + "'");
        return std::nullopt;
    }
    if (wantsHelp || wantsVersion) {
        // Whichever came first is answered.
        if (wantsVersion)
            write(stdout, std::string(program.name) + " (Amud) " + std::string(version()) + "\n"
                              + "Copyright (C) 2026 Amud team.\n"
                              + "This is free software under the MIT licence: you may change and share it.\n"
                              + "There is NO WARRANTY, to the extent permitted by law.\n");
        else
            write(stdout, usage(program));
        exitStatus = std::fflush(stdout) == 0 ? 0 : 1;
        return std::nullopt;
    }
    return arguments;
}

}  // namespace amud::cli
