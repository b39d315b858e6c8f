#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace vorpla {

/// A song that is playing. It stops when this is destroyed.
class Channel {
public:
    virtual ~Channel() = default;
};

/// Plays sound assets by name, each from its beginning.
class Sound {
public:
    virtual ~Sound() = default;
    virtual std::unique_ptr<Channel> playSong(std::string_view name, int repeats) = 0;
    virtual void playEffect(std::string_view name) = 0;
};

/// Where the local store lives from run to run.
class StoreFile {
public:
    /// Makes the next text from the one that the file holds now.
    using Rewrite = std::function<std::string(std::istream&)>;

    virtual ~StoreFile() = default;
    /// A file that is missing or cannot be read gives nothing.
    virtual std::unique_ptr<std::istream> open() = 0;
    /// All or nothing: when it fails, or the power does, the old text stays whole. It fails on
    /// a file that cannot be read, and no other copy of the game saves between reading and writing.
    virtual bool replace(const Rewrite& rewrite) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    /// Does not wait for the page, and ignores a failure.
    virtual void openLink(const std::string& url) = 0;
};

}  // namespace vorpla
