/*
 * Drives the whole game by ticks, taps and keys, and checks what a player would notice: the screen
 * that is up, its fades, songs and links, and what is saved. Each test builds its own games, and a
 * restart is played by handing the saved text of one game to another. Where several screens need
 * the same check, a table pairs each with the Steps that reach it from the start of the intro.
 * Frame counts are exact, since time passes in ticks and not by a clock.
 */
#include <gmock/gmock.h>

#include "support/game.h"

namespace vorpla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Needs a game made at the last level, since finishing an earlier one leads to the next level
// instead.
void reachEndScreen(Game& game) {
    game.startLevel();
    game.finishLevel();
}

using Steps = std::function<void(Game&)>;

// Returns the steps instead of taking them, so that a table can hold them beside members such as
// &Game::skipIntro. Only the pointer to the button's name is kept, so the name must outlive the
// steps, as a literal does.
Steps fromMenu(const char* button) {
    return [=](Game& game) { game.skipIntro(), game.press(button); };
}

Steps fromLevel(const char* button) {
    return [=](Game& game) { game.startLevel(), game.tap(game.clip(button)); };
}

TEST(Game, PlaysFromAnEmptyStoreToTheEndAndFindsTheLastLevelAgain) {
    Game game;
    game.tick(170);
    EXPECT_FALSE(game.title().child("contlevel").visible);
    game.press("buttonplay");
    for (int lvl = 1; lvl <= endlvl; ++lvl) {
        ASSERT_EQ(game.label(), std::to_string(lvl));
        // The six songs take turns: level 1 gives 6 % 6 + 1 = 1, level 6 gives 11 % 6 + 1 = 6, and
        // level 7 is back at 1.
        EXPECT_THAT(game.sound.playing, ElementsAre("song" + std::to_string((lvl + 5) % 6 + 1)));
        game.finishLevel();
    }
    // Five ticks let the fade of the previous tap run out, so the single fade found after a tap is
    // a new one. The fourteenth tap leaves for the information screen.
    for (int frame = 1; frame <= 14; ++frame) {
        ASSERT_EQ(game.clip("eind_scherm3").frame(), frame);
        game.tick(5);
        game.tap(game.stage.centre());
        EXPECT_THAT(game.fades(), ElementsAre(1));
    }
    EXPECT_EQ(game.main.backstatus(), STATUS_INFO);
    EXPECT_THAT(game.browser.opened, IsEmpty());
    game.press("buttonback");
    EXPECT_EQ(game.label(), "50");
    EXPECT_THAT(game.sound.playing, ElementsAre("intro"));
    // Solving level 50 stores 51, one past the last level. The next start must bring that back to
    // 50.
    EXPECT_EQ(game.file.text, "sohigh=51\n");

    Game again({.stored = game.file.text});
    again.startLevel();
    EXPECT_EQ(again.label(), "50");
}

TEST(Game, EveryScreenAfterTheIntroFadesInOverFiveFrames) {
    const std::vector<std::pair<const char*, Steps>> cases{
        {"menu", &Game::skipIntro},
        {"information", fromMenu("buttoninfo")},
        {"settings", fromMenu("buttonconfig")},
        {"level", &Game::startLevel},
        {"replay", fromLevel("button_hint")},
        {"end", reachEndScreen},
    };
    for (const auto& [screen, reach] : cases) {
        Game game(atLevel(endlvl));
        reach(game);
        // The steps stop at a screen that has just been built, so its fade must still be there
        // after four ticks and gone after the fifth.
        game.tick(4);
        EXPECT_EQ(game.fades().size(), 1) << screen;
        game.tick();
        EXPECT_THAT(game.fades(), IsEmpty()) << screen;
    }
}

TEST(Intro, KeepsItsFramesAndCountsOnlyActiveOnes) {
    Game game;
    std::vector<std::pair<int, std::string>> changes;
    for (int frame = 1; frame <= 170; ++frame) {
        // Taps in the first 39 frames must change nothing, which is why skipIntro waits for 40
        // frames before it taps.
        if (frame < 40) game.tap(game.stage.centre());
        game.tick();
        std::string state = game.main.backstatus() == STATUS_MENU ? "menu " : "";
        for (const char* child : {"bar1", "presents1"})
            if (game.title().frame() == 1 && game.title().child(child).visible) state += child;
        if (!game.sound.playing.empty()) state += "+song";
        if (changes.empty() || changes.back().second != state) changes.emplace_back(frame, state);
        // An inactive tick follows each active one. If these counted too, the menu would come
        // after about 85 rounds instead of 170. The state is read before this point, as
        // deactivation silences the song.
        game.stage.deactivate();
        game.tick();
        game.stage.activate();
    }
    EXPECT_THAT(changes,
                ElementsAre(std::pair(1, "bar1"), std::pair(40, "+song"),
                            std::pair(104, "presents1+song"), std::pair(170, "menu +song")));
}

TEST(Menu, TheFaceKeepsItsRhythmAcrossASideScreen) {
    Game game;
    game.skipIntro();
    const auto ticksToNextFace = [&] {
        const Clip& zif = game.title().clip("zif");
        int ticks = 0;
        // The cap of 20 ticks makes a face that has stopped changing fail the test instead of
        // hanging it.
        for (const int face = zif.frame(); zif.frame() == face && ticks < 20; ++ticks) game.tick();
        return ticks;
    };
    std::vector<int> gaps;
    for (int change = 0; change < 11; ++change) {
        // After a first gap of 9, the gaps repeat 8, 8, 8, 7. The detour comes just before the
        // eighth gap, where a rhythm begun anew would give 9 instead of 8.
        if (change == 7) {
            game.press("buttoninfo");
            game.press("buttonback");
        }
        gaps.push_back(ticksToNextFace());
    }
    EXPECT_THAT(gaps, ElementsAre(9, 8, 8, 8, 7, 8, 8, 8, 7, 8, 8));
}

TEST(Menu, TheFaceOutlastsASideScreenButNotALevel) {
    Game game;
    game.skipIntro();
    const auto face = [&] { return game.title().clip("zif").frame(); };
    // The first change of face takes nine ticks, so from here on a face that was reset can be told
    // from one that was kept.
    game.tick(9);
    const int drawn = face();
    ASSERT_NE(drawn, 1);
    game.press("buttoninfo");
    game.press("buttonback");
    EXPECT_EQ(face(), drawn);

    game.press("buttonplay");
    game.stage.backKey();
    game.tick();
    EXPECT_EQ(face(), 1);
}

TEST(Menu, AHeldArrowRepeatsUntilItIsLeftOrReleasedOrTheLevelsEnd) {
    Game game(atLevel(20));
    game.skipIntro();
    game.stage.pointerDown(1, game.title().child("buttonl").bounds().centre);
    std::string levels = game.label();
    // The press itself steps from 20 to 19. The first repeat comes at the tenth frame and the next
    // ones every second frame: 18 at 10, 17 at 12, 16 at 14.
    for (int frames : {9, 1, 1, 1, 2}) {
        game.tick(frames);
        levels += " " + game.label();
    }
    EXPECT_EQ(levels, "19 19 18 18 17 16");
    // Moving the finger off the arrow must end the repeats, although it is still down.
    game.stage.pointerMove(1, {});
    game.tick(30);
    EXPECT_EQ(game.label(), "16");
    game.press("buttonl");
    game.tick(30);
    EXPECT_EQ(game.label(), "15");

    game.stage.pointerDown(1, game.title().child("buttonr").bounds().centre);
    // The repeats go on while the stage is deactivated. From 15 they climb to 20, the highest
    // level reached, and stay there for the rest of the 60 ticks.
    game.stage.deactivate();
    game.tick(60);
    EXPECT_EQ(game.label(), "20");
}

TEST(Menu, SolvingAnEarlierLevelKeepsTheHighest) {
    Game game(atLevel(3));
    game.skipIntro();
    // More presses than there are levels to go back: 3, 2, 1, and the rest must leave it at 1.
    for (int press = 0; press < 5; ++press) game.press("buttonl");
    game.press("buttonplay");
    game.finishLevel();
    EXPECT_EQ(game.label(), "2");
    EXPECT_EQ(game.file.text, "sohigh=3\n");
    // The file is written once even though the highest level has not changed.
    EXPECT_EQ(game.file.saves, 1);
}

TEST(SideScreens, OfferTheLinksOfTheirEnvironment) {
    struct Case {
        Environment omgeving;
        std::string storeButton;
        Words storeAndPrivacy;
    };
    for (const Case& each :
         {Case{ENV_ANDROID, "buttongoogleplay", {"android", "privacy"}},
          Case{ENV_IOS, "buttonappstore", {"ios"}}, Case{ENV_AMAZON, "buttonamazon", {"amazon"}}}) {
        Game game({.omgeving = each.omgeving});
        game.skipIntro();
        game.press("buttoninfo");
        for (const char* button : {"buttongoogleplay", "buttonappstore", "buttonamazon"})
            EXPECT_EQ(game.title().child(button).visible, button == each.storeButton);
        for (int link = 1; link <= 6; ++link) game.press("kvlink" + std::to_string(link));
        // exchange also empties the list, so that the check further down sees only the store and
        // privacy links.
        EXPECT_THAT(std::exchange(game.browser.opened, {}),
                    ElementsAre("link1", "link2", "link3", "link4", "link5", "link6"));

        game.press(each.storeButton);
        game.press("buttonback");
        game.press("buttonconfig");
        // Only the Android row expects this press to open a page; in the others the list must
        // still hold just the store link.
        game.press("sprivacy");
        EXPECT_EQ(game.browser.opened, each.storeAndPrivacy);
        EXPECT_FALSE(game.title().child("buttonconsent").visible);
    }
}

TEST(SideScreens, OneTapTooManyOpensNoLink) {
    Game game({.screen = {600, 800}});
    game.skipIntro();
    // The rectangles below are given relative to the middle of the stage, and this moves them to
    // where they are drawn.
    const auto onStage = [&](Rect place) { return Transform{game.stage.centre()}(place); };
    const Rect consentButton =
        onStage(library().makeClip("standin_consent")->child("close").bounds());
    const Rect endingMiddle = onStage({{}, {160, 160}});
    const Rect endingPrompt = onStage({{0, 358}, {300, 60}});
    // Each row names a screen and a place where a finger may still be tapping when that screen
    // appears: the button that opened it, the close button of the consent sheet, or the parts of
    // the end screen. The places are measured now, while the menu is up.
    const std::vector<std::pair<const char*, Rect>> cases{
        {"buttonconfig", game.title().child("buttonconfig").bounds()},
        {"buttonconfig", consentButton},
        {"buttoninfo", game.title().child("buttoninfo").bounds()},
        {"buttoninfo", endingMiddle},
        {"buttoninfo", endingPrompt},
    };
    for (const auto& [screen, place] : cases) {
        game.press(screen);
        // Fifteen points cover each place up to its edges. For endingPrompt, x runs from -150 to
        // 150 and y from 328 to 388, measured from the middle of the stage.
        for (double x : {-0.5, -0.25, 0.0, 0.25, 0.5})
            for (double y : {-0.5, 0.0, 0.5})
                game.tap(place.centre + Point{x * place.size.width, y * place.size.height});
        EXPECT_THAT(std::exchange(game.browser.opened, {}), IsEmpty()) << screen;
        game.press("buttonback");
    }
}

TEST(SideScreens, PinTheBackButtonToTheTop) {
    // The share is the button's centre in button heights. Without a cutout its upper edge lies 0.6
    // - 0.5 = 0.1 of a height below the top, and with a cutout of 80 it lies 0.7 below.
    for (const auto& [cutout, share] : {std::pair{0, 0.6}, {80, 1.2}}) {
        Game game({.screen = {600, 1300}, .cutout = cutout});
        game.skipIntro();
        game.press("buttonconfig");
        const Rect button = game.title().child("buttonback").bounds();
        EXPECT_NEAR(button.centre.y, share * button.size.height, 1e-9);
    }
}

TEST(EndScreen, RestartsItsDancersAtEveryLateFrame) {
    Game game(atLevel(endlvl));
    reachEndScreen(game);
    for (int press = 1; press <= 13; ++press) {
        game.tick(7);
        game.tap(Point{});
        // The clip shows frame press + 1 after a tap, so the check covers frames 10 to 14. Seven
        // ticks have let the dancers move on, and each tap must put them back: the first at frame
        // 1, the ninth at 3 * 9 - 2 = 25.
        for (int k = 1; press >= 9 && k <= 9; ++k) {
            const Clip& dancer = game.clip("eind_scherm3").clip("cac" + std::to_string(k));
            EXPECT_TRUE(dancer.isPlaying() && dancer.parent() != nullptr);
            EXPECT_EQ(dancer.frame(), 3 * k - 2);
        }
    }
}

TEST(BackKey, LeadsOutOfEveryScreen) {
    struct Case {
        const char* screen;
        Steps reach;
        std::optional<BackStatus> leadsTo;
    };
    // nullopt means that the key exits the game. The second key in "level, twice" comes without a
    // tick in between and must already act as in the menu. After a won level the key leads onward,
    // here to the end screen, and not back to the menu.
    const std::vector<Case> cases{
        {"intro", [](Game&) {}, std::nullopt},
        {"menu", &Game::skipIntro, std::nullopt},
        {"end", reachEndScreen, std::nullopt},
        {"information", fromMenu("buttoninfo"), STATUS_MENU},
        {"settings", fromMenu("buttonconfig"), STATUS_MENU},
        {"level", &Game::startLevel, STATUS_MENU},
        {"level, twice", [](Game& game) { game.startLevel(), game.stage.backKey(); }, std::nullopt},
        {"replay", fromLevel("button_hint"), STATUS_LEVEL},
        {"on the way to the menu", fromLevel("button_back"), STATUS_MENU},
        {"after a level", [](Game& game) { game.startLevel(), game.solve(), game.tick(60); },
         STATUS_END},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.screen);
        Game game(atLevel(endlvl));
        each.reach(game);
        game.stage.backKey();
        EXPECT_EQ(game.stage.hasExited(), !each.leadsTo);
        if (!each.leadsTo) continue;
        // One tick must be enough to build the screen that the key leads to.
        game.tick();
        EXPECT_EQ(game.main.backstatus(), *each.leadsTo);
        EXPECT_FALSE(game.isBlank());
    }
}

TEST(Music, TheSwitchActsAndSavesAtOnce) {
    Game game;
    game.skipIntro();
    game.press("buttonconfig");
    for (const bool isOn : {false, true, false}) {
        // Music is on in an empty store, so the first press turns it off. The text is compared
        // right after each press, with no tick to wait for a save.
        game.press("buttonsound");
        EXPECT_EQ(game.file.text, isOn ? "musicon=1\n" : "musicon=0\n");
        EXPECT_EQ(game.title().clip("buttonsound").child("aan").visible, isOn);
        EXPECT_EQ(game.sound.playing.count("intro"), isOn ? 1 : 0);
    }
    Game silent({.stored = game.file.text});
    silent.startLevel();
    silent.stage.activate();
    silent.finishLevel();
    // Looks at the songs ever started, not at those still playing, so that even a brief sound at
    // activation or on a change of level would be caught.
    EXPECT_THAT(silent.sound.started, IsEmpty());
}

TEST(Music, TheBackgroundSilencesTheSongAndActivationRestartsIt) {
    Game game(atLevel(8));
    game.startLevel();
    game.stage.deactivate();
    EXPECT_THAT(game.sound.playing, IsEmpty());
    game.stage.activate();
    // A second activation in a row must not start the song twice.
    game.stage.activate();
    EXPECT_THAT(game.sound.playing, ElementsAre("song2"));
}

TEST(Music, AScreenLeftInTheBackgroundTakesItsSongWithIt) {
    for (const bool startsInLevel : {false, true}) {
        Game game;
        startsInLevel ? game.startLevel() : game.skipIntro();
        game.stage.deactivate();
        // The screen is left while the stage is deactivated. Activation afterwards must not bring
        // back the song of the screen that is gone.
        startsInLevel ? game.stage.backKey() : game.press("buttonplay");
        game.tick();
        game.stage.activate();
        EXPECT_EQ(game.main.backstatus(), startsInLevel ? STATUS_MENU : STATUS_LEVEL);
        EXPECT_THAT(game.sound.playing, IsEmpty());
    }
}

TEST(Store, WhateverItHoldsGivesALevelFromOneToFifty) {
    using namespace std::string_literals;
    // Numbers out of range go to the nearer end, and lines that are not a plain number are
    // skipped. 4294967298 is 2^32 + 2 and would pass for level 2 if cut to 32 bits. In the last
    // row the first "sohigh=3" ends a line of over a million letters, so only the 7 counts.
    const std::vector<std::pair<std::string, int>> cases{
        {"", 1},
        {"sohigh=", 1},
        {"sohi", 1},
        {"sohigh=12", 12},
        {"sohigh=12\r\n", 12},
        {"sohigh=12x\n", 1},
        {"sohigh=-3\n", 1},
        {"sohigh=4294967298\n", 50},
        {"sohigh=99999999999999999999999\n", 50},
        {"sohigh=-99999999999999999999999\n", 1},
        {"sohigh=3\0\n"s, 1},
        {"\xff\0\xfe\n\nsohigh=7\nsohigh=oops\n"s, 7},
        {std::string(1 << 20, 'x') + "sohigh=3\nsohigh=7\n", 7},
    };
    for (const auto& [stored, lvl] : cases)
        EXPECT_EQ(Game({.stored = stored}).lvl(), lvl) << stored.substr(0, 40);
}

TEST(Store, ASaveKeepsWhatAnotherCopyHasSaved) {
    Game game({.stored = "sohigh=3\nmusicon=1\n"});
    game.skipIntro();
    game.press("buttonconfig");
    game.file.text = "sohigh=8\nmusicon=1\n";
    // Only the switch has changed here, so the save must take the 8 from the file and not put back
    // the 3 that this game started with.
    game.press("buttonsound");
    EXPECT_EQ(game.file.text, "sohigh=8\nmusicon=0\n");

    game.press("buttonback");
    game.press("buttonplay");
    // Solving level 3 gives this game 4, which must not lower the 8, and the music setting found
    // in the file stays. Solving level 4 gives 5, and as the damaged file offers nothing to keep,
    // the game writes its own values.
    for (const auto& [found, saved] : {std::pair{"sohigh=8\nmusicon=1\n", "sohigh=8\nmusicon=1\n"},
                                       {"\xff damaged", "sohigh=5\nmusicon=0\n"}}) {
        game.file.text = found;
        game.finishLevel();
        EXPECT_EQ(game.file.text, saved);
    }
}

TEST(Store, TheGamePlaysOnWhenSavingFailsAndSavesLater) {
    Game game;
    game.file.isFull = true;
    game.startLevel();
    game.finishLevel();
    game.file.isFull = false;
    // The first save is lost, but progress in memory goes on from level 1 to 3, so this one save
    // makes up for both levels.
    game.finishLevel();
    EXPECT_EQ(game.file.text, "sohigh=3\n");
}

}  // namespace
}  // namespace vorpla
