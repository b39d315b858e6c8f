/*
 * Checks how SDL events reach the stage: which of them count, and where on the stage they land.
 * Each helper fills in one kind of event and delivers it for a window of 1000 by 960, and the
 * tests listen with handlers or read the pointer.
 */
#include "platform/sdl/input.h"

#include <gmock/gmock.h>

#include "support/player.h"

namespace vorpla {
namespace {

struct InputTest : testing::Test, Player {
    InputTest() {
        // The dummy driver needs no display, and the override priority makes it win over the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~InputTest() override { SDL_Quit(); }

    /// Half the stage's size, with a bar of 230 on either side.
    void send(SDL_Event event) { sdl::deliver(event, stage, {1000, 960}); }

    void button(Uint32 type, Uint32 mouse, Uint8 which) {
        SDL_Event event{type};
        event.button.which = mouse;
        event.button.button = which;
        // On the stage this is (250 - 230) * 2 = 40 across and 240 * 2 = 480 down.
        event.button.x = 250;
        event.button.y = 240;
        send(event);
    }

    void finger(Uint32 type) {
        SDL_Event event{type};
        // SDL gives touches as fractions of the window, so 0.25 is the same point as the 250, 240
        // of the mouse.
        event.tfinger.x = event.tfinger.y = 0.25;
        send(event);
    }

    void key(SDL_Keycode code, Uint8 repeat) {
        SDL_Event event{SDL_KEYDOWN};
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        send(event);
    }

    void window(SDL_WindowEventID what) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = static_cast<Uint8>(what);
        send(event);
    }
};

TEST_F(InputTest, EachTouchOrLeftClickIsOnePressAtTheRightPlace) {
    std::vector<Point> presses;
    const Handler press(stage, Event::press, [&] { presses.push_back(stage.pointer()); });
    finger(SDL_FINGERDOWN);
    finger(SDL_FINGERUP);
    // SDL can also report a touch as a mouse click, marked with this mouse number. Counting it
    // would make two presses of one touch, so only the finger and the real left click remain.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        button(type, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
    button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT);
    EXPECT_THAT(presses, testing::ElementsAre(Point{40, 480}, Point{40, 480}));
}

TEST_F(InputTest, AHeldMouseTakesThePointerAlong) {
    button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT);
    SDL_Event event{SDL_MOUSEMOTION};
    event.motion.which = 0;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = 500;
    event.motion.y = 100;
    send(event);
    // The bar is taken off before scaling: (500 - 230) * 2 = 540, and 100 * 2 = 200.
    EXPECT_EQ(stage.pointer(), (Point{540, 200}));
}

TEST_F(InputTest, OnlyAFreshEscapeOrBackKeyIsTheBackKey) {
    int keys = 0;
    const Handler back(stage, Event::backKey, [&] { ++keys; });
    key(SDLK_ESCAPE, 0);
    // A repeat comes from a key that is still held down, so it must not go back a second time.
    key(SDLK_ESCAPE, 1);
    key(SDLK_LEFT, 0);
    key(SDLK_AC_BACK, 0);
    EXPECT_EQ(keys, 2);
}

TEST_F(InputTest, OneTripToTheBackgroundIsOneDeactivationAndOneActivation) {
    std::string log;
    const Handler away(stage, Event::deactivate, [&] { log += "away "; });
    const Handler back(stage, Event::activate, [&] { log += "back"; });
    // The first gain of focus changes nothing, as the stage is already active. Losing focus and
    // being minimized are one departure, and being restored and regaining focus are one return, so
    // each handler runs once.
    for (auto what :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
        window(what);
    EXPECT_EQ(log, "away back");
}

}  // namespace
}  // namespace vorpla
