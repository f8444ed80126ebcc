// SPDX-License-Identifier: MIT
// Reading a motion file line by line, and evaluating a layer's pose on a frame.
// Every fault is reported with the file and line it stands on, and reading
// goes on, so one pass names every fault of a file.
#include "render/motion.hpp"

#include "base/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace amud::art {

namespace {

// Blanks and tabs separate words, and a run of them counts as one separator. The views point into
// line, so its text must outlive the result. A blank line gives an empty list, which parse takes
// as nothing to read.
std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Trailing blanks leave i equal to start at the end of the line; without this test they
        // would add an empty word.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// "a,b,c" into exactly count numbers.
std::optional<std::vector<double>> numbersOf(std::string_view text, std::size_t count)
{
    std::vector<double> values;
    std::size_t start = 0;
    while (true) {
        // With no further comma the rest of the text is the last number, and the loop ends after
        // it.
        const std::size_t comma = text.find(',', start);
        const auto value = parseNumber(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // The count is checked once all parts are read, so "1,2,3" fails where two numbers are wanted,
    // just as "1" does.
    if (values.size() != count)
        return std::nullopt;
    return values;
}

std::optional<Ease> easeOf(std::string_view name)
{
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name == "in-out") return Ease::InOut;
    if (name == "step") return Ease::Step;
    return std::nullopt;
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

// The value of one property on a frame, from the keys that name it.
template <class T, class Get, class Mix>
std::optional<T> propertyAt(const std::vector<MotionKey>& keys, int frame, Get get, Mix mixer)
{
    // Walks the keys once, keeping the latest one at or before the frame that names the property;
    // keys that don't name it are passed over. With x=0 on frame 1 and x=100 on frame 11, linear,
    // frame 6 gives t = 5/10 and so 50.
    const MotionKey* before = nullptr;
    for (const MotionKey& key : keys) {
        const auto& value = get(key);
        if (!value)
            continue;
        if (key.frame <= frame) {
            before = &key;
            continue;
        }
        if (!before)
            return *value;  // before the first key: that key's value
        // Here before->frame <= frame < key.frame, so the divisor is at least 1 and t stays below
        // 1. A step therefore holds the earlier value until the later key's own frame, where that
        // key becomes before.
        const double t = static_cast<double>(frame - before->frame) / (key.frame - before->frame);
        return mixer(*get(*before), *value, ease(key.ease, t));
    }
    if (before)
        return *get(*before);
    // No key names the property; poseAt then chooses the value at rest.
    return std::nullopt;
}

}  // namespace

// The curves are cubic, and t is clamped first so that they stay within 0 to 1. At t = 0.25, In
// gives 0.015625, Out 0.578125 and InOut 0.0625; the two halves of InOut meet at 0.5.
double ease(Ease ease, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t * t;
    case Ease::Out: return 1 - std::pow(1 - t, 3);
    case Ease::InOut: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

// Evaluates each property on its own, so keys that move x don't disturb the timeline of scale.
// Offsets rest at 0, scale and opacity at 1; clip has no default and stays empty when no key names
// it, which means no clipping.
LayerPose MotionLayer::poseAt(int frame) const
{
    const auto number = [](double a, double b, double t) { return mix(a, b, t); };
    const auto rect = [](const Rect& a, const Rect& b, double t) {
        return Rect {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.width, b.width, t), mix(a.height, b.height, t)};
    };
    LayerPose pose;
    pose.x = propertyAt<double>(keys, frame, [](const MotionKey& k) -> const auto& { return k.x; }, number).value_or(0);
    pose.y = propertyAt<double>(keys, frame, [](const MotionKey& k) -> const auto& { return k.y; }, number).value_or(0);
    pose.scale =
        propertyAt<double>(keys, frame, [](const MotionKey& k) -> const auto& { return k.scale; }, number).value_or(1);
    pose.opacity = std::clamp(
        propertyAt<double>(keys, frame, [](const MotionKey& k) -> const auto& { return k.opacity; }, number).value_or(1),
        0.0, 1.0);
    pose.clip = propertyAt<Rect>(keys, frame, [](const MotionKey& k) -> const auto& { return k.clip; }, rect);
    return pose;
}

// Returns the first layer with this id, or null. The pointer leads into layers_, so it must not be
// kept past a change to that vector.
const MotionLayer* Motion::layer(std::string_view id) const
{
    for (const MotionLayer& l : layers_) {
        if (l.id == id)
            return &l;
    }
    return nullptr;
}

// Looks at all keys of all layers, since layers may end on different frames and a faulty file may
// hold keys out of order.
int Motion::lastFrame() const
{
    int last = 0;
    for (const MotionLayer& l : layers_) {
        for (const MotionKey& k : l.keys)
            last = std::max(last, k.frame);
    }
    return last;
}

Result<Motion> Motion::parse(std::string_view text, std::string_view fileName)
{
    Result<Motion> out;
    // The value is made before any line is read, because motion and layers refer into it; it is
    // there even when errors are reported, so callers must look at errors too.
    out.value.emplace();
    Motion& motion = *out.value;
    auto& layers = motion.layers_;
    int lineNumber = 0;
    // lineNumber is captured by reference, so a fault carries the number of the line being read at
    // that moment.
    const auto fault = [&](std::string what) {
        out.errors.push_back({std::string(fileName), lineNumber, std::move(what)});
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t newline = text.find('\n', start);
        std::string_view line = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        // Going one past the end stops the loop after a last line without a newline; start equal
        // to the size is still a valid, empty line.
        start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // wordsOf doesn't split at a carriage return, so one left by a CRLF line end would stick
        // to the last word.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto words = wordsOf(line);
        if (words.empty())
            continue;

        if (words[0] == "layer") {
            if (words.size() < 2) {
                fault("a layer needs the id of a top-level group");
                continue;
            }
            MotionLayer layer;
            layer.id = std::string(words[1]);
            layer.line = lineNumber;
            // Looked up before the layer is added, or it would find itself. A repeated layer is
            // still added, so the keys below it don't land in the earlier one.
            if (motion.layer(layer.id))
                fault("layer '" + layer.id + "' is given twice");
            for (std::size_t i = 2; i < words.size(); ++i) {
                const auto word = words[i];
                if (word.starts_with("anchor=")) {
                    if (const auto v = numbersOf(word.substr(7), 2))
                        layer.anchor = {(*v)[0], (*v)[1]};
                    else
                        fault("anchor= needs X,Y (two numbers), not '" + std::string(word.substr(7)) + "'");
                } else {
                    fault("a layer line takes only anchor=X,Y, not '" + std::string(word) + "'");
                }
            }
            layers.push_back(std::move(layer));
            continue;
        }

        if (words[0] == "key") {
            if (layers.empty()) {
                fault("a key line must follow a layer line");
                continue;
            }
            MotionLayer& layer = layers.back();
            MotionKey key;
            key.line = lineNumber;
            const auto frame = words.size() > 1 ? parseNumber(words[1]) : std::nullopt;
            // Fractions and numbers below 1 are refused before the cast to int; the whole key is
            // then dropped, as it has no place in time.
            if (!frame || *frame < 1 || *frame != std::floor(*frame)) {
                fault("a key needs its frame number (1 or more) after 'key'");
                continue;
            }
            key.frame = static_cast<int>(*frame);
            // An equal frame is a fault as well. The key is kept all the same, so increasing order
            // holds only for a motion without faults.
            if (!layer.keys.empty() && key.frame <= layer.keys.back().frame)
                fault("key " + std::to_string(key.frame) + " of layer '" + layer.id + "' does not come after key " +
                      std::to_string(layer.keys.back().frame));
            for (std::size_t i = 2; i < words.size(); ++i) {
                const auto word = words[i];
                const std::size_t equals = word.find('=');
                const std::string name(word.substr(0, equals));
                const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
                if (equals == std::string_view::npos) {
                    fault("'" + name + "' needs a value (name=value)");
                } else if (name == "x" || name == "y" || name == "scale" || name == "opacity") {
                    // A faulty value leaves the property unset and the rest of the line is still
                    // read. A property given twice on one line keeps the later valid value.
                    const auto v = parseNumber(value);
                    if (!v)
                        fault(name + "= needs a number, not '" + std::string(value) + "'");
                    else if (name == "opacity" && (*v < 0 || *v > 1))
                        fault("opacity= must lie between 0 and 1, not " + std::string(value));
                    else if (name == "scale" && *v < 0)
                        fault("scale= must not be negative");
                    else
                        (name == "x" ? key.x : name == "y" ? key.y : name == "scale" ? key.scale : key.opacity) = *v;
                } else if (name == "clip") {
                    // A width or height of 0 is accepted.
                    const auto v = numbersOf(value, 4);
                    if (!v || (*v)[2] < 0 || (*v)[3] < 0)
                        fault("clip= needs X,Y,W,H (four numbers, W and H not negative), not '" + std::string(value) + "'");
                    else
                        key.clip = Rect {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
                } else if (name == "ease") {
                    // The easing belongs to the whole key and shapes the way leading up to it, for
                    // each property the key names.
                    if (const auto e = easeOf(value))
                        key.ease = *e;
                    else
                        fault("ease= is linear, in, out, in-out or step, not '" + std::string(value) + "'");
                } else {
                    fault("unknown property '" + name + "' (x, y, scale, opacity, clip, ease)");
                }
            }
            layer.keys.push_back(key);
            continue;
        }
        fault("a line starts with 'layer' or 'key', not '" + std::string(words[0]) + "'");
    }
    return out;
}

}  // namespace amud::art
