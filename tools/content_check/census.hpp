// SPDX-License-Identifier: MIT
// Where the app places its text blocks is known only to the holders, which register
// their blocks when they are constructed. The census constructs them all: it runs the
// real app headless and visits every page it can reach, lets each page's clips play,
// and from a fresh arrival taps each button shown there once, so that the clips a tap
// brings on (the map's selectors and their panels) are constructed too. Every
// placement registered on the way is recorded by the app's text library.
#pragma once

namespace amud {

void constructEveryTextHolder();

}  // namespace amud
