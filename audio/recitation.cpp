// SPDX-License-Identifier: MIT
#include "audio/recitation.hpp"

namespace amud {

void placeRecitation(PageSequence&)
{
}

}  // namespace amud
