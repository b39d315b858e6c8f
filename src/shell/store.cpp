#include "shell/store.h"

#include <array>
#include <charconv>
#include <limits>

namespace vorpla {
namespace {

constexpr std::array<std::pair<std::string_view, std::optional<int> Store::*>, 2> keys{{
    {"sohigh=", &Store::sohigh},
    {"musicon=", &Store::musicon},
}};

std::optional<int> parseClamped(std::string_view digits) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end) return std::nullopt;
    if (error != std::errc::result_out_of_range) return value;
    return digits.front() == '-' ? std::numeric_limits<int>::min()
                                 : std::numeric_limits<int>::max();
}

}  // namespace

Store::Store(StoreFile& file) : file_(file) {
    const std::unique_ptr<std::istream> text = file.open();
    std::array<char, 4096> line{};
    while (text->peek() != EOF) {
        if (text->getline(line.data(), std::ssize(line))) {
            const std::streamsize length = text->gcount() - (text->eof() ? 0 : 1);
            readLine({line.data(), static_cast<std::size_t>(length)});
        } else if (!text->bad()) {
            // Far too long for a value: it is passed over without being held in memory.
            text->clear();
            text->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
    }
}

void Store::readLine(std::string_view line) {
    line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    for (const auto& [key, field] : keys)
        if (line.starts_with(key))
            if (const auto value = parseClamped(line.substr(key.size()))) this->*field = value;
}

void Store::close() {
    std::string text;
    for (const auto& [key, field] : keys)
        if (const auto value = this->*field)
            text += std::string(key) + std::to_string(*value) + '\n';
    file_.replace(text);
}

}  // namespace vorpla
