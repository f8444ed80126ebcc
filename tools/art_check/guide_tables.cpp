// SPDX-License-Identifier: MIT
// Numbers are written in their shortest exact form, so the script computes
// with the very doubles the app does.
#include "tools/art_check/guide_tables.hpp"

#include "app/page_sequence.hpp"
#include "guide/detail_selector.hpp"
#include "guide/guide_pages.hpp"
#include "guide/guide_topics.hpp"
#include "guide/map_layout.hpp"
#include "guide/map_tables.hpp"
#include "guide/route_map.hpp"
#include "text/content_dump.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace amud::art {

namespace {

using text::jsonNumber;
using text::jsonString;

// Writes the guide's layout as JSON text, built by hand from the app's own tables. Small helpers
// return finished fragments as strings, and the write functions stream whole sections around them.
// Each section must leave the commas and brackets just as the next one expects, so their order and
// their closing text belong together. Nothing is parsed or checked afterwards.
std::string point(Point p)
{
    return "[" + jsonNumber(p.x) + ", " + jsonNumber(p.y) + "]";
}

// The order is x, y, width, height, without names, so a reader depends on the positions.
std::string rect(const Rect& r)
{
    return "[" + jsonNumber(r.x) + ", " + jsonNumber(r.y) + ", " + jsonNumber(r.width) + ", " + jsonNumber(r.height)
        + "]";
}

// The write callback must return finished JSON, since nothing is quoted or escaped here. The
// separator goes before each item but the first, because JSON allows no trailing comma; no items
// give []. Callers pass a separator with a line break to put long items on lines of their own.
template <typename Items, typename Write>
std::string list(const Items& items, Write write, const char* separator = ", ")
{
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        out += first ? "" : separator;
        out += write(item);
        first = false;
    }
    return out + "]";
}

std::string nameList(auto names)
{
    return list(names, [](std::string_view name) { return jsonString(name); });
}

// Ends with a comma and a line break, so another member of the map object has to follow; writeMap
// puts the categories there.
void writeRoad(std::ostream& out)
{
    namespace layout = map_layout;
    std::vector<Point> spots;
    // Both ends are included, and a spot's index is its pillar number less firstPillar: were
    // firstPillar 3, pillar 5 would be at index 2. The first number is written beside the list so
    // that a reader can do this sum.
    for (int pillar = layout::firstPillar; pillar <= layout::lastPillar; ++pillar)
        spots.push_back(roadSpotOfPillar(pillar));
    out << "  \"road\": {\"path\": " << list(layout::roadPath, point) << ",\n"
        << "           \"firstPillar\": " << layout::firstPillar << ", \"lastPillar\": " << layout::lastPillar << ",\n"
        << "           \"spots\": " << list(spots, point) << "},\n";
}

void writeCategory(std::ostream& out, const MapCategory& category)
{
    // The selector is dereferenced at once, so each category must have one.
    const SelectorTable& table = *category.selector;
    // Read by the same index as table.buttons below, so there must be a corner for each button, in
    // the same order.
    const std::vector<Point> corners = pointButtonCorners(table);
    std::vector<std::string> buttons;
    for (std::size_t i = 0; i < table.buttons.size(); ++i) {
        const PointButton& button = table.buttons[i];
        // The point is looked up by the button's panel, not by its index. A panel without a point
        // gives a null pillar, which keeps the button in the list.
        const MapPoint* shown = table.pointOf(button.panel);
        buttons.push_back("{\"name\": " + jsonString(button.button) + ", \"panel\": " + jsonString(button.panel)
                          + ", \"corner\": " + point(corners[i])
                          + ", \"pillar\": " + (shown ? std::to_string(shown->pillar) : std::string("null")) + "}");
    }
    // The buttons are already JSON objects, so their callback passes them through unchanged;
    // jsonString would turn each into a quoted string.
    out << "    {\"selector\": " << jsonString(table.className)
        << ", \"chooserButtonClass\": " << jsonString(category.captionButtonClass)
        << ", \"chooserButton\": " << jsonString(category.chooserButton)
        << ", \"label\": " << jsonString(category.chooserLabel) << ",\n"
        << "     \"panels\": " << nameList(table.panels) << ",\n"
        << "     \"buttons\": " << list(buttons, [](const std::string& s) { return s; }, ",\n                 ") << ",\n"
        << "     \"captions\": "
        << list(table.points, [](const MapPoint& p) { return jsonString(p.captionClass); }) << "}";
}

// Opens the map object and closes it after the categories. It writes no comma after itself, which
// leaves that to the caller.
void writeMap(std::ostream& out)
{
    namespace layout = map_layout;
    // The page is looked up from its label, so the number follows the page sequence if pages move.
    out << "\"map\": {\"page\": " << PageSequence::pageOfLabel(routeMapLabel) << ",\n"
        << "  \"drawing\": " << rect(layout::mapDrawing) << ", \"selectorArea\": " << rect(layout::selectorArea)
        << ",\n  \"panelArea\": " << rect(layout::panelArea) << ", \"panelInset\": " << jsonNumber(layout::panelInset)
        << ",\n  \"chooser\": {\"at\": " << point(layout::chooserColumn)
        << ", \"width\": " << jsonNumber(layout::chooserWidth)
        << ", \"buttonHeight\": " << jsonNumber(layout::chooserButtonHeight)
        << ", \"pitch\": " << jsonNumber(layout::chooserPitch) << "},\n"
        << "  \"slider\": {\"at\": " << point(layout::sliderAt)
        << ", \"buttonSize\": " << jsonNumber(layout::sliderButtonSize)
        << ", \"buttonGap\": " << jsonNumber(layout::sliderButtonGap) << "},\n"
        << "  \"pointButtonSize\": " << jsonNumber(layout::pointButtonSize) << ",\n";
    writeRoad(out);
    out << "  \"categories\": [\n";
    bool first = true;
    for (const MapCategory& category : mapCategories()) {
        out << (first ? "" : ",\n");
        writeCategory(out, category);
        first = false;
    }
    out << "]}";
}

// One shape for both titles and cards, so a reader can treat them alike.
std::string box(std::string_view className, double width, double height)
{
    return "{\"class\": " + jsonString(className) + ", \"width\": " + jsonNumber(width)
        + ", \"height\": " + jsonNumber(height) + "}";
}

void writeGuide(std::ostream& out)
{
    out << "\"guide\": {\"tipCardTop\": " << jsonNumber(tipCardTop) << ", \"topics\": [\n";
    bool first = true;
    for (const GuideTopic& topic : guideTopics()) {
        const TopicPages pages = topicPages(topic);
        // A topic without a picture gets null for both picture and picturePage, so the two are
        // null together. With a picture, its page is the topic's last one, written separately from
        // the last card's page.
        out << (first ? "" : ",\n") << "  {\"label\": " << jsonString(topic.label)
            << ", \"firstPage\": " << pages.first << ", \"lastCardPage\": " << pages.lastCard
            << ", \"picture\": " << (topic.picture.empty() ? std::string("null") : jsonString(topic.picture))
            << ", \"picturePage\": " << (topic.picture.empty() ? std::string("null") : std::to_string(pages.last))
            << ",\n   \"title\": " << box(topic.titleClass, topic.titleWidth, topic.titleHeight) << ",\n"
            << "   \"cards\": "
            << list(topic.cards, [](const TipCard& card) { return box(card.className, card.width, card.height); },
                    ",\n             ")
            << "}";
        first = false;
    }
    out << "]}";
}

}  // namespace

// Supplies the outer braces and the comma between the map and guide sections, neither of which
// writes its own.
void writeGuideTables(std::ostream& out)
{
    out << "{\"stage\": [" << jsonNumber(stageWidth) << ", " << jsonNumber(stageHeight) << "],\n";
    writeMap(out);
    out << ",\n";
    writeGuide(out);
    out << "}\n";
}

}  // namespace amud::art
