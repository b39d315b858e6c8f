#pragma once

#include <optional>

#include "platform/sdl/painter.h"
#include "platform/services.h"

namespace vorpla::sdl {

/// The real screen: it feeds a stage with ticks and input, and shows it.
class Window : public Browser {
public:
    /// Without a size it fills a portrait display, and is an upright window on any other.
    /// With one, that sets the area, however small the window has to be.
    Window(const char* title, std::optional<Extent> size, const Assets& assets);

    /// Where the game plays, in pixels.
    Extent area() const { return area_; }

    /// Returns when the stage exits, the window is closed, or on SIGINT or SIGTERM.
    void run(Stage& stage);

    void openLink(const std::string& url) override { SDL_OpenURL(url.c_str()); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void makePainter();
    void handle(const SDL_Event& event, Stage& stage);
    void show(const Stage& stage);

    const Assets& assets_;
    bool usesGpu_;
    Video video_;
    bool fillsDisplay_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Extent area_;
    Renderer renderer_;
    std::optional<Painter> painter_;
};

}  // namespace vorpla::sdl
