/*
 * Takes a program from its command line to its exit code. The options are parsed first, so that a
 * bad one, or a request for help, ends the run before anything is loaded or a window opens. Then
 * come assets, library, window and stage, which live until `play` returns and reach it as
 * references in a `Setting`.
 */
#include "launch/launch.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <sstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vorpla {
namespace {

constexpr int longestSide = 8192;

// "540x960" is read as 540, an 'x' and 960. The stream must then be at its end, so "540x960p" is
// refused. Checking the shorter side against 1 and the longer against the limit covers both sides,
// whichever way the screen lies.
Extent parseSize(const std::string& text) {
    std::istringstream words(text);
    Extent size;
    const bool isRead = words >> size.width && words.get() == 'x' && words >> size.height;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (!isRead || !words.eof() || shorter < 1 || longer > longestSide)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x960, each up to " +
                                                 std::to_string(longestSide));
    return size;
}

/// Pictures pass through large, short-lived buffers on several threads. One heap that keeps its
/// pages spares the kernel mapping them again and again, which took a sixth of the start.
void reuseMemory() {
#ifdef __GLIBC__
    constexpr int largestBuffer = 16 << 20;
    // All threads share one arena.
    mallopt(M_ARENA_MAX, 1);
    // Buffers below 16 MiB come from the heap instead of a mapping of their own. Setting the
    // thresholds also stops glibc from adjusting them during the run.
    mallopt(M_MMAP_THRESHOLD, largestBuffer);
    mallopt(M_TRIM_THRESHOLD, largestBuffer);
#endif
}

}  // namespace

int launch(const Program& program, int argc, char** argv) {
    std::optional<Extent> size;
    int cutout = 0;
    bool withAdverts = false;

    CLI::App app(program.description, program.name);
    app.set_version_flag("--version", std::string(program.name) + " " + VORPLA_VERSION);
    // `size` stays empty without the option. An error thrown by `parseSize` leaves through
    // `app.parse`, inside the `try` below.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { size = parseSize(text); },
           "Play on a screen of this many pixels")
        ->option_text("WxH");
    app.add_option("--cutout", cutout, "Pretend that a cut-out takes so many pixels from the top")
        ->check(CLI::Range(0, longestSide))
        ->option_text("N");
    // Where adverts are not offered the flag is unknown, so giving it is a parse error.
    if (program.offersAdverts)
        app.add_flag("--adverts", withAdverts, "Show stand-ins for the consent form and adverts");

    try {
        app.parse(argc, argv);
        reuseMemory();
        const sdl::Assets assets;
        const Library library;
        for (const std::string& symbol : library.pictures()) assets.picture(symbol);
        sdl::Window window(program.title, size, assets);
        Stage stage(window.area(), cutout);
        program.play({assets, library, window, stage, withAdverts});
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too. They must be caught ahead of
        // `std::exception`, their base, or they would count as failures.
        return app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        std::cerr << program.name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace vorpla
