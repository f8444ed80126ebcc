// SPDX-License-Identifier: MIT
// Puts the intro's two stages, their lettering clips and the title reveal on their pages.
#pragma once

namespace amud {

class PageSequence;

void placeIntro(PageSequence& pages);

}  // namespace amud
