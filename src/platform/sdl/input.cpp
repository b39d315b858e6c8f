/*
 * Translates SDL events into calls on the stage. deliver picks a handler by event type; pointer
 * handlers drop duplicates that SDL makes up from the other kind of device, then convert the
 * position with onStage. Focus, minimising and app switches all meet in setActive, which compares
 * with the stage's present state so that repeated events do nothing.
 */
#include "platform/sdl/input.h"

#include <limits>

namespace vorpla::sdl {
namespace {

// The mouse shares the id space of the fingers, whose SDL ids are passed on unchanged, so it takes
// the lowest value to stay apart.
constexpr PointerId mouse = std::numeric_limits<PointerId>::min();

// The stage is fitted into the window by letterbox, and undo reverses that fit, from window units
// back to stage units.
Point onStage(double x, double y, const Stage& stage, Extent window) {
    return letterbox({stage.stageWidth, stage.stageHeight}, window).undo({x, y});
}

// A touch that the system also reports as the mouse counts as a finger, and the other way round.

void deliverButton(const SDL_MouseButtonEvent& event, Stage& stage, Extent window) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Point at = onStage(event.x, event.y, stage, window);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        stage.pointerDown(mouse, at);
    else
        stage.pointerUp(mouse, at);
}

void deliverMotion(const SDL_MouseMotionEvent& event, Stage& stage, Extent window) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // Motion without the left button means that no press is going on, even if its release was
    // never reported, so the stage is told to let go of the pointer.
    if ((event.state & SDL_BUTTON_LMASK) != 0)
        stage.pointerMove(mouse, onStage(event.x, event.y, stage, window));
    else
        stage.pointerLost(mouse);
}

void deliverFinger(const SDL_TouchFingerEvent& event, Stage& stage, Extent window) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // Fingers on a touch pad steer the mouse; they do not touch the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as a share of the window: 0.25 across a window 800 wide is 200,
    // the same units as the mouse.
    const Point at =
        onStage(double{event.x} * window.width, double{event.y} * window.height, stage, window);
    switch (event.type) {
        case SDL_FINGERDOWN: stage.pointerDown(event.fingerId, at); break;
        case SDL_FINGERUP: stage.pointerUp(event.fingerId, at); break;
        default: stage.pointerMove(event.fingerId, at);
    }
}

void deliverKey(const SDL_KeyboardEvent& event, Stage& stage) {
    const SDL_Keycode key = event.keysym.sym;
    // A key held down sends repeats, which must not count as going back several times.
    if (event.repeat == 0 && (key == SDLK_AC_BACK || key == SDLK_ESCAPE)) stage.backKey();
}

/// One change brings several events, such as a restored window and then its focus.
void setActive(Stage& stage, bool active) {
    // Both tests keep activate and deactivate strictly alternating.
    if (active && stage.isdeactivated()) stage.activate();
    if (!active && !stage.isdeactivated()) stage.deactivate();
}

void deliverWindow(const SDL_WindowEvent& event, Stage& stage) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(stage, false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(stage, true); break;
        default: break;
    }
}

}  // namespace

void deliver(const SDL_Event& event, Stage& stage, Extent window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: deliverButton(event.button, stage, window); break;
        case SDL_MOUSEMOTION: deliverMotion(event.motion, stage, window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: deliverFinger(event.tfinger, stage, window); break;
        case SDL_KEYDOWN: deliverKey(event.key, stage); break;
        case SDL_WINDOWEVENT: deliverWindow(event.window, stage); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(stage, false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(stage, true); break;
        case SDL_QUIT: stage.exit(); break;
        default: break;
    }
}

}  // namespace vorpla::sdl
