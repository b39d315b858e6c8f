/*
 * Opens an SDL window and plays a stage in it until the stage exits. The constructor chooses
 * between GPU and software painting, sizes the window and fixes the game's area. `run` then waits
 * for input until the next tick is due, hands events to `handle`, advances the stage and calls
 * `show`. `makePainter` builds the renderer and painter as a pair, at the start and again when a
 * resize or a device reset has made them useless.
 */
#include "platform/sdl/window.h"

#include <unistd.h>

#include <algorithm>

#include "platform/frame_clock.h"
#include "platform/sdl/input.h"

namespace vorpla::sdl {
namespace {

namespace fs = std::filesystem;

/// Asking OpenGL would load its software imitation, which alone outweighs the whole game.
bool hasGpu() {
    // The hint can also come from the environment, and it settles the matter before a device is
    // looked at. A wrong yes does little harm, as `makePainter` falls back on software.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(driver) != "software";
    // With an error code, a missing directory gives an empty range instead of an exception.
    std::error_code ignored;
    const auto isUsable = [](const fs::path& device) {
        return access(device.c_str(), R_OK | W_OK) == 0;
    };
    const auto isRenderNode = [&](const fs::path& device) {
        return device.filename().string().starts_with("renderD") && isUsable(device);
    };
    return std::ranges::any_of(fs::directory_iterator("/dev/dri", ignored), isRenderNode) ||
           isUsable("/dev/nvidiactl");
}

/// Left to itself SDL would fall back on a driver that shows nothing.
std::string videoDrivers() {
    // SDL tries the names from left to right. With both variables set the list is
    // `x11,wayland,kmsdrm`, with neither just `kmsdrm`.
    std::string drivers;
    if (SDL_getenv("DISPLAY") != nullptr) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY") != nullptr) drivers += "wayland,";
    return drivers + "kmsdrm";
}

/// The size of the display, if that is upright.
std::optional<Extent> portraitDisplay() {
    // If SDL cannot tell the bounds, they stay zero, and 0 > 0 counts as not upright. So does a
    // square display.
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    return display.h > display.w ? std::optional(Extent{display.w, display.h}) : std::nullopt;
}

/// What the desktop's panels leave of the display.
SDL_Rect usableBounds() {
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    return usable;
}

// A size asked for comes first, then an upright display as a whole, then an upright window in the
// room that is left. A usable height of 1050 leaves 1002 under the title bar. SDL's video must be
// running by now.
Extent windowSize(std::optional<Extent> screen) {
    constexpr int roomForTitleBar = 48;
    const SDL_Rect usable = usableBounds();
    const Extent room{usable.w, usable.h - roomForTitleBar};
    return screen ? fittedWindow(*screen, room) : portraitDisplay().value_or(uprightWindow(room));
}

SDL_Window* openWindow(const char* title, Extent size, bool hasBorder) {
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                         (hasBorder ? 0U : Uint32{SDL_WINDOW_BORDERLESS});
    const SDL_Rect usable = usableBounds();
    // Centres the window in the usable part, which may not begin at 0. With 1920 pixels from x =
    // 0, a window 600 wide starts at 660.
    const int left = usable.x + (usable.w - size.width) / 2;
    const int top = usable.y + (usable.h - size.height) / 2;
    return checked(SDL_CreateWindow(title, left, top, size.width, size.height, flags),
                   "cannot open a window");
}

void setIcon(SDL_Window& window, Image icon) {
    // The surface borrows the pixels of `icon`, which is a parameter and so outlives it. SDL makes
    // its own copy for the window.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.bytes.data(), icon.extent.width, icon.extent.height, 0,
        static_cast<int>(icon.rowBytes()), SDL_PIXELFORMAT_BGRA32));
    SDL_SetWindowIcon(&window, surface.get());
}

int millisecondsUntil(FrameClock::Time time) {
    using namespace std::chrono;
    // Rounds up: with 0.3 ms to go, 0 would make the loop spin until the tick is due. A time
    // already past gives 0, since SDL takes -1 as a wait without end.
    return std::max(0, static_cast<int>(ceil<milliseconds>(time - steady_clock::now()).count()));
}

}  // namespace

Window::Video::Video() {
    // These hints go before `SDL_Init`, which picks the video driver by them.
    SDL_SetHint(SDL_HINT_APP_NAME, "Vorpla");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers().c_str());
    // Without this and the next hint SDL could report one touch as a mouse press as well, or the
    // reverse, and the stage would get the same press under two ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("cannot open a display; check DISPLAY or WAYLAND_DISPLAY");
    SDL_StopTextInput();
    // Only X11 can show a surface without the help of OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The order of the members matters here. `video_` starts SDL before `portraitDisplay` and
// `openWindow` ask it for anything, and as members are destroyed in reverse, the painter, renderer
// and window are gone before `SDL_Quit`.
Window::Window(const char* title, std::optional<Extent> size, const Assets& assets)
    : assets_(assets),
      usesGpu_(hasGpu()),
      fillsDisplay_(!size && portraitDisplay()),
      window_(openWindow(title, windowSize(size), !fillsDisplay_)) {
    const Extent least = gameArea({});
    SDL_SetWindowMinimumSize(window_.get(), least.width, least.height);
    setIcon(*window_, readPng(assets.picture("icon")));
    makePainter();
    // Measured in true pixels, which on a high density display can outnumber the units of the
    // window size.
    SDL_GetRendererOutputSize(renderer_.get(), &area_.width, &area_.height);
    // A tiling window manager may have had its own idea of the shape.
    if (area_.width > area_.height) area_ = uprightWindow(area_);
    // A size passed in overrides what was measured, so the area can be larger than the window.
    area_ = gameArea(size.value_or(area_));
}

void Window::run(Stage& stage) {
    show(stage);
    // Only now, since SDL waits for the window manager to answer.
    if (fillsDisplay_) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);

    // The clock gets its starting time after the first paint, so that a slow one does not count as
    // ticks owed.
    FrameClock clock(std::chrono::steady_clock::now());
    while (!stage.hasExited()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, millisecondsUntil(clock.nextTick())) != 0)
            handle(event, stage);
        while (!stage.hasExited() && SDL_PollEvent(&event) != 0) handle(event, stage);

        // After a delay several ticks can be due. They run in a row and are shown by a single
        // paint.
        const int ticks = clock.takeTicks(std::chrono::steady_clock::now());
        for (int tick = 0; tick < ticks && !stage.hasExited(); ++tick) stage.tick();
        if (ticks > 0) show(stage);
    }
}

void Window::makePainter() {
    // The painter holds textures of the renderer, so it goes first. The old renderer must be gone
    // before a new one is asked for, since SDL allows one for a window.
    painter_.reset();
    renderer_.reset();
    if (usesGpu_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // A failed attempt is remembered, so later calls go straight to software.
    usesGpu_ = renderer_ != nullptr;
    if (!usesGpu_) {
        // Painting on the window's own surface lets `show` send just the part that changed.
        SDL_Surface* surface = checked(SDL_GetWindowSurface(window_.get()), "cannot draw");
        renderer_.reset(checked(SDL_CreateSoftwareRenderer(surface), "cannot draw"));
    }
    // The window's surface keeps its picture between paints. A GPU's back buffer need not after it
    // is presented, hence the negation.
    painter_.emplace(*renderer_, assets_, !usesGpu_);
}

void Window::handle(const SDL_Event& event, Stage& stage) {
    const bool isWindowEvent = event.type == SDL_WINDOWEVENT;
    const bool isResized = isWindowEvent && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    const bool isExposed = isWindowEvent && event.window.event == SDL_WINDOWEVENT_EXPOSED;
    // A resize makes the old window surface invalid, and the software renderer draws on that. A
    // device reset loses the textures, so the cache has to go with the painter.
    if ((isResized && !usesGpu_) || event.type == SDL_RENDER_DEVICE_RESET) makePainter();
    if (isResized || isExposed) painter_->invalidate();

    Extent window;
    SDL_GetWindowSize(window_.get(), &window.width, &window.height);
    deliver(event, stage, window);
}

void Window::show(const Stage& stage) {
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    const std::optional<SDL_Rect> painted = painter_->paint(stage);
    // Nothing was painted, so what is on the screen still holds.
    if (!painted) return;
    if (usesGpu_)
        SDL_RenderPresent(renderer_.get());
    else
        SDL_UpdateWindowSurfaceRects(window_.get(), &*painted, 1);
}

}  // namespace vorpla::sdl
