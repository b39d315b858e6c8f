#include "platform/posix/disk_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>

#include <cstdlib>
#include <fstream>

#include "platform/posix/descriptor.h"

namespace vorpla {
namespace {

namespace fs = std::filesystem;

bool writeToDisk(const fs::path& path, std::string_view text) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    return write(file.get(), text.data(), text.size()) == std::ssize(text) &&
           fsync(file.get()) == 0;
}

}  // namespace

std::unique_ptr<std::istream> DiskFile::open() {
    auto file = std::make_unique<std::ifstream>();
    std::error_code ignored;
    if (fs::is_regular_file(path_, ignored)) file->open(path_, std::ios::binary);
    return file;
}

bool DiskFile::replace(std::string_view text) {
    const fs::path draft = path_.string() + ".new";
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    const Descriptor folder(
        ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Two copies of the game take turns with the draft.
    flock(folder.get(), LOCK_EX);
    if (!writeToDisk(draft, text) || rename(draft.c_str(), path_.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    // The rename only outlasts a power cut once its folder has been synced.
    fsync(folder.get());
    return true;
}

fs::path dataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : "";
    }
    return fs::path(home) / ".local/share";
}

}  // namespace vorpla
