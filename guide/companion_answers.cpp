// SPDX-License-Identifier: MIT
// Each sentence is written whole, with ASCII digits in it, and cut into runs
// where digits begin and end: the digits in the numeral face, the rest in the
// main face. So a template reads as the sentence it makes. No sentence begins
// with a number: under the fixed left-to-right paragraph direction a number
// there would stand at the line's left end, after the words.
#include "guide/companion_answers.hpp"

#include "almanac/calendars.hpp"
#include "almanac/prayer_times.hpp"
#include "almanac/road_geometry.hpp"
#include "guide/companion_layout.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

namespace amud {

namespace {

using text::Align;
using text::TextParagraph;
using text::TextRun;

// Composes the companion's Persian answers as text blocks from a typed pillar and a date. The
// blocks method walks the layout's list and hands each name to the private method that fills it.
// Those methods compute from pillar numbers, the almanac and the map tables, format values through
// the small helpers, and pass the wording to sentence, which separates digits from words. The
// object holds just a library reference, so no call depends on an earlier one. A missing pillar or
// date, or an almanac call without a result, gives a blank paragraph, not an error.
constexpr int pillarSpacingMetres = 50;
constexpr int walkingMetresPerHour = 4000;
constexpr std::string_view rightToLeftMark = "\u200F";

struct Style {
    double size;
    text::Rgb color;
    double lineHeightPercent = 118;
};
constexpr Style numberStyle {52, 0xffff66, 100};
constexpr Style bodyStyle {20, 0xffffff};
constexpr Style headStyle {20, 0xffff66};
constexpr Style noteStyle {17, 0xe8e0cc};
constexpr Style messageStyle {23, 0xffffff, 125};
constexpr Style qiblaStyle {18, 0xffffff};

TextRun run(std::string text, std::string_view family, const Style& style)
{
    TextRun r;
    r.text = std::move(text);
    r.family = std::string(family);
    r.size = style.size;
    r.color = style.color;
    r.lineHeightPercent = style.lineHeightPercent;
    return r;
}

// Safe to apply byte by byte to UTF-8: the bytes of a Persian letter all lie above the ASCII
// range, so a cut at a digit cannot split a character.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One paragraph of the sentence, cut into runs at the digits.
TextParagraph sentence(std::string_view text, const Style& style, Align align = Align::End)
{
    TextParagraph paragraph;
    paragraph.align = align;
    // The last line of a justified paragraph is set to the end side instead of being stretched
    // across the width.
    paragraph.lastLineAlign = align == Align::Justify ? Align::End : align;
    std::size_t start = 0;
    while (start < text.size()) {
        const bool digits = isDigit(text[start]);
        std::size_t end = start;
        // Extends the run while the kind of character stays the same: "36/2" becomes the three
        // runs "36", "/" and "2", the middle one in the main face.
        while (end < text.size() && isDigit(text[end]) == digits)
            ++end;
        paragraph.runs.push_back(run(std::string(text.substr(start, end - start)),
                                     digits ? text::kNumeralFamily : text::kMainFamily, style));
        start = end;
    }
    // Empty text skips the loop, so an empty run is added here; a paragraph thus has at least one
    // run carrying a face, size and colour.
    if (paragraph.runs.empty())
        paragraph.runs.push_back(run("", text::kMainFamily, style));
    return paragraph;
}

std::string number(long long value) { return std::to_string(value); }

// "05:33": cut into two numeral runs about a colon of the main face.
std::string clock(int minutes) { return almanac::clockTime(minutes); }

std::string lengthOnRoad(int metres)
{
    // The limit is exclusive: 950 reads as metres, while 1000 goes through kilometres and reads
    // "1/0".
    if (metres < 1000)
        return number(metres) + " متر";
    return kilometres(metres) + " کیلومتر";
}

constexpr std::array<std::string_view, 12> solarMonths {
    "فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور", "مهر", "آبان", "آذر", "دی", "بهمن", "اسفند",
};
constexpr std::array<std::string_view, 12> lunarMonths {
    "محرم",   "صفر",     "ربیع\u200Cالاول", "ربیع\u200Cالثانی", "جمادی\u200Cالاول", "جمادی\u200Cالثانی",
    "رجب",    "شعبان",   "رمضان",          "شوال",             "ذی\u200Cالقعده",   "ذی\u200Cالحجه",
};

// Months count from 1 and the arrays from 0, hence the subtraction; the month must be within 1 to
// 12, as the index is not checked.
std::string dayOf(const almanac::CalendarDate& date, const std::array<std::string_view, 12>& months)
{
    return number(date.day) + " " + std::string(months[std::size_t(date.month - 1)]) + " " + number(date.year);
}

// The word for a plain pillar mark of each category: what the map's own caption
// buttons call the category, in the singular.
std::string_view markHeading(const MapCategory& category)
{
    return category.chooserLabel == "s3" ? "مرکز درمانی" : "";
}

const MapCategory* categoryOf(const MapPoint& point)
{
    for (const MapCategory& category : mapCategories()) {
        for (const MapPoint& candidate : category.selector->points) {
            // Compares addresses, not contents, so the point must be a reference into the table
            // itself. A copy would match no category, and headingOf would return an empty heading
            // for it.
            if (&candidate == &point)
                return &category;
        }
    }
    return nullptr;
}

}  // namespace

std::string kilometres(int metres)
{
    // Adding half of 100 before the integer division rounds to the nearest tenth: 36150 gives 362,
    // read as "36/2", and 36149 gives 361. Working in whole tenths also carries properly, so 9960
    // becomes "10/0". Holds for lengths of zero or more.
    const int tenths = (metres + 50) / 100;
    return number(tenths / 10) + "/" + number(tenths % 10);
}

std::string walkingTime(int metres)
{
    // Rounds the total before splitting it, so the minutes part cannot come out as 60. For 36300
    // metres the quotient is 544.5, which rounds to 545: 9 hours and 5 minutes.
    const int minutes = int(std::lround(metres * 60.0 / walkingMetresPerHour));
    const int hours = minutes / 60, rest = minutes % 60;
    if (hours == 0)
        return number(rest) + " دقیقه";
    if (rest == 0)
        return number(hours) + " ساعت";
    return number(hours) + " ساعت و " + number(rest) + " دقیقه";
}

std::string qiblaWords(double turn)
{
    // The size of the turn picks one of five directions and its sign picks the hand. The limits
    // lie midway between 0, 45, 90, 135 and 180 degrees, and a turn exactly on a limit takes the
    // direction nearer the front. A turn of -100 has size 100, so it reads as plainly to the left.
    // Straight ahead and straight behind name no hand, so the sign does not matter there.
    const double side = std::abs(turn);
    const std::string hand = turn > 0 ? "راست" : "چپ";
    if (side <= 22.5)
        return "روبه\u200Cروی شما";
    if (side <= 67.5)
        return "جلو و سمت " + hand + " شما";
    if (side <= 112.5)
        return "سمت " + hand + " شما";
    if (side <= 157.5)
        return "پشت سر و سمت " + hand + " شما";
    return "پشت سر شما";
}

double qiblaTurnDegrees(int pillar)
{
    const double turn = almanac::qiblaBearingDegrees(almanac::pillarPosition(pillar)) - almanac::roadHeadingDegrees();
    // The plain difference of two bearings can pass half a circle; remainder brings it into -180
    // to 180, as qiblaWords expects. A bearing of 10 against a heading of 350 gives -340, which
    // becomes 20, a slight right turn.
    return std::remainder(turn, 360.0);
}

std::vector<NearestPoint> nearestPoints(int pillar)
{
    std::vector<NearestPoint> found;
    for (const MapCategory& category : mapCategories()) {
        const MapPoint* ahead = nullptr;
        const MapPoint* behind = nullptr;
        for (const MapPoint& point : category.selector->points) {
            // A point at the pillar itself counts as ahead, with distance 0. The strict comparison
            // keeps the first listed of two points sharing a pillar.
            if (point.pillar >= pillar && (!ahead || point.pillar < ahead->pillar))
                ahead = &point;
            if (point.pillar < pillar && (!behind || point.pillar > behind->pillar))
                behind = &point;
        }
        // Ahead wins even when a point behind is closer, since the walker is moving on: at pillar
        // 100, with points at 98 and 300, the answer is 300, 10000 metres on.
        const MapPoint* nearest = ahead ? ahead : behind;
        // A category without points adds no entry, so the result can be shorter than the category
        // table.
        if (nearest)
            found.push_back({&category, nearest, std::abs(nearest->pillar - pillar) * pillarSpacingMetres, !ahead});
    }
    return found;
}

std::vector<TextParagraph> CompanionAnswers::nothing()
{
    return {sentence("", bodyStyle)};
}

std::string CompanionAnswers::headingOf(const MapPoint& point) const
{
    if (point.kind == MapPointKind::PillarMark) {
        const MapCategory* category = categoryOf(point);
        return category ? std::string(markHeading(*category)) : std::string();
    }
    const std::string name(point.captionClass);
    if (!library_.hasBlock(name))
        return {};
    std::string heading;
    // Digits sit in runs of their own, so the runs are joined to recover the whole heading. The
    // caption block must have at least one paragraph.
    for (const TextRun& r : library_.block(name).paragraphs.front().runs)
        heading += r.text;
    return heading;
}

std::vector<text::TextBlock> CompanionAnswers::blocks(const PillarEntry& typed,
                                                      std::optional<almanac::CivilDate> today) const
{
    const auto at = typed.pillar();
    std::vector<text::TextBlock> out;
    for (const auto& [name, box] : companion_layout::blocks) {
        text::TextBlock block;
        block.name = std::string(name);
        block.width = box.width;
        block.height = box.height;
        // The order of these tests matters. The typed number and the message must work without a
        // valid pillar, so they come before the check on it; the branches after that check
        // dereference the pillar freely.
        if (name == "companion_pillar")
            block.paragraphs = pillar(typed);
        else if (name == "companion_message")
            block.paragraphs = message(typed);
        else if (!at)
            block.paragraphs = CompanionAnswers::nothing();
        else if (name == "companion_distance")
            block.paragraphs = distance(*at);
        else if (name == "companion_ahead")
            block.paragraphs = ahead(*at);
        else if (name == "companion_times")
            block.paragraphs = today ? times(*at, *today) : CompanionAnswers::nothing();
        else if (name == "companion_date")
            block.paragraphs = today ? date(*today) : CompanionAnswers::nothing();
        else if (name == "companion_qibla")
            block.paragraphs = qibla(*at);
        out.push_back(std::move(block));
    }
    return out;
}

std::vector<TextParagraph> CompanionAnswers::pillar(const PillarEntry& typed) const
{
    return {sentence(typed.digits(), numberStyle, Align::Center)};
}

std::vector<TextParagraph> CompanionAnswers::message(const PillarEntry& typed) const
{
    // Three cases: nothing typed asks for a number, a number outside the road names the valid
    // range, and a valid pillar leaves the message blank, because the distance answer takes the
    // same place on the stage.
    if (typed.isEmpty())
        return {sentence("شمارهٔ عمود کنار جاده را بزنید؛ عمودهای درون نجف شمارهٔ جدا دارند", messageStyle, Align::Center)};
    if (!typed.pillar())
        return {sentence("عمود شمارهٔ " + typed.digits() + " در این جاده نیست؛ عمودها از " + number(almanac::firstPillar)
                             + " تا " + number(almanac::lastPillar) + " شماره دارند",
                         messageStyle, Align::Center)};
    return CompanionAnswers::nothing();
}

std::vector<TextParagraph> CompanionAnswers::distance(int at) const
{
    // Lengths follow from counting the gaps between pillars. At pillar 727 there are 726 gaps
    // behind, 36300 metres, and 725 to go, 36250 metres.
    const int come = (at - almanac::firstPillar) * pillarSpacingMetres;
    const int left = (almanac::lastPillar - at) * pillarSpacingMetres;
    std::vector<TextParagraph> lines;
    if (at == almanac::firstPillar)
        lines.push_back(sentence("این نخستین عمود است، در خروجی نجف", headStyle));
    else
        lines.push_back(sentence("از عمود " + number(almanac::firstPillar) + " در خروجی نجف تا اینجا: " + kilometres(come)
                                     + " کیلومتر",
                                 bodyStyle));
    // At the last pillar the remaining distance and walking time would both be zero, so the answer
    // ends with this line.
    if (at == almanac::lastPillar) {
        lines.push_back(sentence("این آخرین عمود است، در کربلا", headStyle));
        return lines;
    }
    lines.push_back(sentence("تا عمود " + number(almanac::lastPillar) + " در کربلا: " + kilometres(left)
                                 + " کیلومتر، " + number(almanac::lastPillar - at) + " عمود دیگر",
                             bodyStyle));
    // The speed shown comes from the constant that walkingTime uses, so the two agree; the integer
    // division shows it exactly only for whole kilometres per hour.
    lines.push_back(sentence("پیاده تا آنجا با " + number(walkingMetresPerHour / 1000) + " کیلومتر در ساعت و بدون استراحت: "
                                 + walkingTime(left),
                             bodyStyle));
    return lines;
}

std::vector<TextParagraph> CompanionAnswers::ahead(int at) const
{
    std::vector<TextParagraph> lines;
    for (const NearestPoint& nearest : nearestPoints(at)) {
        std::string where;
        // Tested first, so a point at this very pillar reads as "here" and not as zero metres
        // ahead.
        if (nearest.metres == 0)
            where = "همین\u200Cجا";
        else if (nearest.behind)
            where = lengthOnRoad(nearest.metres) + " پشت سر؛ جلوتر نیست";
        else
            where = lengthOnRoad(nearest.metres) + " جلوتر";
        lines.push_back(sentence(headingOf(*nearest.point) + "، عمود " + number(nearest.point->pillar) + ": " + where,
                                 bodyStyle));
    }
    return lines;
}

std::vector<TextParagraph> CompanionAnswers::times(int at, almanac::CivilDate today) const
{
    const auto found = almanac::prayerTimes(today, almanac::pillarPosition(at));
    // The almanac may have no times for this day and place; the block is then left blank, heading
    // included.
    if (!found)
        return CompanionAnswers::nothing();
    const almanac::PrayerTimes& t = *found;
    const std::string gap = "   ";
    return {
        sentence("اوقات شرعی امروز در این عمود، به وقت عراق", headStyle, Align::Center),
        sentence("اذان صبح " + clock(t.dawn) + gap + "طلوع آفتاب " + clock(t.sunrise), bodyStyle, Align::Center),
        sentence("اذان ظهر " + clock(t.noon) + gap + "غروب آفتاب " + clock(t.sunset), bodyStyle, Align::Center),
        sentence("اذان مغرب " + clock(t.evening) + gap + "نیمه\u200Cشب شرعی " + clock(t.midnight), bodyStyle,
                 Align::Center),
    };
}

std::vector<TextParagraph> CompanionAnswers::date(almanac::CivilDate today) const
{
    const auto solar = almanac::IcuCalendar::open(almanac::CalendarKind::IranianSolar);
    const auto lunar = almanac::IcuCalendar::open(almanac::CalendarKind::LunarHijri);
    if (!solar || !lunar)
        return CompanionAnswers::nothing();
    const auto solarDay = solar->dateOf(today);
    const auto lunarDay = lunar->dateOf(today);
    const auto countdown = almanac::arbaeenCountdown(*lunar, today);
    // The answer is all or nothing: if either date or the countdown is missing, no partial line is
    // shown.
    if (!solarDay || !lunarDay || !countdown)
        return CompanionAnswers::nothing();
    std::string arbaeen;
    // A distance of one day has its own wording, tomorrow or yesterday, in place of a count; the
    // day itself is a separate case.
    switch (countdown->side) {
    case almanac::ArbaeenCountdown::Side::Ahead:
        arbaeen = countdown->days == 1
            ? "فردا اربعین است، " + number(almanac::arbaeenDay) + " صفر"
            : "تا اربعین، " + number(almanac::arbaeenDay) + " صفر، " + number(countdown->days) + " روز مانده است";
        break;
    case almanac::ArbaeenCountdown::Side::Today:
        arbaeen = "امروز اربعین است، " + number(almanac::arbaeenDay) + " صفر";
        break;
    case almanac::ArbaeenCountdown::Side::Since:
        arbaeen = countdown->days == 1
            ? "دیروز اربعین بود، " + number(almanac::arbaeenDay) + " صفر"
            : "از اربعین " + number(countdown->days) + " روز گذشته است";
        break;
    }
    return {
        sentence("امروز " + dayOf(*solarDay, solarMonths) + "، " + dayOf(*lunarDay, lunarMonths) + " قمری", headStyle,
                 Align::Center),
        sentence(arbaeen, bodyStyle, Align::Center),
        sentence("آغاز ماه قمری به رؤیت هلال است؛ این تاریخ و اربعین ممکن است یک روز جابه\u200Cجا شوند."
                     + std::string(rightToLeftMark),
                 noteStyle, Align::Center),
    };
}

std::vector<TextParagraph> CompanionAnswers::qibla(int at) const
{
    const double bearing = almanac::qiblaBearingDegrees(almanac::pillarPosition(at));
    // Rounding can reach a full circle: 359.6 becomes 360, which the modulo turns into 0, due
    // north.
    const long degrees = std::lround(bearing) % 360;
    // The second sentence joins the verb ending straight onto the last word from qiblaWords, so
    // each phrase there has to end in the same word.
    return {
        sentence("قبله: " + number(degrees) + " درجه از شمال", headStyle),
        sentence("رو به کربلا، قبله " + qiblaWords(qiblaTurnDegrees(at)) + "ست", qiblaStyle),
    };
}

}  // namespace amud
