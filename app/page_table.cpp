// SPDX-License-Identifier: MIT
// The page table and the label table. Sections are the runs of pages between
// redirect pages; a step off either end of a section lands on a redirect page,
// which silences and sends the user on at once.
#include "app/page_action.hpp"

#include <array>
#include <cassert>

namespace amud {

namespace {

using K = PageActionKind;

constexpr PageAction hold {K::Hold};
constexpr PageAction wireRows {K::WireRows};
constexpr PageAction toMain {K::Redirect, "main"};

constexpr PageAction openPart(SoundSlot slot) { return {K::OpenPart, {}, slot}; }
constexpr PageAction segment(int offsetMs) { return {K::PlaySegment, {}, SoundSlot::Song8, offsetMs}; }

constexpr std::array<PageAction, pageCount + 1> makeTable()
{
    std::array<PageAction, pageCount + 1> t {};
    for (auto& a : t)
        a = hold;
    t[1] = {K::Startup};
    t[3] = toMain;
    // Lecture collection: three parts on pages 5-6, 7-9 and 10-11.
    t[5] = openPart(SoundSlot::Song);
    t[6] = wireRows;
    t[7] = openPart(SoundSlot::Song1);
    t[8] = wireRows;
    t[9] = wireRows;
    t[10] = openPart(SoundSlot::Song3);
    t[11] = wireRows;
    t[12] = toMain;
    // Eulogy collection: three parts on pages 13-14, 15-16 and 17-18.
    t[13] = openPart(SoundSlot::Song5);
    t[14] = wireRows;
    t[15] = openPart(SoundSlot::Song6);
    t[16] = wireRows;
    t[17] = openPart(SoundSlot::Song7);
    t[18] = wireRows;
    t[19] = toMain;
    t[21] = {K::Redirect, "n1"};
    t[72] = {K::Redirect, "fehn1"};
    // The recitation: page 73 creates the recording, 74-79 seek into it.
    t[73] = {K::StartRecitation, {}, SoundSlot::Song8, 1};
    t[74] = segment(76000);
    t[75] = segment(137000);
    t[76] = segment(194000);
    t[77] = segment(257000);
    t[78] = segment(308000);
    t[79] = segment(372000);
    t[80] = toMain;
    t[82] = toMain;
    t[84] = toMain;
    t[86] = toMain;
    return t;
}

constexpr auto table = makeTable();

constexpr std::array<PageLabel, 25> labels = {{
    {"demo1", 2},  {"main", 4},  {"sa1", 5},   {"sa2", 7},   {"sa4", 10},  {"sa11", 13}, {"sa22", 15},
    {"sa33", 17},  {"fehn", 20}, {"fehn1", 20}, {"n1", 22},  {"n2", 35},   {"n3", 44},   {"n4", 52},
    {"n5", 71},    {"zi", 73},   {"m1", 74},   {"m2", 75},   {"m3", 76},   {"m4", 77},   {"m5", 78},
    {"m6", 79},    {"nagh", 81}, {"dar", 83},  {"rah", 85},
}};

}  // namespace

bool PageAction::silences() const
{
    return kind == K::Redirect || kind == K::OpenPart || kind == K::StartRecitation || kind == K::PlaySegment;
}

const PageAction& pageAction(int page)
{
    assert(page >= 1 && page <= pageCount);
    return table[static_cast<std::size_t>(page)];
}

std::span<const PageLabel> pageLabels()
{
    return labels;
}

}  // namespace amud
