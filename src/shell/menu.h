#pragma once

#include <random>

#include "library/fade.h"
#include "shell/progress.h"
#include "shell/scene.h"

namespace vorpla {

/// The menu's changing face. It takes up its rhythm where it was when the menu was last left.
struct Faces {
    std::mt19937 random;
    int zif = 1;        ///< the face on show, which outlasts a side screen but not a level
    int oldrand = 0;    ///< the face last drawn; 0 before the first change
    int bijsturen = 0;  ///< "adjusting": counts the changes up to the next shorter gap
};

/// Each may end the menu.
struct MenuEvents {
    Action playbuttonClickEvent;
    Action onConfigClickEvent;
    Action onInfoClickEvent;
};

class Menu : public Scene {
public:
    /// Where `pauzetel` starts each round of the face's wait.
    static constexpr int faceShownTick = 171;

    Menu(Stage& stage, const Library& library, Progress& progress, Faces& faces, int firstTick,
         const MenuEvents& events);

private:
    enum Arrow { previousLevel = -1, nextLevel = 1 };

    void PauzekeChecker();
    void changeFace();

    void wireArrow(std::string_view button, Arrow arrow);
    void LevelSelectHoldChecker();
    void stepLevel();
    void showLevel() const;

    Progress& progress_;
    Faces& faces_;
    Fade fade_;
    int pauzetel;                   ///< pause count
    int holdcounter = 0;            ///< the repeat timer of a held arrow; 0 while none is
    Arrow selectclick = nextLevel;  ///< the arrow last pressed
};

}  // namespace vorpla
