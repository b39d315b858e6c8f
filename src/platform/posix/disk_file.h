#pragma once

#include <filesystem>

#include "platform/services.h"

namespace vorpla {

class DiskFile : public StoreFile {
public:
    explicit DiskFile(std::filesystem::path path) : path_(std::move(path)) {}

    std::unique_ptr<std::istream> open() override;
    /// The first failure is told on standard error.
    bool replace(const Rewrite& rewrite) override;

private:
    void complain(const std::string& reason);

    std::filesystem::path path_;
    bool hasComplained_ = false;
};

/// Where this user's programs keep their data.
std::filesystem::path dataHome();

}  // namespace vorpla
