/*
 * Reads `key=value` lines into two optional numbers and writes them back, with one table of keys
 * for both directions. A Store reads the file when it is made. close() reads it again inside the
 * replacement and merges its own values with what is stored by then.
 */
#include "shell/store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace vorpla {
namespace {

constexpr std::array<std::pair<std::string_view, std::optional<int> StoredValues::*>, 2> keys{{
    {"sohigh=", &StoredValues::sohigh},
    {"musicon=", &StoredValues::musicon},
}};

std::optional<int> parseClamped(std::string_view digits) {
    int value = 0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc::invalid_argument || stop != end) return std::nullopt;
    if (error != std::errc::result_out_of_range) return value;
    // from_chars leaves value alone when the number is out of range, so the sign picks the limit.
    // An empty text has already been turned away as an invalid argument, so there is a first
    // character.
    return digits.front() == '-' ? std::numeric_limits<int>::min()
                                 : std::numeric_limits<int>::max();
}

void readLine(std::string_view line, StoredValues& values) {
    line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    for (const auto& [key, field] : keys)
        if (line.starts_with(key))
            if (const auto value = parseClamped(line.substr(key.size()))) values.*field = value;
}

StoredValues readValues(std::istream& text) {
    StoredValues values;
    std::array<char, 4096> line{};
    while (text.peek() != EOF) {
        if (text.getline(line.data(), std::ssize(line))) {
            // gcount includes the newline that getline took, but a last line without one has
            // nothing to subtract.
            const std::streamsize length = text.gcount() - (text.eof() ? 0 : 1);
            readLine({line.data(), static_cast<std::size_t>(length)}, values);
        } else if (!text.bad()) {
            // Far too long for a value: it is passed over without being held in memory.
            text.clear();
            text.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
    }
    return values;
}

std::string textOf(const StoredValues& values) {
    std::string text;
    for (const auto& [key, field] : keys)
        if (const auto value = values.*field)
            text += std::string(key) + std::to_string(*value) + '\n';
    return text;
}

}  // namespace

Store::Store(StoreFile& file) : StoredValues(readValues(*file.open())), file_(file) {}

void Store::close() {
    const auto merge = [this](std::istream& text) {
        StoredValues values = readValues(text);
        // An empty optional compares below any number, so a missing level loses to a stored one.
        values.sohigh = std::max(values.sohigh, sohigh);
        if (!values.musicon || musicon != savedMusicon_) values.musicon = musicon;
        return textOf(values);
    };
    if (file_.replace(merge)) savedMusicon_ = musicon;
}

}  // namespace vorpla
