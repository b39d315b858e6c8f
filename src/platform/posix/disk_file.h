#pragma once

#include <filesystem>

#include "platform/services.h"

namespace vorpla {

class DiskFile : public StoreFile {
public:
    explicit DiskFile(std::filesystem::path path) : path_(std::move(path)) {}

    std::unique_ptr<std::istream> open() override;
    bool replace(std::string_view text) override;

private:
    std::filesystem::path path_;
};

/// Where this user's programs keep their data.
std::filesystem::path dataHome();

}  // namespace vorpla
