#pragma once

#include <algorithm>

#include "rules/built_in_levels.h"
#include "shell/store.h"

namespace vorpla {

/// The current level and the highest one reached. Both pass `endlvl` when the last is solved.
class Progress {
public:
    explicit Progress(Store& store)
        : store_(store), hoogste_(std::clamp(store.sohigh.value_or(1), 1, endlvl)) {}

    int lvl() const { return lvl_; }
    int hoogste() const { return hoogste_; }  ///< highest

    /// Steps to another level that has been reached, if there is one.
    void select(int step) { lvl_ = std::clamp(lvl_ + step, 1, std::min(hoogste_, endlvl)); }

    /// The current level is solved: the next has been reached, whether or not play goes on to it.
    void countWin() {
        if (lvl_ < hoogste_) return;
        store_.sohigh = hoogste_ = lvl_ + 1;
        store_.close();
    }

    /// Moves on from a solved level, and saves.
    void advance() {
        ++lvl_;
        store_.close();
    }

    void returnToLastLevel() { lvl_ = hoogste_ = endlvl; }

private:
    Store& store_;
    int hoogste_;
    int lvl_ = hoogste_;
};

}  // namespace vorpla
