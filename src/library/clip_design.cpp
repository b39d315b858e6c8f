/*
 * Turns the text of the clip table into designs, line by line. `Reader` remembers the current clip
 * and frame range, so what a line means depends on those above it. The `next` functions take words
 * off the line in order and throw `invalid_argument` for a missing or malformed one, to which
 * `parseClips` adds the line number. A loop needs just one line, since a `Motion` supplies all its
 * frames.
 */
#include "library/clip_design.h"

#include <algorithm>
#include <sstream>

#include "library/motion.h"

namespace vorpla {
namespace {

template <class Value>
Value next(std::istream& words) {
    Value value{};
    if (!(words >> value)) throw std::invalid_argument("a word or number is missing");
    return value;
}

template <class Pair>
Pair nextPair(std::istream& words) {
    // Braces evaluate their parts from left to right, so the first number goes to the first
    // member. The arguments of an ordinary call have no such order.
    return {next<double>(words), next<double>(words)};
}

Rect nextRect(std::istream& words) {
    return {nextPair<Point>(words), nextPair<Size>(words)};
}

Colour nextColour(std::istream& words) {
    const std::optional<Colour> colour = parseColour(next<std::string>(words));
    if (!colour) throw std::invalid_argument("a colour is written #RRGGBB");
    return *colour;
}

FrameRange readFrames(std::istream& words) {
    const int first = next<int>(words);
    // "3-7" gives frames 3 to 7 and "3" gives 3 to 3. The dash must follow the first number
    // directly.
    return {first, words.get() == '-' ? next<int>(words) : first};
}

ClipDesign readLoop(std::istream& words) {
    const auto symbol = next<std::string>(words);
    const Motion motion = findMotion(next<std::string>(words));
    if (motion == nullptr) throw std::invalid_argument("unknown motion");

    ClipDesign loop{pictureSize, loopFrames, true, {}};
    for (int frame = 1; frame <= loopFrames; ++frame) {
        // The phase runs from 0 in frame 1 to 29/30 in frame 30. Phase 1 is left out because it
        // equals phase 0 and would show the same pose twice.
        const Pose pose = motion((frame - 1.0) / loopFrames);
        // Moves the centre so that the feet stay put. At height 0.8 without lift the drop is 0.1:
        // the centre sinks by 10 and the lower edge is at 10 + 40 = 50, as for the full picture.
        // Lift is subtracted because y runs downwards.
        const double drop = (1 - pose.height) / 2 - pose.lift;
        const Rect place{{0, drop * pictureSize.height},
                         {pose.width * pictureSize.width, pose.height * pictureSize.height}};
        loop.elements.push_back(
            {{}, Picture{symbol, pose.lean}, place, FrameRange{frame, frame}, {}});
    }
    return loop;
}

ClipDesign::Element readElement(std::string word, std::istream& words) {
    ClipDesign::Element element;
    // A first word such as "label:" names the element, and the word after it tells the kind.
    if (word.ends_with(':')) {
        element.name = word.substr(0, word.size() - 1);
        word = next<std::string>(words);
    }
    if (word == "box") {
        element.content = Box{nextColour(words)};
        element.place = nextRect(words);
    } else if (word == "text") {
        Text text{{}, nextColour(words)};
        // A text gives its position and a height only; its width stays 0.
        element.place = {nextPair<Point>(words), {0, next<double>(words)}};
        // The rest of the line is the text, inner spaces included.
        std::getline(words >> std::ws, text.words);
        element.content = text;
    } else {
        element.content = Picture{word};
        element.place = nextRect(words);
        // The picture has its own copy of the symbol by now, so `word` is free to hold the
        // optional "from".
        if (words >> word && word == "from") element.playFrom = next<int>(words);
    }
    return element;
}

class Reader {
public:
    ClipDesigns designs;

    void read(std::istream& words) {
        std::string word;
        if (!(words >> word) || word.starts_with('#')) return;
        if (word == "clip" || word == "loop") {
            const auto [entry, isNew] = designs.try_emplace(next<std::string>(words));
            if (!isNew) throw std::invalid_argument("this name is taken");
            // Elements of a map keep their address when others are added, so this pointer stays
            // valid.
            clip_ = &entry->second;
            // A range must not leak into the next clip, whose elements are in all frames until it
            // has a "frames" line.
            frames_.reset();
            if (word == "loop")
                *clip_ = readLoop(words);
            else
                clip_->size = nextPair<Size>(words);
        } else if (clip_ == nullptr) {
            throw std::invalid_argument("no clip has begun");
        } else if (word == "frames") {
            frames_ = readFrames(words);
            // The highest frame mentioned sets the clip's length. Elements without a range keep it
            // empty, so they also cover frames that later lines add.
            clip_->frameCount = std::max(clip_->frameCount, frames_->last);
        } else {
            clip_->elements.push_back(readElement(word, words));
            clip_->elements.back().frames = frames_;
        }
    }

private:
    ClipDesign* clip_ = nullptr;
    std::optional<FrameRange> frames_;
};

}  // namespace

ClipDesigns parseClips(std::string_view text) {
    Reader reader;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        try {
            reader.read(words);
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error("clips.txt:" + std::to_string(number) + ": " + fault.what());
        }
    }
    // A member is not moved implicitly on return; without `std::move` the whole map would be
    // copied.
    return std::move(reader.designs);
}

}  // namespace vorpla
