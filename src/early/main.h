#pragma once

#include "board/board.h"
#include "board/swipe_input.h"

namespace vorpla::early {

/// The level number in three digits.
std::string gettekstlevel(int lvl);

/// A level of the early edition in play: swipes, a label and an undo button.
class LevelScreen {
public:
    /// `finished` may end the level.
    LevelScreen(Stage& stage, const Library& library, int lvl, Action finished);

    const Board& board() const { return board_; }

private:
    void levelLoop();
    void onUndoClickEvent();

    const Action finished_;
    Board board_;
    const std::unique_ptr<Clip> spr_leveltekst;
    const std::unique_ptr<Clip> spr_buttonundo;
    std::optional<SwipeInput> swipes_;
    int successteller = 0;  ///< frames since the win
    Handler undoClick_;
    Handler loop_;
};

/// The early edition. It opens straight into a level, and then goes round and round.
class Main {
public:
    Main(Stage& stage, const Library& library);

    int lvl() const { return lvl_; }
    const Board& board() const { return level_->board(); }

private:
    void initMainGameLevel();

    Stage& stage_;
    const Library& library_;
    int lvl_;
    std::optional<LevelScreen> level_;
};

}  // namespace vorpla::early
