/*
 * Reads and replaces a stored file so that a failed save leaves the old contents in place.
 * DiskFile::replace resolves links, then save locks the folder, hands the old contents to the
 * caller's rewrite, writes the answer to a draft beside the file and renames it over the original.
 * System errors and runtime errors on the way end in complain and a result of false.
 */
#include "platform/posix/disk_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

#include "platform/posix/descriptor.h"

namespace vorpla {
namespace {

namespace fs = std::filesystem;

// Must directly follow the call it judges, since another call could change errno.
void require(bool callWorked) {
    if (!callWorked) throw std::system_error(errno, std::generic_category());
}

/// The end of a chain of symbolic links, where there may be no file yet.
fs::path followLinks(fs::path path) {
    // This loop is for links whose target does not exist yet. A relative target is taken from the
    // link's own folder, while an absolute one replaces the path altogether.
    while (fs::is_symlink(path) && !fs::exists(path))
        path = path.parent_path() / fs::read_symlink(path);
    return fs::weakly_canonical(path);
}

/// A missing file reads as empty. Any other trouble throws, here or while reading.
std::ifstream openStrictly(const fs::path& path) {
    std::ifstream file;
    if (!fs::exists(path)) return file;
    if (!fs::is_regular_file(path)) throw std::runtime_error("Not a regular file");
    file.open(path, std::ios::binary);
    require(file.is_open());
    file.exceptions(std::ios::badbit);
    return file;
}

void writeToDisk(const fs::path& path, std::string_view text) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    require(file.get() >= 0);
    // write may take just part of the text, so the rest is offered again until none is left.
    while (!text.empty()) {
        const ssize_t written = write(file.get(), text.data(), text.size());
        require(written > 0);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    require(fsync(file.get()) == 0);
}

void save(const fs::path& path, const StoreFile::Rewrite& rewrite) {
    const Descriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Two copies of the game take turns.
    flock(folder.get(), LOCK_EX);
    // Opened only after the lock is held, so that the rewrite starts from what the previous holder
    // saved. The lock goes when `folder` is closed on return.
    std::ifstream old = openStrictly(path);
    const fs::path draft = path.string() + ".new";
    try {
        writeToDisk(draft, rewrite(old));
        fs::rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    // The rename only outlasts a power cut once its folder has been synced.
    fsync(folder.get());
}

}  // namespace

std::unique_ptr<std::istream> DiskFile::open() {
    auto file = std::make_unique<std::ifstream>();
    std::error_code ignored;
    // Trouble here gives a stream that is not open, but never a null pointer.
    if (fs::is_regular_file(path_, ignored)) file->open(path_, std::ios::binary);
    return file;
}

bool DiskFile::replace(const Rewrite& rewrite) {
    try {
        fs::create_directories(path_.parent_path());
        // Without following links, the rename would replace the link itself rather than the file
        // it leads to.
        save(followLinks(path_), rewrite);
        return true;
    } catch (const std::system_error& error) {
        complain(error.code().message());
    } catch (const std::runtime_error& error) {
        complain(error.what());
    }
    return false;
}

void DiskFile::complain(const std::string& reason) {
    if (std::exchange(hasComplained_, true)) return;
    std::cerr << "vorpla: cannot save " << path_.string() << ": " << reason << '\n';
}

fs::path dataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, and the home folder is used instead.
    if (data != nullptr && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : "";
    }
    return fs::path(home) / ".local/share";
}

}  // namespace vorpla
