// SPDX-License-Identifier: MIT
// The map's category chooser, `Symbol2b_229`: five frames, frame 1 with no
// category chosen and one frame per category, each carrying one of the
// chooser's own labels and that category's DetailSelector. The four chooser
// buttons stand on all five frames (one instance each), so the user can
// switch category at any time; `sdf`, a drawing, stands on frame 1 only.
//
// | frame | label | children besides the buttons | action                      |
// |-------|-------|------------------------------|-----------------------------|
// | 1     |       | `sdf`                        | wire z1/z12/z13/z14; hold   |
// | 2     | "s1"  | `Symbol5copy7b_265`          | hold                        |
// | 3     | "s2"  | `Symbol5copy11b_291`         | hold                        |
// | 4     | "s3"  | `Symbol5copy10_274`          | hold                        |
// | 5     | "s4"  | `Symbol5b_248`               | hold                        |
//
// A selector stands on its frame only: choosing a category makes it afresh
// (every panel hidden) and leaving the frame takes it down. Tapping the
// button of the category on view is a jump to the current frame: nothing.
// Nothing here brings the chooser back to frame 1; the next entry of the map
// page makes a fresh chooser.
#pragma once

#include "app/clip.hpp"
#include "text/text_library.hpp"

namespace amud {

class CategoryChooser final : public Clip {
public:
    static constexpr int frameCount = 5;
    explicit CategoryChooser(text::TextLibrary& library);

private:
    void wireButtons();
};

}  // namespace amud
