// SPDX-License-Identifier: MIT
#include "intro/intro_pieces.hpp"

namespace amud {

void placeIntro(PageSequence&)
{
}

}  // namespace amud
