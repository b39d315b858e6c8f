/*
 * Builds what surrounds the board of a level: buttons in the four corners, the level number and,
 * in level 1, a swipe hint. Sizes are shares of the screen's width, so they follow the device.
 * Each piece is added to the stage root as it is made, while the caller owns it through the
 * returned pointer; what a press does is decided by whoever attaches handlers to the buttons.
 */
#include "board/controls.h"

namespace vorpla {
namespace {

// Widths, as shares of the screen's.
constexpr double buttonWidth = 1 / 9.0;
constexpr double labelWidth = 1 / 3.5;
constexpr double swipeHintWidth = 1 / 6.0;
/// From a screen edge to a button's centre, as a share of the button's size.
constexpr double buttonMargin = 0.75;

enum Side { left, right };
enum End { top, bottom };

// The button is scaled first, because the margins are taken from its scaled size. On a stage 1080
// wide it becomes 120 wide and its centre lies 90 from the side, which leaves 30 free. The
// vertical margin is also multiplied by boordfactor().
std::unique_ptr<Clip> showButton(Stage& stage, const Library& library, std::string_view symbol,
                                 End end, Side side) {
    std::unique_ptr<Clip> button = library.makeClip(symbol);
    button->scaleToWidth(stage.stageWidth * buttonWidth);
    const double x = buttonMargin * button->width();
    const double y = stage.boordfactor() * buttonMargin * button->height();
    button->position = {side == left ? x : stage.stageWidth - x,
                        end == top ? y : stage.stageHeight - y};
    stage.root.addChild(*button);
    return button;
}

}  // namespace

std::unique_ptr<Clip> showLabel(Stage& stage, const Library& library, std::string text) {
    std::unique_ptr<Clip> label = library.makeClip("leveltekst");
    label->scaleToWidth(stage.stageWidth * labelWidth);
    label->position.x = stage.centre().x;
    label->setText("tekst", std::move(text));
    stage.root.addChild(*label);
    return label;
}

std::string gettekstlevel(int lvl) {
    return std::to_string(lvl);
}

Controls::Controls(Stage& stage, const Library& library, int lvl)
    : spr_buttonundo(showButton(stage, library, "button_undo", bottom, right)),
      spr_buttonretry(showButton(stage, library, "button_retry", bottom, left)),
      spr_buttonback(showButton(stage, library, "button_back", top, left)),
      spr_buttonhint(showButton(stage, library, "button_hint", top, right)),
      spr_leveltekst(showLabel(stage, library, gettekstlevel(lvl))) {
    // No move has been made yet, so there is nothing to take back; LevelScreen shows both once
    // there is.
    spr_buttonundo->visible = spr_buttonretry->visible = false;
    spr_buttonhint->clip("bulb").gotoAndStop(1);
    spr_leveltekst->position.y = spr_buttonback->position.y;
    // In other levels spr_swipeicon stays null.
    if (lvl != 1) return;

    spr_swipeicon = library.make("spr_swipe");
    spr_swipeicon->scaleToWidth(stage.stageWidth * swipeHintWidth);
    spr_swipeicon->position = {stage.centre().x,
                               spr_buttonretry->position.y - spr_swipeicon->height() / 2};
    stage.root.addChild(*spr_swipeicon);
}

}  // namespace vorpla
