// SPDX-License-Identifier: MIT
// The about page's credit clip, mnrfgh_227: two credit lines in the same
// place, of which one shows, and the name button `button_5` that swaps them
// once. Nothing is remembered between visits: each entry to the about page
// makes the clip afresh, in its first state.
//
// | event                      | `textField_5` | `fka`   |
// |----------------------------|---------------|---------|
// | creation (frame 1 action)  | visible       | hidden  |
// | tap on `button_5`          | hidden        | visible |
// | any later tap              | hidden        | visible |
//
// The frame action hides `fka` first, then wires `button_5` to
// creditTapHandler; the handler shows `fka`, then hides `textField_5`, both
// before anything is drawn again.
#pragma once

#include "app/text_holder.hpp"

namespace amud {

class CreditClip final : public TextClip {
public:
    explicit CreditClip(text::TextLibrary& library);

private:
    void creditTapHandler();
};

}  // namespace amud
