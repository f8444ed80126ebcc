// SPDX-License-Identifier: MIT
// The 67 rows as data, in page and row order, so a page's rows are one
// contiguous run of the table.
#include "audio/seek_table.hpp"

#include <algorithm>
#include <array>

namespace amud {

namespace {

// Offsets are whole seconds, except the first track of each eulogy part,
// which starts at 1 ms: a start is never made at 0.
constexpr std::array<TrackRow, 67> rows = {{
    {5, 1, "q1", "button_1", SoundSlot::Song, 31000},
    {5, 2, "q2", "button_2", SoundSlot::Song, 470000},
    {5, 3, "q3", "button_3", SoundSlot::Song, 662000},
    {5, 4, "q4", "button_4", SoundSlot::Song, 836000},
    {5, 5, "q5", "button_5", SoundSlot::Song, 1177000},
    {5, 6, "q6", "button_6", SoundSlot::Song, 1525000},
    {6, 1, "q7", "button_7", SoundSlot::Song, 1759000},
    {6, 2, "q8", "button_8", SoundSlot::Song, 2040000},
    {6, 3, "q9", "button_9", SoundSlot::Song, 2126000},
    {6, 4, "q10", "button_10", SoundSlot::Song, 2266000},
    {6, 5, "q11", "button_11", SoundSlot::Song, 2489000},
    {6, 6, "q12", "button_12", SoundSlot::Song, 2992000},
    {7, 1, "w1", "button_13", SoundSlot::Song1, 22000},
    {7, 2, "w2", "button_14", SoundSlot::Song1, 270000},
    {7, 3, "w3", "button_15", SoundSlot::Song1, 640000},
    {7, 4, "w4", "button_16", SoundSlot::Song1, 1110000},
    {7, 5, "w5", "button_17", SoundSlot::Song1, 1329000},
    {7, 6, "w6", "button_18", SoundSlot::Song1, 1517000},
    {8, 1, "w7", "button_19", SoundSlot::Song1, 1749000},
    {8, 2, "w8", "button_20", SoundSlot::Song1, 2094000},
    {8, 3, "w9", "button_21", SoundSlot::Song1, 2237000},
    {8, 4, "w10", "button_22", SoundSlot::Song1, 2355000},
    {8, 5, "w11", "button_23", SoundSlot::Song1, 2705000},
    {8, 6, "w12", "button_24", SoundSlot::Song1, 2992000},
    {9, 1, "w13", "button_25", SoundSlot::Song1, 3225000},
    {9, 2, "w14", "button_26", SoundSlot::Song1, 3552000},
    {10, 1, "r1", "button_50", SoundSlot::Song3, 2000},
    {10, 2, "r2", "button_51", SoundSlot::Song3, 349000},
    {10, 3, "r3", "button_52", SoundSlot::Song3, 559000},
    {10, 4, "r4", "button_53", SoundSlot::Song3, 658000},
    {10, 5, "r5", "button_54", SoundSlot::Song3, 833000},
    {10, 6, "r6", "button_55", SoundSlot::Song3, 1040000},
    {11, 1, "r7", "button_56", SoundSlot::Song3, 1360000},
    {11, 2, "r8", "button_57", SoundSlot::Song3, 1691000},
    {11, 3, "r9", "button_58", SoundSlot::Song3, 2211000},
    {11, 4, "r10", "button_59", SoundSlot::Song3, 2470000},
    {11, 5, "r11", "button_60", SoundSlot::Song3, 2780000},
    {11, 6, "r12", "button_61", SoundSlot::Song3, 3149000},
    {13, 1, "y1", "button_89", SoundSlot::Song5, 1},
    {13, 2, "y2", "button_90", SoundSlot::Song5, 215000},
    {13, 3, "y3", "button_91", SoundSlot::Song5, 365000},
    {13, 4, "y4", "button_92", SoundSlot::Song5, 824000},
    {13, 5, "y5", "button_93", SoundSlot::Song5, 1002000},
    {13, 6, "y6", "button_94", SoundSlot::Song5, 1251000},
    {14, 1, "y7", "button_84", SoundSlot::Song5, 1805000},
    {14, 2, "y8", "button_85", SoundSlot::Song5, 2059000},
    {14, 3, "y9", "button_86", SoundSlot::Song5, 2526000},
    {14, 4, "y10", "button_87", SoundSlot::Song5, 2926000},
    {14, 5, "y11", "button_88", SoundSlot::Song5, 3068000},
    {15, 1, "u1", "button_78", SoundSlot::Song6, 1},
    {15, 2, "u2", "button_79", SoundSlot::Song6, 278000},
    {15, 3, "u3", "button_80", SoundSlot::Song6, 498000},
    {15, 4, "u4", "button_81", SoundSlot::Song6, 903000},
    {15, 5, "u5", "button_82", SoundSlot::Song6, 1194000},
    {15, 6, "u6", "button_83", SoundSlot::Song6, 1598000},
    {16, 1, "u7", "button_73", SoundSlot::Song6, 2003000},
    {16, 2, "u8", "button_74", SoundSlot::Song6, 2225000},
    {16, 3, "u9", "button_75", SoundSlot::Song6, 2500000},
    {16, 4, "u10", "button_76", SoundSlot::Song6, 2877000},
    {16, 5, "u11", "button_77", SoundSlot::Song6, 3269000},
    {17, 1, "i1", "button_67", SoundSlot::Song7, 1},
    {17, 2, "i2", "button_68", SoundSlot::Song7, 281000},
    {17, 3, "i3", "button_69", SoundSlot::Song7, 658000},
    {17, 4, "i4", "button_70", SoundSlot::Song7, 1242000},
    {17, 5, "i5", "button_71", SoundSlot::Song7, 1332000},
    {17, 6, "i6", "button_72", SoundSlot::Song7, 1853000},
    {18, 1, "i7", "button_64", SoundSlot::Song7, 2249000},
}};

}  // namespace

// The span looks straight into the constexpr array, which lasts for the whole run, as do the
// string literals behind its string views. Callers rely on this: the play handlers wired in
// audio/track_rows.cpp capture a row by reference and read its slot and offset at a later press.
// Handing out copies or a temporary container instead would leave those references dangling.
std::span<const TrackRow> seekTable()
{
    return rows;
}

// Only the first unbroken run of the page's rows is returned. A row added away from its page's run
// would still be listed by seekTable(), so its buttons would be placed, but it would be missing
// here and those buttons would never be wired. For page 9 the run is indices 24 and 25 (w13 and
// w14), ended by r1 of page 10 at index 26.
std::span<const TrackRow> rowsOfPage(int page)
{
    // A page without rows, such as 12, leaves first at rows.end().
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const TrackRow& r) { return r.page == page; });
    // The search has to start at first: from rows.begin() it would stop at index 0 for every page
    // but 5. It also needs no special case at the end of the table: page 18 has the last row, so
    // last becomes rows.end(), and when first is already there the range is empty and last equals
    // first.
    const auto last = std::find_if(first, rows.end(), [&](const TrackRow& r) { return r.page != page; });
    // The range is half-open, so equal iterators make an empty span and a caller's loop simply
    // does nothing.
    return {first, last};
}

}  // namespace amud
