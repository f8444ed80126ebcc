// SPDX-License-Identifier: MIT
// amud-content-check --json: the dump of a small fixture, read back with a small JSON
// reader, carries each block's record, its placement as the app's holders register
// it, its laid-out lines (one that does not fit marked as not shown), strings escaped
// so that they read back exactly, and the faces with their size adjustment; the exit
// status is the check's.
#include "tools/content_check/run.hpp"

#include "text/faces.hpp"
#include "text/text_block.hpp"
#include "text/text_content.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace amud {
namespace {

// Just enough JSON to read the dump: it fails the test on anything malformed.
struct Json;
using JsonArray = std::vector<Json>;
using JsonObject = std::map<std::string, Json>;
// One value of any JSON kind. Arrays and objects are held through shared pointers because the type
// is still incomplete inside its own definition, so copying a Json shares its children. A default
// value is null, the first alternative. Asking for the wrong kind makes std::get throw, which
// fails the test that asked.
struct Json {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>, std::shared_ptr<JsonObject>> value;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    double number() const { return std::get<double>(value); }
    const std::string& string() const { return std::get<std::string>(value); }
    bool boolean() const { return std::get<bool>(value); }
    const JsonArray& array() const { return *std::get<std::shared_ptr<JsonArray>>(value); }
    const JsonObject& object() const { return *std::get<std::shared_ptr<JsonObject>>(value); }
    // Throws on a missing field and names it, where the map's own operator[] would not work on a
    // const object. The reference points into the object, so it is good only while the document it
    // came from is kept.
    const Json& operator[](const std::string& key) const
    {
        const auto found = object().find(key);
        if (found == object().end())
            throw std::runtime_error("no field " + key);
        return found->second;
    }
};

// A recursive reader in which `at_` is the next unread byte and each function leaves it just past
// what it took. It holds a view, so the text must outlive it. In JsonReader(out.str()).document()
// the temporary string lasts to the end of the full expression, which is long enough, as the
// result owns its strings.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // After the one value, nothing but white space may follow. This makes any stray line printed
    // after the JSON on standard output an error.
    Json document()
    {
        Json value = read();
        space();
        if (at_ != text_.size())
            fail("text after the document");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " at byte " + std::to_string(at_)); }
    void space() { while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_; }
    // Skips white space and then takes `c` only if it is next. On a mismatch just the white space
    // is gone, so the caller can go on to try something else.
    bool take(char c)
    {
        space();
        if (at_ < text_.size() && text_[at_] == c) { ++at_; return true; }
        return false;
    }
    void expect(char c) { if (!take(c)) fail(std::string("expected ") + c); }
    // Does not skip white space, which read() has already done. Near the end of the text the
    // substring is shorter than `w` and so does not match.
    bool word(std::string_view w)
    {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    // The first character decides the kind of value, and whatever is not an object, array, string
    // or one of the three words must be a number. A comma before a closing bracket is refused:
    // after it the loops demand another member, so "[1,]" reaches "unexpected character" at the
    // bracket.
    Json read()
    {
        space();
        if (at_ >= text_.size()) fail("unexpected end");
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            auto object = std::make_shared<JsonObject>();
            // The empty object is handled apart because the loop below reads at least one member
            // before it looks for a comma.
            if (!take('}')) {
                do {
                    space();
                    const std::string key = readString();
                    expect(':');
                    // emplace does not replace an existing key and reports false, so a field
                    // written twice fails here instead of one value quietly hiding the other.
                    if (!object->emplace(key, read()).second) fail("repeated field " + key);
                } while (take(','));
                expect('}');
            }
            return Json { object };
        }
        if (c == '[') {
            ++at_;
            auto array = std::make_shared<JsonArray>();
            if (!take(']')) {
                do array->push_back(read());
                while (take(','));
                expect(']');
            }
            return Json { array };
        }
        if (c == '"') return Json { readString() };
        if (word("null")) return Json { nullptr };
        if (word("true")) return Json { true };
        if (word("false")) return Json { false };
        // Collects the run of characters that can occur in a number and lets stod convert it, so
        // "-3" and "115.897436" both come out as doubles. If nothing was collected, the character
        // cannot start any value.
        const std::size_t start = at_;
        while (at_ < text_.size() && std::string_view("+-.0123456789eE").find(text_[at_]) != std::string_view::npos) ++at_;
        if (start == at_) fail("unexpected character");
        return Json { std::stod(std::string(text_.substr(start, at_ - start))) };
    }

    // `at_` must already be on the opening quote, as white space is not skipped here. The result
    // has its escapes undone and UTF-8 bytes copied as they are.
    std::string readString()
    {
        if (at_ >= text_.size() || text_[at_] != '"') fail("expected a string");
        ++at_;
        std::string out;
        while (true) {
            if (at_ >= text_.size()) fail("unterminated string");
            const char c = text_[at_++];
            if (c == '"') return out;
            // The cast matters where char is signed: the bytes of a Persian letter are 0x80 and
            // above, and would count as negative and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("raw control character in a string");
            if (c != '\\') { out += c; continue; }
            const char e = text_[at_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                const unsigned cp = std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16);
                at_ += 4;
                if (cp >= 0x80) fail("the dump writes non-ASCII as UTF-8");
                out += static_cast<char>(cp);
                break;
            }
            default: fail("bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Throws when the name is missing, so callers can chain field lookups onto the result without
// checking it.
const Json& blockNamed(const Json& dump, const std::string& name)
{
    for (const Json& block : dump["blocks"].array())
        if (block["name"].string() == name) return block;
    throw std::runtime_error("no block " + name);
}

// Fixture blocks under names the app places (a page's track title, a tab's caption,
// a recitation part), one no holder places, and text that needs escaping.
constexpr const char* fixture = R"(style title family="Adobe Arabic" size=30 color=#ffffff line-height=115.897436
style tab   family="Adobe Arabic" size=45 color=#ffffff line-height=115.897436 tracking=-3
style mark  from title highlight=#990000 highlight-opacity=0.75 opacity=0.97
paragraph-style right align=end

block row.q1.title width=225.8 height=49.05
  paragraph right
    run title "صبر"
    run mark " در \"راه\" \\ "
block Symbol6_42.caption width=62.6 height=153.45 flow=vertical
  paragraph align=end
    run tab "بخش سوم"
block Symbol209_204 width=200 height=80
  paragraph align=justify last=end
    run title "یک دو سه چهار پنج شش هفت هشت نه ده یازده دوازده سیزده چهارده"
block draft_only width=300 height=60
  paragraph align=start
    run title "یادداشت"
  paragraph align=center
    run title "دوم"
)";

// Each test gets its own run of the check over a freshly written fixture. The exit status, the
// error text and the parsed dump are kept for the tests to compare.
class ContentDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time from writing
        // or removing each other's file.
        path_ = std::filesystem::temp_directory_path() / ("amud_dump_fixture_" + std::to_string(::getpid()) + ".blocks");
        std::ofstream(path_) << fixture;
        std::ostringstream out, err;
        // The status is stored and not asserted here, because the fixture has a block whose text
        // is too long for its box and the check is meant to fail on it.
        status_ = runContentCheck({ path_.string() }, ContentOutput::Json, out, err);
        errors_ = err.str();
        dump_ = JsonReader(out.str()).document();
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::filesystem::path path_;
    int status_ = -1;
    std::string errors_;
    Json dump_;
};

TEST_F(ContentDump, EachBlockCarriesItsRecordAndWhereTheAppPlacesIt)
{
    const std::vector<std::string> fields { "name", "holder", "firstFrame", "lastFrame", "states", "stateLayer",
                                            "lineFlow", "width", "height", "visible", "paragraphs" };
    ASSERT_EQ(dump_["blocks"].array().size(), 4u);
    for (const Json& block : dump_["blocks"].array()) {
        SCOPED_TRACE(block["name"].string());
        // An equal count, together with every listed field being present, means the record has
        // exactly these fields. A new field in the dump must be added to the list above.
        EXPECT_EQ(block.object().size(), fields.size());
        for (const std::string& field : fields)
            EXPECT_TRUE(block.object().contains(field)) << field;
        EXPECT_TRUE(block["visible"].boolean());
    }

    // Absent values need a stand in the table: -1 means the number is null, a null `holder` means
    // no holder, and an empty `states` means the field is null, not an empty array.
    struct Case { const char* name; const char* holder; double first, last; std::vector<std::string> states; double layer;
                  const char* flow; double width, height; };
    constexpr double none = -1;
    // The rows cover the ways a block can be placed: on a span of pages (5 to 5), in the states of
    // a button on one layer, in a holder that gives no frames, and not at all. For the last the
    // dump still has a record, with its holder null.
    const Case cases[] = {
        { "row.q1.title", "pages", 5, 5, {}, none, "horizontal", 225.8, 49.05 },
        { "Symbol6_42.caption", "Symbol6_42", none, none, { "up", "over", "down" }, 1, "vertical", 62.6, 153.45 },
        { "Symbol209_204", "Symbol209_204", none, none, {}, none, "horizontal", 200, 80 },
        { "draft_only", nullptr, none, none, {}, none, "horizontal", 300, 60 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json& block = blockNamed(dump_, c.name);
        if (c.holder) EXPECT_EQ(block["holder"].string(), c.holder);
        else EXPECT_TRUE(block["holder"].isNull());
        for (auto [field, expected] : { std::pair { "firstFrame", c.first }, std::pair { "lastFrame", c.last },
                                        std::pair { "stateLayer", c.layer } }) {
            if (expected == none) EXPECT_TRUE(block[field].isNull()) << field;
            else EXPECT_EQ(block[field].number(), expected) << field;
        }
        if (c.states.empty()) {
            EXPECT_TRUE(block["states"].isNull());
        } else {
            std::vector<std::string> states;
            for (const Json& state : block["states"].array()) states.push_back(state.string());
            EXPECT_EQ(states, c.states);
        }
        EXPECT_EQ(block["lineFlow"].string(), c.flow);
        // Plain equality on doubles is intended. A size such as 225.8 must be written with enough
        // digits to be read back as the very same value.
        EXPECT_EQ(block["width"].number(), c.width);
        EXPECT_EQ(block["height"].number(), c.height);
    }
}

TEST_F(ContentDump, RunsAreWrittenFieldByFieldAndStringsReadBackExactly)
{
    const Json& paragraph = blockNamed(dump_, "row.q1.title")["paragraphs"].array().at(0);
    EXPECT_EQ(paragraph["align"].string(), "end");
    // The paragraph style sets only align=end, so this is the value used when a file does not give
    // `last`.
    EXPECT_EQ(paragraph["lastLineAlign"].string(), "start");
    const JsonArray& runs = paragraph["runs"].array();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]["text"].string(), "صبر");
    EXPECT_EQ(runs[1]["text"].string(), " در \"راه\" \\ ");
    EXPECT_EQ(runs[0]["family"].string(), text::kMainFamily);
    EXPECT_EQ(runs[0]["size"].number(), 30);
    EXPECT_EQ(runs[0]["color"].string(), "#ffffff");
    EXPECT_EQ(runs[0]["lineHeight"].number(), 115.897436);
    // The `title` style sets no tracking, so 0 is written as a number and not as null, unlike a
    // missing highlight. The caption further down has -3 from its own style.
    EXPECT_EQ(runs[0]["tracking"].number(), 0);
    EXPECT_EQ(runs[0]["opacity"].number(), 1);
    EXPECT_TRUE(runs[0]["highlight"].isNull());
    EXPECT_TRUE(runs[0]["highlightOpacity"].isNull()) << "no highlight, so no highlight opacity";
    EXPECT_EQ(runs[1]["highlight"].string(), "#990000");
    EXPECT_EQ(runs[1]["highlightOpacity"].number(), 0.75);
    EXPECT_EQ(runs[1]["opacity"].number(), 0.97);
    EXPECT_EQ(blockNamed(dump_, "Symbol6_42.caption")["paragraphs"].array().at(0)["runs"].array().at(0)["tracking"].number(), -3);

    // The line holds both runs' characters in logical order, the escaped ones too.
    const JsonArray& lines = paragraph["lines"].array();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["text"].string(), "صبر در \"راه\" \\ ");
}

TEST_F(ContentDump, LinesAreLaidOutAndOneThatDoesNotFitIsNotShown)
{
    // Aligned to the end: the line ends at the box's right inset.
    const Json& title = blockNamed(dump_, "row.q1.title")["paragraphs"].array().at(0)["lines"].array().at(0);
    EXPECT_TRUE(title["shown"].boolean());
    EXPECT_NEAR(title["right"].number(), 225.8 - text::kBlockInset, 0.01);
    EXPECT_LT(title["left"].number(), title["right"].number());
    // Baselines are measured downwards from the top of the box, so a shown line must have its
    // baseline below the top inset and above the box's height of 49.05.
    EXPECT_GT(title["baseline"].number(), text::kBlockInset);
    EXPECT_LT(title["baseline"].number(), 49.05);

    // Fourteen words in a box two lines high: the lines past its height are there, not shown.
    const JsonArray& lines = blockNamed(dump_, "Symbol209_204")["paragraphs"].array().at(0)["lines"].array();
    // The exact number of lines depends on where the words wrap, so only a minimum is asked for.
    // It leaves a shown first line and a last line that must be past the box.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines.front()["shown"].boolean());
    EXPECT_FALSE(lines.back()["shown"].boolean());
    std::string words;
    // Starting from 0 makes the first baseline positive as well, and every later one must be
    // strictly lower on the page than the line before.
    double previous = 0;
    for (const Json& line : lines) {
        EXPECT_GT(line["baseline"].number(), previous);
        previous = line["baseline"].number();
        // Lines are joined with nothing between them and must give back the whole sentence, so the
        // space at each break has to stay in one of the two lines' text.
        words += line["text"].string();
    }
    EXPECT_EQ(words, "یک دو سه چهار پنج شش هفت هشت نه ده یازده دوازده سیزده چهارده") << "every line, shown or not";
    // So the check fails, and says so on standard error.
    EXPECT_EQ(status_, 1);
    EXPECT_NE(errors_.find("block Symbol209_204: line"), std::string::npos) << errors_;

    // Each paragraph has its own lines.
    const JsonArray& paragraphs = blockNamed(dump_, "draft_only")["paragraphs"].array();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0]["lines"].array().at(0)["text"].string(), "یادداشت");
    EXPECT_EQ(paragraphs[1]["lines"].array().at(0)["text"].string(), "دوم");
    // Both baselines are measured in the same box and do not start again for each paragraph, so
    // the second paragraph's first line must be lower.
    EXPECT_GT(paragraphs[1]["lines"].array().at(0)["baseline"].number(),
              paragraphs[0]["lines"].array().at(0)["baseline"].number());
}

TEST_F(ContentDump, TheFacesCarryTheirFilesAndSizeAdjustments)
{
    const JsonObject& faces = dump_["faces"].object();
    ASSERT_EQ(faces.size(), 2u);
    for (const text::FaceInfo& face : text::embeddedFaces()) {
        SCOPED_TRACE(std::string(face.runFamily));
        // Looking a face up by its run family throws if it is missing. With the count of two
        // above, the dump's faces are tied to the embedded ones by name.
        const Json& entry = dump_["faces"][std::string(face.runFamily)];
        EXPECT_EQ(entry.object().size(), 2u);
        // The dump gives a path relative to the source folder, so it is joined to that folder
        // before the file is looked for.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(AMUD_SOURCE_DIR) / entry["file"].string()))
            << entry["file"].string();
        EXPECT_EQ(entry["sizeAdjust"].number(), face.sizeAdjust);
    }
    EXPECT_LT(dump_["faces"]["Adobe Arabic"]["sizeAdjust"].number(), 1);
    EXPECT_EQ(dump_["faces"]["B Compset"]["sizeAdjust"].number(), dump_["faces"]["Adobe Arabic"]["sizeAdjust"].number())
        << "the numeral face is drawn at the main face's adjustment";
}

TEST(ContentDumpStatus, TheShippedContentPassesAndEveryBlockHasAHolder)
{
    std::ostringstream out, err;
    // With no files named, the check runs on the app's own content, and here the status must be 0,
    // where the fixture's was 1.
    EXPECT_EQ(runContentCheck({}, ContentOutput::Json, out, err), 0) << err.str();
    const Json dump = JsonReader(out.str()).document();
    // The dump lists the app's own blocks and nothing else: every one is shown by a
    // screen, so a block without a holder is one that no screen shows (a stray
    // fixture or a leftover) or one the census did not reach.
    const auto content = text::TextContent::load();
    ASSERT_TRUE(content.ok());
    int placed = 0;
    for (const Json& block : dump["blocks"].array()) {
        const std::string& name = block["name"].string();
        const text::BlockSource* source = content->sourceOf(name);
        // This must be an assertion that stops the test, since the next line reads the file name
        // through the pointer. The check for a holder only records its failure, so one run names
        // every block that lacks one.
        ASSERT_NE(source, nullptr) << name;
        EXPECT_FALSE(block["holder"].isNull()) << name << " in " << source->file << " has no holder";
        placed += block["holder"].isNull() ? 0 : 1;
    }
    // Compares the dump with the content loaded separately, so a block that the dump leaves out is
    // noticed even though the loop never saw it.
    EXPECT_EQ(placed, static_cast<int>(content->blocks().size()));
    // Guards against an empty result: with no blocks at all, the loop would check nothing and the
    // comparison above would hold as 0 equal to 0.
    EXPECT_GT(placed, 200);
    EXPECT_EQ(out.str().find("blocks checked"), std::string::npos) << "standard output holds the document alone";
}

}  // namespace
}  // namespace amud
