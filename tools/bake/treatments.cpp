/*
 * Changes a picture as a treatment such as dim=70% or ghost=#FFC83D says. `treated` splits the
 * name from the value, parses the value and picks a function. Each function returns a new picture
 * and leaves its input alone, so treatments can be chained. The larger ones are built from the
 * smaller: a ghost is tinted, rimmed, shrunk and laid on a spot.
 */
#include "treatments.h"

#include <algorithm>
#include <numbers>
#include <regex>
#include <stdexcept>

namespace vorpla::bake {
namespace {

Colour parseColour(const std::string& text) {
    static const std::regex form("#[0-9A-Fa-f]{6}");
    if (!std::regex_match(text, form)) {
        throw std::runtime_error("'" + text + "' is not a colour like #FFC83D");
    }
    constexpr int hexadecimal = 16;
    const auto rgb = std::stoul(text.substr(1), nullptr, hexadecimal);
    // The top byte is zero, so the opacity comes out as 0 and is dropped; the colour does not
    // depend on it. #FFC83D gives 1, 0.784 and 0.239.
    return unpack(static_cast<std::uint32_t>(rgb)).colour;
}

double parseShare(const std::string& text) {
    // Two digits without a leading zero, or 100: a share is never 0, so `shrunk` can divide by it.
    static const std::regex form("([1-9][0-9]|100)%");
    if (!std::regex_match(text, form)) {
        throw std::runtime_error("'" + text + "' is not a share from 10% to 100%");
    }
    constexpr double percent = 0.01;
    return std::stoi(text) * percent;
}

Picture recoloured(const Picture& picture, auto change) {
    return paint(picture.width(), picture.height(), [&](int x, int y) {
        const auto [colour, opacity] = picture.at(x, y);
        // Clear pixels stay clear, whatever `change` makes of their colour.
        return Pixel{change(colour), opacity};
    });
}

Picture padded(const Picture& picture, int marginX, int marginY) {
    return paint(picture.width() + 2 * marginX, picture.height() + 2 * marginY,
                 [&](int x, int y) { return picture.at(x - marginX, y - marginY); });
}

double meanLightness(const Picture& picture) {
    double light = 0;
    double area = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto [colour, opacity] = picture.at(x, y);
            // Weighted by opacity, so that clear surroundings and faint edges do not pull the mean
            // towards black.
            light += lightness(colour) * opacity;
            area += opacity;
        }
    }
    return area > 0 ? light / area : 0;
}

Picture dimmed(const Picture& picture, double light) {
    return recoloured(picture, [&](Colour colour) { return mix(black, colour, light); });
}

Picture tinted(const Picture& picture, Colour tint) {
    const double mean = meanLightness(picture);
    return recoloured(picture, [&](Colour colour) {
        const double light = lightness(colour);
        // With a mean of 0.4, a light of 0.2 lands halfway from black to the tint, 0.4 on the tint
        // itself, and 0.9 halfway to white. With a mean of 0 no light is below it, so nothing is
        // divided by 0.
        return light < mean ? mix(black, tint, light / mean) : mix(tint, white, light - mean);
    });
}

/// Shrinks by adding a margin, so that no detail is lost before the game scales the picture.
Picture shrunk(const Picture& picture, double share) {
    // A side of 100 at 50% gets a margin of 50 at both ends, which makes 200, of which the old
    // picture fills half.
    const auto margin = [&](int side) { return static_cast<int>((side / share - side) / 2); };
    return padded(picture, margin(picture.width()), margin(picture.height()));
}

bool isOnOutline(const Picture& picture, int x, int y) {
    // Pixels up to this opacity count as outside, so a faint haze around the shape gets no rim of
    // its own.
    constexpr double faint = 0.15;
    const auto isInside = [&](int dx, int dy) {
        return picture.at(x + dx, y + dy).opacity > faint;
    };
    return isInside(0, 0) &&
           !(isInside(-1, 0) && isInside(1, 0) && isInside(0, -1) && isInside(0, 1));
}

void setColour(const Pen& pen, Colour colour) {
    cairo_set_source_rgb(pen.get(), colour.red, colour.green, colour.blue);
}

/// The rim is a disc around every pixel of the outline, under the picture.
Picture rimmed(const Picture& picture, Colour colour) {
    constexpr int rimWidth = 4;
    // Makes room for the rim, so the result is 8 pixels wider and higher than the picture.
    const Picture top = padded(picture, rimWidth, rimWidth);
    Picture rim(top.width(), top.height());
    const Pen pen = rim.pen();
    for (int y = 0; y < top.height(); ++y) {
        for (int x = 0; x < top.width(); ++x) {
            if (isOnOutline(top, x, y)) {
                // A fainter pixel reaches less far, which keeps the rim from stepping.
                const double reach = rimWidth - 0.5 + top.at(x, y).opacity;
                // Keeps cairo from joining this disc to the one before with a line.
                cairo_new_sub_path(pen.get());
                // An opaque pixel reaches 4.5 from its centre, which is 4 beyond its own edge.
                cairo_arc(pen.get(), x + 0.5, y + 0.5, reach, 0, 2 * std::numbers::pi);
            }
        }
    }
    setColour(pen, colour);
    // One fill for all the discs, so that the places where they overlap are not painted over and
    // over.
    cairo_fill(pen.get());
    rim.overlay(top);
    return rim;
}

Colour negative(Colour colour) {
    return {1 - colour.red, 1 - colour.green, 1 - colour.blue};
}

/// The same hue, but light: blue takes more white for that than yellow does.
Colour pastel(Colour colour) {
    constexpr double lightEnough = 0.8;
    const double strongest = std::max({colour.red, colour.green, colour.blue});
    // Brings the strongest channel up to 1, which keeps the hue. Black has no hue and becomes
    // white.
    const Colour vivid = strongest > 0 ? mix(black, colour, 1 / strongest) : white;
    const double light = lightness(vivid);
    // Pure blue has a lightness of 0.11 and takes 0.69 / 0.89 = 0.78 of white, which brings it to
    // 0.8. Pure yellow, at 0.89, stays as it is.
    return light < lightEnough ? mix(vivid, white, (lightEnough - light) / (1 - light)) : vivid;
}

/// A colour that shows on `ground` and is plainly of its family.
Colour inkFor(Colour ground) {
    constexpr double paleGround = 0.6;
    // Between two negatives `pastel` darkens instead, to a lightness of 0.2 at most. A white
    // ground gets black ink, and a black ground gets white.
    return lightness(ground) > paleGround ? negative(pastel(negative(ground))) : pastel(ground);
}

/// A square with round corners, with an opaque ground and a dashed edge.
Picture spot(int width, int height, Colour ground) {
    // Lengths are shares of the picture's side.
    constexpr double halfSide = 0.47;
    constexpr double radius = 0.2;
    constexpr double lineWidth = 0.04;
    constexpr double straight = halfSide - radius;
    constexpr double quarterTurn = std::numbers::pi / 2;
    constexpr double dashesPerSide = 4;
    // A side with one corner is 0.54 + 0.314 = 0.854 long, and four dashes with four equal gaps
    // make each 0.107. With a whole number per side the pattern meets itself at the end.
    constexpr double dash = (2 * straight + quarterTurn * radius) / dashesPerSide / 2;

    Picture picture(width, height);
    const Pen pen = picture.pen();
    cairo_translate(pen.get(), width / 2.0, height / 2.0);
    // From here on the picture is 1 wide and 1 high around its middle, and the line width is
    // scaled along with it.
    cairo_scale(pen.get(), width, height);
    // Starting in the middle of a side and of a dash makes the dashes symmetrical.
    cairo_move_to(pen.get(), halfSide, 0);
    for (int corner = 0; corner < 4; ++corner) {
        // Cairo adds the straight line from the current point to the start of the arc.
        cairo_arc(pen.get(), straight, straight, radius, 0, quarterTurn);
        // Turns the axes for the next corner; what is already in the path stays where it is.
        cairo_rotate(pen.get(), quarterTurn);
    }
    cairo_close_path(pen.get());
    setColour(pen, ground);
    cairo_fill_preserve(pen.get());
    setColour(pen, inkFor(ground));
    cairo_set_line_width(pen.get(), lineWidth);
    cairo_set_line_cap(pen.get(), CAIRO_LINE_CAP_ROUND);
    // The single length serves for dashes and gaps alike, and the offset of half a dash starts the
    // stroke in the middle of one.
    cairo_set_dash(pen.get(), &dash, 1, dash / 2);
    cairo_stroke(pen.get());
    return picture;
}

/// As large as the larger of the two.
Picture stacked(const Picture& bottom, const Picture& top) {
    Picture both(std::max(bottom.width(), top.width()), std::max(bottom.height(), top.height()));
    // Each picture is stretched to the full size, even if its proportions differ.
    both.overlay(bottom);
    both.overlay(top);
    return both;
}

Picture asTarget(const Picture& picture, Colour ground) {
    constexpr double withinTheDashes = 0.78;
    const Picture small = shrunk(picture, withinTheDashes);
    return stacked(spot(small.width(), small.height(), ground), small);
}

/// Keeps the shape and a trace of the features, in shades of the ground.
Picture asGhost(const Picture& picture, Colour ground) {
    constexpr double presence = 0.38;
    const Colour ink = inkFor(ground);
    // The rim goes on before `asTarget` adds its margin, so it is shrunk along with the picture.
    return asTarget(rimmed(tinted(picture, mix(ground, ink, presence)), ink), ground);
}

}  // namespace

Picture treated(const Picture& picture, const std::string& treatment, const Sources& sources) {
    const auto equals = treatment.find('=');
    // Without an equals sign the whole word is the name, and the value is empty, which the parsers
    // refuse.
    const std::string name = treatment.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : treatment.substr(equals + 1);

    if (name == "dim") {
        return dimmed(picture, parseShare(value));
    }
    if (name == "tint") {
        return tinted(picture, parseColour(value));
    }
    if (name == "rim") {
        return rimmed(picture, parseColour(value));
    }
    if (name == "size") {
        return shrunk(picture, parseShare(value));
    }
    if (name == "on") {
        // Here the loaded picture goes underneath; for `with` it goes on top.
        return stacked(sources.load(value), picture);
    }
    if (name == "with") {
        return stacked(picture, sources.load(value));
    }
    if (name == "ghost") {
        return asGhost(picture, parseColour(value));
    }
    if (name == "target") {
        return asTarget(picture, parseColour(value));
    }
    throw std::runtime_error("there is no treatment '" + name + "'");
}

}  // namespace vorpla::bake
