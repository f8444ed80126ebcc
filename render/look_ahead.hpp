// SPDX-License-Identifier: MIT
// Rasterising ahead what one step can reach, so that no frame, a page's first
// showing included, has to lay out or rasterise much. Each time the shown page
// or its buttons change, the look-ahead aims: it plans scouts, headless copies
// of the app put on the same page by the app's own moves (and the taps made
// there since), each of which takes one step (a swipe either way, or a tap on
// one of the shown buttons, or none: what the page itself plays next) and lets
// the app play out, noting every drawing and text block it shows; last come the
// states the shown buttons take under a mouse and a finger. Once the screen's
// own pieces are made and every scout has reported, it rasterises what they
// noted that the caches lack, largest first, one piece or block at a time, and
// packs what the screen does not show (see text/raster_lru.hpp).
// The owner gives it slices of time (while input is idle, in the slack between
// animated frames) and stops a slice when input arrives; with nothing left to do
// it asks for none, so a still screen stays asleep. What it makes lands in the
// renderer's caches, exactly as a paint would make it: pixels never depend on it.
#pragma once

#include "app/button.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace amud {

class DisplayObject;
class Renderer;
class Stage;

namespace art {
class Drawing;
struct DrawingPiece;
}  // namespace art

namespace text {
struct TextBlock;
}  // namespace text

class LookAhead {
public:
    LookAhead(Renderer& renderer, double deviceScale);
    ~LookAhead();
    LookAhead(const LookAhead&) = delete;
    LookAhead& operator=(const LookAhead&) = delete;

    // The screen's device scale; a new one aims again.
    void setDeviceScale(double deviceScale);
    // A tap on the shown button at this path is about to be delivered; scouts
    // replay the taps made on the page since it was entered.
    void noteTap(std::string path);
    // Aims again when the page or its shown buttons changed since the last aim.
    // Cheap when nothing changed; call after each painted frame.
    void follow(const Stage& stage);

    bool hasWork() const { return unpacking_ || packing_ || releasePending_ || !scouts_.empty() || !items_.empty(); }
    // Works until about budgetMs of CPU time are spent, or until interrupted()
    // says input is waiting (asked between pieces of work). Returns hasWork().
    bool work(double budgetMs, const std::function<bool()>& interrupted);

    // How much was done since the start, for tests and figures.
    std::size_t scoutsRun() const { return scoutsRun_; }
    std::size_t itemsMade() const { return itemsMade_; }

private:
    struct Step {
        // Press: the pointer goes over a shown button and presses it, and the scout
        // notes what it shows then, without letting go.
        enum class Kind { None, Swipe, Tap, Press } kind = Kind::None;
        int direction = 0;
        std::string path;
    };
    struct Scout {
        int page = 0;
        std::vector<std::string> taps;   // made on the page since it was entered
        Step step;
    };
    struct Item {
        const art::Drawing* drawing = nullptr;
        const art::DrawingPiece* piece = nullptr;
        const text::TextBlock* block = nullptr;
    };

    void aim(const Stage& stage);
    void runScout(const Scout& scout);
    void press(Stage& stage, const std::string& path);
    void note(const DisplayObject& root, int page);
    void noteNode(const DisplayObject& node);
    void noteDrawing(const art::Drawing& drawing, ButtonState shown);
    Item takeNextItem();
    static double area(const Item& item);
    void make(const Item& item);

    Renderer& renderer_;
    double deviceScale_;
    int page_ = 0;
    std::string buttons_;              // the shown buttons' paths at the last aim
    std::vector<std::string> taps_;    // on the current page, since it was entered
    bool tapsChanged_ = false;
    bool unpacking_ = false;           // the screen shows rasters drawn packed
    bool packing_ = false;             // rasters the screen does not show may be packable
    bool releasePending_ = false;      // once the aim is done, what it did not reach may go
    std::deque<Scout> scouts_;
    std::deque<Item> items_;
    std::size_t shownItemsLeft_ = 0;   // at the front of items_: what the screen shows, noted at the aim
    std::set<const void*> noted_;      // pieces and blocks already planned in this aim
    std::size_t scoutsRun_ = 0;
    std::size_t itemsMade_ = 0;
};

}  // namespace amud
