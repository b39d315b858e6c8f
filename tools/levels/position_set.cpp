/*
 * Stores distinct keys end to end in one array and finds them through a hash table with linear
 * probing. A slot holds the number of a key plus one, so that 0 means free. The table size must be
 * a power of two, since the size less one serves as the mask.
 */
#include "levels/position_set.h"

#include <algorithm>

namespace vorpla {
namespace {

std::size_t hashOf(std::span<const Word> key) {
    constexpr Word goldenRatio = 0x9E3779B97F4A7C15;
    Word hash = 0;
    for (Word word : key) {
        hash = (hash ^ word) * goldenRatio;
        hash ^= hash >> 32;
    }
    return hash * goldenRatio >> 32;
}

}  // namespace

bool PositionSet::insert(std::span<const Word> key) {
    std::uint32_t& slot = slotFor(key);
    if (slot != 0) return false;
    keys_.insert(keys_.end(), key.begin(), key.end());
    slot = static_cast<std::uint32_t>(++size_);
    // Keeps at least half the slots free, so that every probe ends: with 8 slots, the fifth key
    // doubles the table. This comes after the slot is written, because growing invalidates the
    // reference.
    if (2 * size_ > slots_.size()) grow();
    return true;
}

std::uint32_t& PositionSet::slotFor(std::span<const Word> key) {
    for (std::size_t i = hashOf(key);; ++i) {
        std::uint32_t& slot = slots_[i & (slots_.size() - 1)];
        if (slot == 0 || std::ranges::equal((*this)[slot - 1], key)) return slot;
    }
}

void PositionSet::grow() {
    const std::size_t mask = 2 * slots_.size() - 1;
    slots_.assign(mask + 1, 0);
    // The stored keys all differ, so the first free slot will do and no keys are compared.
    for (std::size_t number = 0; number < size_; ++number) {
        std::size_t i = hashOf((*this)[number]) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(number + 1);
    }
}

}  // namespace vorpla
