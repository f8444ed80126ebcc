// SPDX-License-Identifier: MIT
// The overlay is one held frame: its drawing (the panel, the compass and the
// plate), its twelve keys, its seven computed blocks and the qibla arrow. It
// stands hidden on the map page until `companion_open` shows it.
#include "guide/road_companion.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/page_sequence.hpp"
#include "app/text_node.hpp"
#include "app/turned_drawing.hpp"
#include "guide/companion_answers.hpp"
#include "guide/companion_layout.hpp"
#include "guide/pillar_entry.hpp"

#include <memory>
#include <string>

namespace amud {

namespace {

namespace layout = companion_layout;

// Puts an open button and a hidden full-stage overlay on the map page. A key tap edits the shared
// PillarEntry, and only if the number changed does refresh work out the answers again, hand them
// to the text nodes by name and turn the arrow. Opening refreshes first, then shows the overlay
// and registers it as the modal input; closing undoes the last two. The open button finds the
// overlay by this name.
constexpr std::string_view overlayName = "companion";
constexpr std::string_view arrowDrawing = "RoadCompanion.qibla_arrow";

class RoadCompanion final : public Clip {
public:
    RoadCompanion(PageSequence& pages, std::shared_ptr<PillarEntry> typed)
        : Clip(std::string(overlayName), "RoadCompanion", 1, {0, 0, stageWidth, stageHeight}),
          pages_(pages),
          typed_(std::move(typed)),
          answers_(pages.textLibrary())
    {
        setVisible(false);
        placeKeys();
        placeAnswers();
        // The placements only hand over factories, so the keys are looked up and wired in the
        // frame action, not in the constructor.
        setFrameAction(1, [this] {
            wireKeys();
            hold();
        });
    }

    void open()
    {
        // A second open while the overlay shows would only repeat the work below.
        if (isVisible())
            return;
        // The numeral face is this overlay's own to register: the map registers
        // it only once a category's captions show.
        auto& library = pages_.textLibrary();
        // The callback keeps a reference to the text library, which must therefore outlive the
        // wait for the faces.
        library.facesReady(text::qualifiedFaceClassName(text::kMainFaceClass), [&library] {
            library.registerFace(text::kMainFaceClass);
            library.registerFace(text::kNumeralFaceClass);
        });
        // Refreshing before showing keeps blank blocks out of sight, and it reads the date anew,
        // so an overlay reopened on a later day doesn't keep the old answers.
        refresh();
        setVisible(true);
        // A weak pointer keeps the modal record from owning the overlay. It works because
        // placeRoadCompanion makes the overlay with make_shared.
        std::weak_ptr<DisplayObject> self = weak_from_this();
        pages_.inputs().modal = {self, [this] { close(); }};
    }

    // Leaves the typed digits alone, which is why the next opening starts from the same number.
    void close()
    {
        setVisible(false);
        pages_.inputs().modal = {};
    }

private:
    void placeKeys()
    {
        addPlacement({1, 1, {layout::closeButton.x, layout::closeButton.y}, [] {
                          return std::make_shared<Button>("companion_close", "",
                                                          Rect {0, 0, layout::closeButton.width, layout::closeButton.height});
                      }});
        for (int digit = 0; digit <= 9; ++digit) {
            const Rect key = layout::digitKey(digit);
            // The digit and its box are captured by value because the loop variables are gone when
            // the factory runs later. The names built here must match those wireKeys looks up.
            addPlacement({1, 1, {key.x, key.y}, [digit, key] {
                              return std::make_shared<Button>("digit_" + std::to_string(digit), "",
                                                              Rect {0, 0, key.width, key.height});
                          }});
        }
        addPlacement({1, 1, {layout::deleteKey.x, layout::deleteKey.y}, [] {
                          return std::make_shared<Button>("digit_delete", "",
                                                          Rect {0, 0, layout::deleteKey.width, layout::deleteKey.height});
                      }});
    }

    void placeAnswers()
    {
        for (const auto& [name, box] : layout::blocks) {
            // Empty until the overlay opens: nothing is worked out for a hidden overlay.
            addPlacement({1, 1, {box.x, box.y}, [this, name = std::string(name), box] {
                              text::TextBlock block;
                              block.name = name;
                              block.width = box.width;
                              block.height = box.height;
                              block.paragraphs = CompanionAnswers::nothing();
                              return std::make_shared<TextNode>(ComputedText {}, std::move(block), pages_.textLibrary());
                          }});
        }
        addPlacement({1, 1, {layout::compass.x, layout::compass.y}, [] {
                          auto arrow = std::make_shared<TurnedDrawing>(
                              std::string(arrowDrawing), Rect {0, 0, layout::compass.width, layout::compass.height});
                          // Without a pillar there is no direction to show, so the arrow stays
                          // hidden until refresh finds one.
                          arrow->setVisible(false);
                          return arrow;
                      }});
    }

    void wireKeys()
    {
        if (auto* closeKey = childAs<Button>("companion_close"))
            closeKey->wire("close", [this] { close(); });
        for (int digit = 0; digit <= 9; ++digit) {
            if (auto* key = childAs<Button>("digit_" + std::to_string(digit)))
                key->wire("type", [this, digit] {
                    // A fifth digit changes nothing, so typing 3 after 1452 works nothing out
                    // again.
                    if (typed_->typeDigit(digit))
                        refresh();
                });
        }
        if (auto* erase = childAs<Button>("digit_delete"))
            erase->wire("erase", [this] {
                if (typed_->erase())
                    refresh();
            });
    }

    // Without a date service the date stays empty, and the answers are asked for all the same.
    std::vector<text::TextBlock> currentBlocks() const
    {
        std::optional<almanac::CivilDate> today;
        if (DateSource* dates = pages_.services().dates)
            today = dates->today();
        return answers_.blocks(*typed_, today);
    }

    void refresh()
    {
        // The blocks are a fresh list made for this call, so their paragraphs can be moved out. A
        // block with no node of its name is skipped.
        for (text::TextBlock& block : currentBlocks()) {
            if (auto* node = childAs<TextNode>(block.name))
                node->setParagraphs(std::move(block.paragraphs));
        }
        const auto pillar = typed_->pillar();
        // The arrow is found by its type, not by a name, so any other TurnedDrawing added to the
        // overlay would turn with it.
        for (const auto& child : children()) {
            if (auto* arrow = dynamic_cast<TurnedDrawing*>(child.get())) {
                arrow->setVisible(pillar.has_value());
                // With 1500 typed there is no pillar: the arrow is hidden and its angle is left as
                // it was.
                if (pillar)
                    arrow->setTurnDegrees(qiblaTurnDegrees(*pillar));
            }
        }
    }

    PageSequence& pages_;
    std::shared_ptr<PillarEntry> typed_;
    CompanionAnswers answers_;
};

}  // namespace

void placeRoadCompanion(PageSequence& pages)
{
    const int page = PageSequence::pageOfLabel("nagh");
    // Kept for the whole run: the overlay opens again on the last number typed.
    auto typed = std::make_shared<PillarEntry>();
    pages.placeOnPages(page, page, {layout::openButton.x, layout::openButton.y}, [&pages] {
        auto button = std::make_shared<Button>("companion_open", "",
                                               Rect {0, 0, layout::openButton.width, layout::openButton.height});
        button->wire("open", [&pages] {
            // The overlay is looked up at each tap, not held by the button; if it isn't on the
            // page, the tap does nothing.
            if (auto* overlay = dynamic_cast<RoadCompanion*>(pages.child(overlayName)))
                overlay->open();
        });
        return button;
    });
    // The factory holds its own share of the typed number, so an overlay it makes later continues
    // with the same entry.
    pages.placeOnPages(page, page, {0, 0}, [&pages, typed] { return std::make_shared<RoadCompanion>(pages, typed); });
}

}  // namespace amud
