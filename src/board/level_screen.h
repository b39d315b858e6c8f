#pragma once

#include "board/board.h"
#include "board/controls.h"
#include "board/swipe_input.h"
#include "library/fade.h"

namespace vorpla {

/// What a level in play tells its owner. The last three may end the level.
struct LevelEvents {
    Action framePlayed;  ///< a frame of unsolved play has passed
    Action solved;
    Action cheer;     ///< the success display nears its end
    Action finished;  ///< the success display is over
    Action onBackClickEvent;
    Action onHintClickEvent;
};

/// A level of the game in play.
class LevelScreen {
public:
    LevelScreen(Stage& stage, const Library& library, int lvl, LevelEvents events);

    const Board& board() const { return board_; }

private:
    void levelLoop();
    void play();
    void celebrate();
    void onUndoClickEvent();
    void onRetryClickEvent();
    void updateButtons() const;

    const Stage& stage_;
    const LevelEvents events_;
    Board board_;
    Controls controls_;
    Fade fade_;
    std::optional<SwipeInput> swipes_;
    int successteller = 0;  ///< frames since the win
    std::array<Handler, 5> handlers_;
};

}  // namespace vorpla
