// SPDX-License-Identifier: MIT
// A scout is a fresh app with silent services, so nothing it does reaches the
// speaker or the trace; it shares the text content and the artwork with the
// app, and lives only while it runs. It lets the app play out for at most a
// few hundred ticks after each move (the intro's two stages take 292), ignoring
// clips that draw nothing, such as a recitation page's timer.
#include "render/look_ahead.hpp"

#include "app/button.hpp"
#include "app/clip.hpp"
#include "app/page_route.hpp"
#include "app/stage.hpp"
#include "app/text_node.hpp"
#include "app/tree_walk.hpp"
#include "pages/page_content.hpp"
#include "render/art_key.hpp"
#include "render/drawing.hpp"
#include "render/frame_log.hpp"
#include "render/renderer.hpp"
#include "text/text_block.hpp"

#include <algorithm>

namespace amud {

namespace {

class SilentServices final : public Mixer, public TraceSink, public Lifecycle {
public:
    void silenceAll() override {}
    void createAsset(std::string_view, std::string_view) override {}
    void startAtOffset(std::string_view, int) override {}
    void trace(std::string_view) override {}
    void quit() override {}
    Services services() { return Services {*this, *this, *this}; }
};

constexpr int playOutLimit = 320;

// The look-ahead makes no more rasters once the caches hold this much: the
// screen's own and what one step reaches fit in it at a dense phone's scale,
// with its grounds packed; a screen that reaches more leaves the rest cold.
constexpr std::size_t maximumRasterBytes = 32u << 20;

// While a clip that draws something still plays, the screen still changes.
bool isSettled(const DisplayObject& root)
{
    return !firstShown(root, [](const DisplayObject& node) {
        const Clip* clip = node.asClip();
        return clip && !node.bounds().isEmpty() && clip->isPlaying();
    });
}

std::vector<std::string> shownButtonPaths(const DisplayObject& root)
{
    std::vector<std::string> paths;
    forEachShown(root, [&paths](const DisplayObject& node) {
        if (node.asButton())
            paths.push_back(pathOf(node));
    });
    return paths;
}

// The paths, one a line.
std::string listOf(const std::vector<std::string>& paths)
{
    std::string list;
    for (const auto& path : paths)
        list += path + '\n';
    return list;
}

bool tap(Stage& stage, const std::string& path)
{
    const auto found = shownButtonsNamed(stage.pages(), path);
    if (found.size() != 1)
        return false;
    const Point at = found.front()->stageHitArea().centre();
    stage.pointerDown(at);
    stage.pointerUp(at);
    return true;
}

}  // namespace

LookAhead::LookAhead(Renderer& renderer, double deviceScale) : renderer_(renderer), deviceScale_(deviceScale) {}

LookAhead::~LookAhead() = default;

void LookAhead::setDeviceScale(double deviceScale)
{
    if (deviceScale == deviceScale_)
        return;
    deviceScale_ = deviceScale;
    page_ = 0;   // aim again at the next follow
}

void LookAhead::noteTap(std::string path)
{
    taps_.push_back(std::move(path));
    tapsChanged_ = true;
}

void LookAhead::follow(const Stage& stage)
{
    // A first showing draws packed rasters as they are; unpacked, they cost the
    // next frames only a copy.
    unpacking_ = unpacking_ || renderer_.drewPacked();
    const int page = stage.pages().currentPage();
    if (page != page_) {
        // Taps noted just before the page changed led here; they are not replayed.
        taps_.clear();
        aim(stage);
        return;
    }
    if (listOf(shownButtonPaths(stage.pages())) != buttons_ || tapsChanged_)
        aim(stage);
}

void LookAhead::aim(const Stage& stage)
{
    page_ = stage.pages().currentPage();
    tapsChanged_ = false;
    scouts_.clear();
    items_.clear();
    noted_.clear();
    renderer_.beginAim();
    packing_ = true;
    // What stands on the screen now stays, and is planned first.
    note(stage.pages(), page_);
    shownItemsLeft_ = items_.size();
    releasePending_ = true;
    const std::vector<std::string> paths = shownButtonPaths(stage.pages());
    buttons_ = listOf(paths);
    scouts_.push_back({page_, taps_, {}});
    scouts_.push_back({page_, taps_, {Step::Kind::Swipe, -1, {}}});
    scouts_.push_back({page_, taps_, {Step::Kind::Swipe, 1, {}}});
    for (const auto& path : paths)
        scouts_.push_back({page_, taps_, {Step::Kind::Tap, 0, path}});
    // Last, the states a finger or a mouse gives the shown buttons.
    for (const auto& path : paths)
        scouts_.push_back({page_, taps_, {Step::Kind::Press, 0, path}});
}

bool LookAhead::work(double budgetMs, const std::function<bool()>& interrupted)
{
    const double start = threadCpuMillis();
    while (hasWork() && threadCpuMillis() - start < budgetMs && !(interrupted && interrupted())) {
        // Unpacking what the screen shows first, as the next frame may need it;
        // packing next, as it keeps memory down; then what the screen shows; then
        // every scout, and only then what they found, largest first (see
        // takeNextItem).
        if (unpacking_) {
            unpacking_ = renderer_.unpackOne();
        } else if (packing_) {
            packing_ = renderer_.packOne();
        } else if (!items_.empty() && renderer_.rasterBytes() > maximumRasterBytes) {
            // Within reach is more than memory allows: what is left shows cold.
            items_.clear();
            shownItemsLeft_ = 0;
            scouts_.clear();
        } else if (shownItemsLeft_ > 0 || (!items_.empty() && scouts_.empty())) {
            make(takeNextItem());
        } else if (!scouts_.empty()) {
            const Scout scout = std::move(scouts_.front());
            scouts_.pop_front();
            runScout(scout);
        } else {
            // The aim is done: what it did not reach may go.
            renderer_.releaseUnused();
            releasePending_ = false;
        }
    }
    return hasWork();
}

void LookAhead::runScout(const Scout& scout)
{
    ++scoutsRun_;
    SilentServices silent;
    Stage stage(silent.services());
    stage.start(buildPageContent);
    if (!enterPage(stage.pages(), scout.page))
        return;
    auto playOut = [&](bool noting) {
        for (int tick = 0; tick < playOutLimit && !isSettled(stage.pages()); ++tick) {
            stage.tick();
            if (noting)
                note(stage.pages(), stage.pages().currentPage());
        }
        if (noting)
            note(stage.pages(), stage.pages().currentPage());
    };
    playOut(scout.step.kind == Step::Kind::None && scout.taps.empty());
    for (const auto& path : scout.taps) {
        tap(stage, path);
        playOut(false);
    }
    switch (scout.step.kind) {
    case Step::Kind::None: break;
    case Step::Kind::Swipe: stage.swipe(scout.step.direction); break;
    case Step::Kind::Tap:
        if (!tap(stage, scout.step.path))
            return;
        break;
    case Step::Kind::Press: press(stage, scout.step.path); return;
    }
    note(stage.pages(), stage.pages().currentPage());
    playOut(true);
}

void LookAhead::press(Stage& stage, const std::string& path)
{
    const auto found = shownButtonsNamed(stage.pages(), path);
    if (found.size() != 1)
        return;
    const Point at = found.front()->stageHitArea().centre();
    stage.pointerMove(at);
    note(stage.pages(), stage.pages().currentPage());
    stage.pointerDown(at);
    note(stage.pages(), stage.pages().currentPage());
}

void LookAhead::note(const DisplayObject& root, int page)
{
    if (const art::Drawing* ground = renderer_.art().ground(page))
        noteDrawing(*ground, ButtonState::Up);
    forEachShown(root, [this](const DisplayObject& node) { noteNode(node); });
}

void LookAhead::noteNode(const DisplayObject& node)
{
    if (const TextNode* block = node.asText()) {
        // A computed block's text is the scout's own and dies with it; what the
        // walker types next cannot be made ahead anyway.
        if (!block->isComputed() && block->hasFaces() && noted_.insert(&block->content()).second)
            items_.push_back({nullptr, nullptr, &block->content()});
    } else if (const art::Drawing* drawing = renderer_.drawingOf(node)) {
        const Button* button = node.asButton();
        noteDrawing(*drawing, button ? button->state() : ButtonState::Up);
    }
}

void LookAhead::noteDrawing(const art::Drawing& drawing, ButtonState shown)
{
    // Every moving layer, as a later frame shows it. Of a button its up state, and
    // the state it shows: down and over are made only for the buttons on the screen
    // (by the scouts that press them), as ahead for every button within reach they
    // would hold as much memory again as the up states.
    for (const art::DrawingPiece& piece : drawing.pieces()) {
        if (piece.role == art::DrawingPiece::Role::State && piece.state != ButtonState::Up && piece.state != shown)
            continue;
        if (!piece.ink.isEmpty() && noted_.insert(&piece).second)
            items_.push_back({&drawing, &piece, nullptr});
    }
}

LookAhead::Item LookAhead::takeNextItem()
{
    if (shownItemsLeft_ > 0) {
        --shownItemsLeft_;
        const Item item = items_.front();
        items_.pop_front();
        return item;
    }
    // Making a raster needs it whole for a moment, and librsvg draws a
    // translucent shape (a card's shadow) through a group as large again; what
    // was made before it stays, packed. Made largest first, the rasters one
    // step reaches peak at the largest of them over the fewest others.
    const auto largest =
        std::max_element(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return area(a) < area(b); });
    const Item item = *largest;
    items_.erase(largest);
    return item;
}

// In stage units: every item is made at the same scale.
double LookAhead::area(const Item& item)
{
    if (item.block)
        return item.block->width * item.block->height;
    return item.piece->ink.width * item.piece->ink.height;
}

void LookAhead::make(const Item& item)
{
    ++itemsMade_;
    packing_ = true;
    if (item.block)
        renderer_.prefetch(*item.block, deviceScale_);
    else
        renderer_.prefetch(*item.drawing, *item.piece, deviceScale_);
}

}  // namespace amud
