#pragma once

#include <unistd.h>

namespace vorpla {

/// Owns a file descriptor. After a failed open it holds -1, on which every call fails harmlessly.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace vorpla
