/*
 * Resamples an image with premultiplied floats, and can slant it on the way. tapsFor works out,
 * once for the columns and once for the rows, which source pixels feed a result pixel and with
 * what weight. For each result row, scaled blends source rows from RowWindow at the source's
 * width, scaleRow resizes that one row sideways and shifts it, and store turns it back into plain
 * bytes. Result rows have to be made from the top down, because RowWindow reuses the space of
 * earlier rows.
 */
#include "platform/image.h"

#include <algorithm>
#include <numeric>

namespace vorpla {
namespace {

constexpr std::size_t alpha = Image::channels - 1;
constexpr float opaque = 255;

/// Premultiplied, so that what cannot be seen does not tint what can. As a vector, all four
/// channels are worked on at once.
using Pixel = float __attribute__((vector_size(Image::channels * sizeof(float))));
using WholePixel = int __attribute__((vector_size(sizeof(Pixel))));

/// The run of source pixels that make one pixel of the result.
struct Taps {
    std::size_t first = 0;
    std::vector<float> weights;
};

/// Catmull-Rom: sharp, with hardly a halo.
double kernel(double distance) {
    const double x = std::abs(distance);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    return x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

std::vector<Taps> tapsFor(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    // When shrinking, the kernel is stretched by the ratio, so that no source pixel is skipped;
    // when enlarging, it keeps its reach of two source pixels.
    const double spread = std::max(ratio, 1.0);
    std::vector<Taps> all(static_cast<std::size_t>(to));
    for (int i = 0; Taps & taps : all) {
        // Pixels are centred on half units, hence both halves. From 4 pixels to 2, ratio and
        // spread are 2, and result pixel 0 is centred at 0.5; its taps would run from -3 to 4 and
        // are cut to 0 to 3.
        const double centre = (i++ + 0.5) * ratio - 0.5;
        const int first = std::max(0, static_cast<int>(std::floor(centre - 2 * spread)) + 1);
        const int end = std::min(from, static_cast<int>(std::ceil(centre + 2 * spread)));
        taps.first = static_cast<std::size_t>(first);
        for (int source = first; source < end; ++source)
            taps.weights.push_back(static_cast<float>(kernel((source - centre) / spread)));
        const float sum = std::accumulate(taps.weights.begin(), taps.weights.end(), 0.0F);
        // A stretched kernel adds up to about the spread, and the image's edge cuts taps off, so
        // the weights are brought back to a sum of 1 to keep the brightness.
        for (float& weight : taps.weights) weight /= sum;
    }
    return all;
}

/// The source's rows as pixels. Only the few that are being blended are held at a time.
class RowWindow {
public:
    RowWindow(const Image& source, std::size_t rows) : source_(source), rows_(rows) {}

    /// Rows must be asked for from the top downwards, going back less than the window's height.
    const std::vector<Pixel>& operator[](std::size_t y) {
        for (; loaded_ <= y; ++loaded_) load(loaded_);
        return rows_[y % rows_.size()];
    }

private:
    void load(std::size_t y) {
        std::vector<Pixel>& row = rows_[y % rows_.size()];
        row.resize(static_cast<std::size_t>(source_.extent.width));
        const std::uint8_t* in = source_.row(static_cast<int>(y)).data();
        for (Pixel& pixel : row) {
            const float cover = static_cast<float>(in[alpha]) * (1 / opaque);
            // Alpha goes in as 255 and so comes out as itself: bytes 200, 100, 0, 51 have a cover
            // of 0.2 and become 40, 20, 0, 51.
            pixel = __builtin_convertvector((WholePixel{in[0], in[1], in[2], 255}), Pixel) * cover;
            in += Image::channels;
        }
    }

    const Image& source_;
    std::vector<std::vector<Pixel>> rows_;
    std::size_t loaded_ = 0;
};

void store(const std::vector<Pixel>& pixels, std::span<std::uint8_t> row) {
    std::uint8_t* out = row.data();
    for (const Pixel& pixel : pixels) {
        // Fainter pixels keep the zero bytes that a new Image starts with, so the row must be
        // fresh. This also keeps the division below away from zero.
        if (pixel[alpha] >= 0.5F) {
            const float uncover = opaque / pixel[alpha];
            Pixel plain = pixel * Pixel{uncover, uncover, uncover, 1} + 0.5F;
            // The kernel's negative weights can push a channel below 0 or above 255, which would
            // wrap around in a byte.
            plain = plain > 0 ? plain : Pixel{};
            plain = plain < opaque ? plain : Pixel{} + opaque;
            const WholePixel whole = __builtin_convertvector(plain, WholePixel);
            for (std::size_t c = 0; c < Image::channels; ++c)
                out[c] = static_cast<std::uint8_t>(whole[c]);
        }
        out += Image::channels;
    }
}

/// Scales a row into `out`, `shift` pixels from its left end.
void scaleRow(const std::vector<Pixel>& row, const std::vector<Taps>& across, float shift,
              std::vector<Pixel>& out) {
    std::ranges::fill(out, Pixel{});
    auto x = static_cast<std::size_t>(shift);
    const float spill = shift - static_cast<float>(x);
    for (const Taps& taps : across) {
        Pixel sum{};
        for (std::size_t source = taps.first; float weight : taps.weights)
            sum += row[source++] * weight;
        out[x++] += sum * (1 - spill);
        // With a shift of 2.25, a pixel gives three quarters to its own place and a quarter to the
        // next. With no fraction, the last pixel may have no next place in the row, so the test
        // also guards the end of `out`.
        if (spill > 0) out[x] += sum * spill;
    }
}

}  // namespace

Image scaled(const Image& source, Extent size, int lean) {
    const std::vector<Taps> across = tapsFor(source.extent.width, size.width);
    const std::vector<Taps> down = tapsFor(source.extent.height, size.height);
    const auto reach = [](const Taps& taps) { return taps.weights.size(); };
    // The window is as high as the longest run of taps, so no row is overwritten while a result
    // row still needs it. The height asked for must be at least 1, or there is no longest run.
    RowWindow rows(source, reach(*std::ranges::max_element(down, {}, reach)));

    Image result({size.width + std::abs(lean), size.height});
    std::vector<Pixel> blended(static_cast<std::size_t>(source.extent.width));
    std::vector<Pixel> finished(static_cast<std::size_t>(result.extent.width));
    for (int y = 0; const Taps& taps : down) {
        std::ranges::fill(blended, Pixel{});
        for (std::size_t sourceY = taps.first; float weight : taps.weights) {
            const std::vector<Pixel>& row = rows[sourceY++];
            for (std::size_t x = 0; x < row.size(); ++x) blended[x] += row[x] * weight;
        }
        const double height = 1 - (y + 0.5) / size.height;
        // The shift is taken at the middle of the row and never falls below 0. For a height of 2,
        // a lean of 4 shifts the rows by 3 and 1, and a lean of -4 by 1 and 3.
        scaleRow(blended, across, static_cast<float>(lean * height - std::min(lean, 0)), finished);
        store(finished, result.row(y++));
    }
    return result;
}

}  // namespace vorpla
