#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "levels/position_codec.h"

namespace vorpla {

/// Packed positions without repeats, numbered in the order of their arrival.
class PositionSet {
public:
    explicit PositionSet(std::size_t keyWords) : keyWords_(keyWords) {}

    std::size_t size() const { return size_; }
    /// Valid until the next insertion.
    std::span<const Word> operator[](std::size_t number) const {
        return {&keys_[number * keyWords_], keyWords_};
    }

    /// False when the key was there already.
    bool insert(std::span<const Word> key);

private:
    std::uint32_t& slotFor(std::span<const Word> key);
    void grow();

    std::size_t keyWords_;
    std::size_t size_ = 0;
    std::vector<Word> keys_;
    /// An open hash table of numbers plus one, never over half full.
    std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(1024);
};

}  // namespace vorpla
