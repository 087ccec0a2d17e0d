/*
 * Steps the rule over the picture sample by sample, for the engine to be compared against. The
 * constructor frames the area in black and copies the picture into a work raster. Step runs
 * Compute, which keeps the rows above and at the sample row as copies and reads the row below
 * straight from the picture. At cell sizes above 1, each block is painted into the picture at
 * once. At size 1 the picture changes only after the sweep, so every read sees the old generation.
 */
#pragma once
// The sweep written as plainly as it can be: two row buffers, the rule for
// every sample cell and channel, each block drawn with FillRect, and at cell
// size 1 the whole work picture copied into the picture. The engine is held
// to it byte for byte.
#include "life/LifeRun.h"

#include <algorithm>
#include <cstring>
#include <vector>

class ReferenceRun {
public:
    ReferenceRun(Raster& picture, int W, int H, int n, Thresholds t) : picture_(picture), n_(n), t_(t)
    {
        picture.FrameRect({0, 0, W, H}, clBlack);
        work_ = picture;
        W_ = std::min(W, picture.Width());
        H_ = std::min(H, picture.Height());
    }

    Population Step()
    {
        const Population counts = Compute();
        if (n_ == 1) picture_ = work_;
        return counts;
    }

private:
    Population Compute()
    {
        Population counts;
        const int W = W_, H = H_, n = n_;
        // There are no sample cells here. With W = 3 and n = 2, for example, W - 1 <= n holds and
        // all counts stay zero.
        if (n < 1 || W - 1 <= n || H - 1 <= n) return counts;
        // Byte k of a pixel is blue, green, red in that order, which is why FillRect gets the
        // values reversed.
        const int threshold[3] = {t_.Blue, t_.Green, t_.Red};
        int* living[3] = {&counts.Blue, &counts.Green, &counts.Red};
        const Raster& old = picture_;
        const std::size_t bytes = std::size_t(W) * 3;
        std::vector<std::uint8_t> previous(old.ScanLine(0), old.ScanLine(0) + bytes);
        std::vector<std::uint8_t> current(old.ScanLine(1), old.ScanLine(1) + bytes);
        for (int y = 1; y < H - n; y += n) {
            // y < H - n keeps the row below inside the area.
            const std::uint8_t* next = old.ScanLine(y + n);
            for (int x = 1; x < W - n; x += n) {
                // For x = 1 and any n, the left neighbour is column 0, the frame. Likewise the
                // first row above is row 0. r stays below W because x < W - n.
                const int l = std::max(x - n, 0) * 3, c = x * 3, r = (x + n) * 3;
                std::uint8_t value[3];
                for (int k = 0; k < 3; ++k) {
                    const std::uint8_t neighbours[8] = {previous[l + k], previous[c + k], previous[r + k],
                                                        current[l + k],  current[r + k],  next[l + k],
                                                        next[c + k],     next[r + k]};
                    value[k] = NextValue(current[c + k], neighbours, threshold[k]);
                    work_.ScanLine(y)[c + k] = value[k];
                    if (Alive(value[k], threshold[k])) ++*living[k];
                }
                if (n > 1) picture_.FillRect({x, y, x + n, y + n}, RGB(value[2], value[1], value[0]));
            }
            previous = current;
            // Row y + n is copied before any of its blocks are painted, so its neighbours are
            // still the old generation.
            std::memcpy(current.data(), old.ScanLine(y + n), bytes);
        }
        counts.Total = counts.Red + counts.Green + counts.Blue;
        return counts;
    }

    Raster& picture_;
    Raster work_;
    int W_, H_;
    const int n_;
    const Thresholds t_;
};
