// SPDX-License-Identifier: MIT
// amud-content-check: checks every text block of the app's content (the files
// embedded from content/text/, or the files named on the command line) and prints one
// line per problem. Exit status 0 when all is well, 1 on any problem. With --json it
// also writes every block, laid out, as one JSON document on standard output.
#include <iostream>
#include <string>
#include <vector>

#include "command_line/command_line.hpp"
#include "tools/content_check/run.hpp"

namespace {

const amud::cli::Program program {
    .name = "amud-content-check",
    .synopsis = "[OPTION]... [FILE.blocks]...",
    .summary = "Check every text block of Amud's content (the embedded texts, or the FILEs\n"
               "given) and print one line per problem. Exit status 0 when all is well,\n"
               "1 on any problem.",
    .options = "      --json     also write every block, its placement and its laid-out lines,\n"
               "                 and the faces with their size adjustment, as one JSON\n"
               "                 document on standard output (the problems and the summary\n"
               "                 go to standard error)\n",
    .maxOperands = std::size_t(-1),
};

}  // namespace

int main(int argc, char** argv)
{
    int status = 0;
    const auto arguments = amud::cli::parse(program, argc, argv, status, {"--json"});
    if (!arguments)
        return status;
    return amud::runContentCheck(arguments->operands,
                                 arguments->has("--json") ? amud::ContentOutput::Json : amud::ContentOutput::Summary,
                                 std::cout, std::cerr);
}
