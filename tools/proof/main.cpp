// SPDX-License-Identifier: MIT
// amud-proof FILE.pdf: the proof sheet for content owners (see proof_sheet.hpp).
#include "text/faces.hpp"
#include "command_line/command_line.hpp"
#include "tools/proof/proof_sheet.hpp"

#include <cstdio>

// Writes the proof sheet to the file named and turns the outcome into an exit status: 0 when it is
// written, 1 when a state or the file fails, 2 when no file is named. When the parser yields no
// arguments, the status it set is returned instead.
int main(int argc, char** argv)
{
    static const amud::cli::Program program {
        .name = "amud-proof",
        .synopsis = "[OPTION]... FILE.pdf",
        .summary = "Write Amud's proof sheet to FILE.pdf: every page the app draws, in page order,\n"
                   "and the states that show something else, one per PDF page under a heading\n"
                   "that names the page, its labels and the state.",
        .options = "",
        .maxOperands = 1,
    };
    int status = 0;
    const auto arguments = amud::cli::parse(program, argc, argv, status);
    if (!arguments)
        return status;
    // The program description sets only an upper bound on operands, so an empty list has to be
    // caught here.
    if (arguments->operands.empty()) {
        std::fprintf(stderr, "amud-proof: missing operand: the PDF file to write\n%s", amud::cli::usage(program).c_str());
        return 2;
    }
    // The private font set comes before anything else touches fontconfig.
    amud::text::Faces::embedded();
    const std::string& path = arguments->operands.front();
    if (const std::string error = amud::proof::writeProofSheet(path); !error.empty()) {
        std::fprintf(stderr, "amud-proof: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
