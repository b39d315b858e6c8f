#pragma once

#include "board/board.h"
#include "library/fade.h"

namespace vorpla {

/// A level that plays its stored solution by itself, without controls or sound.
class HintReplay {
public:
    /// `finished` may end the replay.
    HintReplay(Stage& stage, const Library& library, int lvl, Action finished);

    const Board& board() const { return board_; }

private:
    static constexpr int showdelayspeed = 22;  ///< the idle frames before each move

    void levelLoop();

    const Stage& stage_;
    const Action finished_;
    Board board_;
    Fade fade_;
    /// Counts down to the next move; after the win it counts up to the end.
    int showdelay = showdelayspeed;
    Handler loop_;
};

}  // namespace vorpla
