// SPDX-License-Identifier: MIT
// The proof sheet for content owners: every page the app ever draws, in page
// order, and the states of a page that show something else (each intro stage at
// its start and end, a pressed topic button, each map category with its first
// panel open, the about page after its tap), one per PDF page under a heading
// that names the page, its labels and the state. Each state is reached from a
// fresh start of the real core, as a user would reach it, and painted by the
// same renderer as a shot, onto cairo's PDF surface so that text stays text.
#pragma once

#include <string>
#include <vector>

namespace amud::proof {

// One step towards a state, run on the core in order.
struct Step {
    enum class Kind {
        Enter,       // the page's moves: show the nearest label before it, step forward to it
        Settle,      // tick while a clip plays, stopping before the page would change
        UntilPage,   // tick until the page given is shown
        Line,        // an amud-sim script line ("press m1", "tap z1")
    };
    Kind kind;
    int page = 0;
    std::string line;
};

struct ProofState {
    int page;
    std::string state;         // what the heading says of it
    std::vector<Step> steps;
};

// The sheet's states in order: page by page, each page's states in the order a
// user meets them.
std::vector<ProofState> proofStates();

// Writes the sheet; returns an error text, or empty.
std::string writeProofSheet(const std::string& pdfPath);

}  // namespace amud::proof
