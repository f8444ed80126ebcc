// SPDX-License-Identifier: MIT
// The prayer's seven text parts: their style, their letters against the printed
// edition, word for word and in reading order, the end of each part at the end of a
// phrase, the vowel signs, and each recitation page showing its own part.
#include "audio/recitation.hpp"
#include "app/text_node.hpp"
#include "tests/menus/sim_session.hpp"
#include "tests/text/stored_content.hpp"
#include "text/text_content.hpp"
#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace amud {
namespace {

using text::TextBlock;
using text::appendUtf8;
using text::decodeUtf8;
using testing::storedContent;

// The vowel signs, shadda and sukun (U+064B–U+0652) and the dagger alef.
bool isMark(char32_t cp) { return (cp >= 0x064B && cp <= 0x0652) || cp == 0x0670; }
bool isLetter(char32_t cp) { return cp >= 0x0621 && cp <= 0x064A; }

struct Word {
    std::vector<char32_t> characters;   // letters and marks
    bool endsPhrase = false;            // a comma follows it
};

std::vector<Word> wordsOf(std::string_view text)
{
    std::vector<Word> words;
    bool inWord = false;
    for (char32_t cp : decodeUtf8(text)) {
        if (cp == U' ' || cp == U'\n') {
            inWord = false;
        } else if (cp == 0x060C) {
            if (!words.empty()) words.back().endsPhrase = true;
            inWord = false;
        } else {
            if (!inWord) words.emplace_back();
            words.back().characters.push_back(cp);
            inWord = true;
        }
    }
    return words;
}

std::string lettersOf(const Word& word)
{
    std::string out;
    for (char32_t cp : word.characters)
        if (!isMark(cp)) appendUtf8(out, cp);
    return out;
}

std::string spelled(const Word& word)
{
    std::string out;
    for (char32_t cp : word.characters) appendUtf8(out, cp);
    return out;
}

std::vector<Word> editionWords()
{
    std::ifstream in(AMUD_PRAYER_LETTERS);
    std::string line, text;
    while (std::getline(in, line))
        if (!line.starts_with("#")) text += line + "\n";
    return wordsOf(text);
}

const std::string& runText(const TextBlock& block) { return block.paragraphs.at(0).runs.at(0).text; }

TEST(RecitationText, EveryPartIsOneParagraphInThePrayersStyle)
{
    for (const auto& segment : recitationSegments()) {
        SCOPED_TRACE(segment.textPart);
        const TextBlock* block = storedContent().find(segment.textPart);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->width, 426.1);
        EXPECT_EQ(block->height, 564.1);
        EXPECT_EQ(block->lineFlow, text::LineFlow::Horizontal);
        ASSERT_EQ(block->paragraphs.size(), 1u);
        const auto& paragraph = block->paragraphs[0];
        EXPECT_EQ(paragraph.align, text::Align::Justify);
        EXPECT_EQ(paragraph.lastLineAlign, text::Align::End);
        ASSERT_EQ(paragraph.runs.size(), 1u);
        const auto& run = paragraph.runs[0];
        EXPECT_EQ(run.family, text::kMainFamily);
        EXPECT_EQ(run.size, 54);
        EXPECT_EQ(run.color, 0x000000u);
        EXPECT_EQ(run.trackingPercent, -1.9);
        EXPECT_EQ(run.lineHeightPercent, 115.897436);
        EXPECT_EQ(run.opacity, 1);
        EXPECT_FALSE(run.highlight.has_value());
    }
}

// Read in page order, the parts are the edition's text word for word: without their
// vowel signs the same letters, nothing left out, nothing added, nothing repeated
// where one part takes up from the one before; and each part ends where the edition
// ends a phrase.
TEST(RecitationText, ThePartsInPageOrderAreThePrayerWordForWord)
{
    const auto edition = editionWords();
    ASSERT_GT(edition.size(), 250u) << "the letters of the prayer are read from " << AMUD_PRAYER_LETTERS;
    std::size_t at = 0;
    for (const auto& segment : recitationSegments()) {
        SCOPED_TRACE(segment.textPart);
        const TextBlock* block = storedContent().find(segment.textPart);
        ASSERT_NE(block, nullptr);
        const auto words = wordsOf(runText(*block));
        ASSERT_FALSE(words.empty());
        for (std::size_t i = 0; i < words.size(); ++i, ++at) {
            ASSERT_LT(at, edition.size()) << "the parts run on past the prayer's end";
            ASSERT_EQ(lettersOf(words[i]), lettersOf(edition[at]))
                << "word " << i + 1 << " of the part, " << at + 1 << " of the prayer: " << spelled(words[i]);
            if (i + 1 < words.size()) {
                EXPECT_EQ(words[i].endsPhrase, edition[at].endsPhrase)
                    << "the comma after word " << i + 1 << ", " << spelled(words[i]);
            }
        }
        const bool last = segment.page == recitationSegments().back().page;
        EXPECT_TRUE(last || edition[at - 1].endsPhrase) << "the part ends inside a phrase, after " << spelled(words.back());
    }
    EXPECT_EQ(at, edition.size()) << "the parts stop before the prayer's end";
}

// Fully vowelled: the last letter of every word carries its ending, or, for a word
// that ends in a long ى, ي or و, the letter before it does. A word that ends in a long
// alef shows its vowel in the alef (a fatha before a long alef is not written: يا,
// الدُّنْيا). A part's two ends hold no mark, which a left-to-right paragraph would
// set at the wrong end of the line.
TEST(RecitationText, EveryWordIsVowelledAndNoPartBeginsOrEndsWithAMark)
{
    for (const auto& segment : recitationSegments()) {
        SCOPED_TRACE(segment.textPart);
        const TextBlock* block = storedContent().find(segment.textPart);
        ASSERT_NE(block, nullptr);
        const auto characters = decodeUtf8(runText(*block));
        ASSERT_FALSE(characters.empty());
        EXPECT_TRUE(isLetter(characters.front()) || characters.front() == 0x0622);
        EXPECT_TRUE(isLetter(characters.back()) || isMark(characters.back()));
        for (char32_t cp : characters)
            EXPECT_TRUE(isLetter(cp) || isMark(cp) || cp == U' ' || cp == 0x060C) << "U+" << std::hex << unsigned(cp);

        for (const Word& word : wordsOf(runText(*block))) {
            const auto& c = word.characters;
            std::vector<bool> marked(c.size(), false);
            std::vector<char32_t> letters;
            for (char32_t cp : c) {
                if (isMark(cp) && !letters.empty()) marked[letters.size() - 1] = true;
                else if (!isMark(cp)) letters.push_back(cp);
            }
            const std::size_t n = letters.size();
            ASSERT_GT(n, 0u);
            if (n > 1 && letters[n - 1] == U'ا')
                continue;
            const bool longEnding = n > 1 && (letters[n - 1] == U'ى' || letters[n - 1] == U'ي' || letters[n - 1] == U'و');
            EXPECT_TRUE(marked[n - 1] || (longEnding && marked[n - 2])) << "no ending on " << spelled(word);
        }
    }
}

// Every letter inside a word is vowelled too, not only its last: a letter goes without
// a sign only where the text's orthography leaves it bare. That is an alef or an alef
// maqsura; a long و after a damma or a long ي after a kasra; the letter before a long
// alef (its fatha is not written: السَّلامُ, سَيِّداً); the article's lam before a letter
// doubled by its shadda (الشَّهِيدِ); and the two lams of the name of God, written
// اللهِ. So a word typed, or pasted in, without its inner vowels fails here.
std::vector<std::size_t> unvowelledLetters(const Word& word)
{
    struct Letter {
        char32_t cp;
        bool marked = false;
        bool fatha = false, damma = false, kasra = false, shadda = false;
    };
    std::vector<Letter> letters;
    for (char32_t cp : word.characters) {
        if (!isMark(cp)) {
            letters.push_back({ cp });
        } else if (!letters.empty()) {
            Letter& l = letters.back();
            l.marked = true;
            l.fatha |= cp == 0x064E;
            l.damma |= cp == 0x064F;
            l.kasra |= cp == 0x0650;
            l.shadda |= cp == 0x0651;
        }
    }
    std::u32string bare;
    for (const Letter& l : letters) bare += l.cp;
    // The name of God, on its own or after a one-letter prefix: its two lams.
    std::size_t godAt = std::u32string::npos;
    for (std::size_t prefix : { std::size_t { 0 }, std::size_t { 1 } }) {
        const std::u32string rest = bare.substr(std::min(prefix, bare.size()));
        if ((prefix == 0 || std::u32string(U"وفبل").find(bare[0]) != std::u32string::npos)
            && (rest == U"الله" || rest == U"اللهم"))
            godAt = prefix;
    }
    std::vector<std::size_t> unvowelled;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& l = letters[i];
        if (l.marked || l.cp == U'ا' || l.cp == U'ى' || l.cp == U'آ') continue;
        const Letter* before = i > 0 ? &letters[i - 1] : nullptr;
        const Letter* after = i + 1 < letters.size() ? &letters[i + 1] : nullptr;
        if (l.cp == U'و' && before && before->damma) continue;
        if (l.cp == U'ي' && before && before->kasra) continue;
        if (after && (after->cp == U'ا' || after->cp == U'ى')) continue;
        if (l.cp == U'ل' && before && before->cp == U'ا' && after && after->shadda) continue;
        if (godAt != std::u32string::npos && (i == godAt + 1 || i == godAt + 2)) continue;
        unvowelled.push_back(i);
    }
    return unvowelled;
}

TEST(RecitationText, EveryLetterOfEveryWordIsVowelled)
{
    // The rule itself, on words with and without their vowels.
    const auto check = [](std::string_view w) { return unvowelledLetters(wordsOf(w).at(0)); };
    EXPECT_TRUE(check("وَحَبِيبِهِ").empty());
    EXPECT_TRUE(check("السَّلامُ").empty());
    EXPECT_TRUE(check("فَلَعَنَ").empty());
    EXPECT_TRUE(check("اللهُ").empty());
    EXPECT_EQ(check("وَحَبيبِهِ"), (std::vector<std::size_t> { 2, 3 }));   // no kasra before the long ي
    EXPECT_EQ(check("الحُسَيْنِ"), (std::vector<std::size_t> { 1 }));      // the article's lam without its sukun
    EXPECT_EQ(check("مَظلُومِ"), (std::vector<std::size_t> { 1 }));
    EXPECT_EQ(check("حبيبه").size(), 5u);

    for (const auto& segment : recitationSegments()) {
        SCOPED_TRACE(segment.textPart);
        const TextBlock* block = storedContent().find(segment.textPart);
        ASSERT_NE(block, nullptr);
        for (const Word& word : wordsOf(runText(*block))) {
            const auto unvowelled = unvowelledLetters(word);
            EXPECT_TRUE(unvowelled.empty())
                << spelled(word) << ": letter " << (unvowelled.empty() ? 0 : unvowelled[0] + 1) << " has no vowel";
        }
    }
}

TEST(RecitationText, EachPageShowsItsOwnPartOfThePrayer)
{
    testing::SimSession sim;
    sim.show("zi");
    for (const auto& segment : recitationSegments()) {
        SCOPED_TRACE(segment.textPart);
        ASSERT_EQ(sim.pages().currentPage(), segment.page);
        const auto* part = sim.pages().child(segment.textPart);
        ASSERT_NE(part, nullptr);
        std::vector<std::string> blocks;
        for (const auto& child : part->children()) {
            if (const TextNode* node = child->asText()) {
                blocks.push_back(node->blockName());
                EXPECT_TRUE(node->hasFaces());
                EXPECT_TRUE(node->isVisible());
            }
        }
        EXPECT_EQ(blocks, std::vector<std::string> { std::string(segment.textPart) });
        sim("swipe -1");
    }
}

}  // namespace
}  // namespace amud
