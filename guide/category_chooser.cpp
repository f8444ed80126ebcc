// SPDX-License-Identifier: MIT
// The chooser is built from the category table: one button per category on
// every frame, and each category's selector on that category's frame only.
#include "guide/category_chooser.hpp"

#include "app/button.hpp"
#include "app/label_button.hpp"
#include "text/text_library.hpp"
#include "guide/detail_selector.hpp"
#include "guide/map_layout.hpp"
#include "guide/map_tables.hpp"

#include <memory>
#include <string>

namespace amud {

namespace {

namespace layout = map_layout;

// Turns the category table into a clip with one frame for each choice. The constructor registers
// factories for the drawing, buttons and selectors along with frame labels and actions;
// wireButtons then ties each button to its label. A tap jumps by label, and the frame it reaches
// supplies the selector. The frame actions hold, so the clip waits there for the next tap.
constexpr Rect sdfBox {0, 0, layout::selectorArea.width, layout::selectorArea.height};

}  // namespace

CategoryChooser::CategoryChooser(text::TextLibrary& library) : Clip("", "Symbol2b_229", frameCount)
{
    addPlacement({1, 1, {layout::selectorArea.x, layout::selectorArea.y}, [] {
                      return std::make_shared<Clip>("sdf", "", 1, sdfBox);
                  }});
    double top = layout::chooserColumn.y;
    for (const MapCategory& category : mapCategories()) {
        const std::string name(category.chooserButton);
        const std::string className(category.captionButtonClass);
        // The factory outlives this loop pass, so it keeps its own copies of the two names. The
        // library is held by reference and must outlive the chooser.
        addPlacement({1, frameCount, {layout::chooserColumn.x, top}, [name, className, &library] {
                          // The caption box is as wide as the button; centred in its height.
                          const auto& caption = library.block(className + ".caption");
                          return makeLabelButton(library, name, className, Rect {0, 0, layout::chooserWidth, layout::chooserButtonHeight},
                                                 {0, (layout::chooserButtonHeight - caption.height) / 2});
                      }});
        top += layout::chooserPitch;

        addLabel(std::string(category.chooserLabel), category.chooserFrame);
        const SelectorTable* table = category.selector;
        // First and last frame are equal, which limits the selector to its category's frame. The
        // factory dereferences the table, so a category needs one.
        addPlacement({category.chooserFrame, category.chooserFrame, {0, 0}, [table, &library] {
                          return std::make_shared<DetailSelector>(*table, library);
                      }});
        setFrameAction(category.chooserFrame, [this] { hold(); });
    }
    // The buttons come from the placements above, so they are looked up when frame 1 acts, not
    // during construction.
    setFrameAction(1, [this] { wireButtons(); });
}

void CategoryChooser::wireButtons()
{
    for (const MapCategory& category : mapCategories()) {
        if (auto* button = childAs<Button>(category.chooserButton)) {
            const std::string label(category.chooserLabel);
            // The handler owns its label; the button lasts through all frames, so one wiring
            // serves them all.
            button->wire("chooseCategory", [this, label] { showOwnLabel(label); });
        }
    }
    hold();
}

}  // namespace amud
