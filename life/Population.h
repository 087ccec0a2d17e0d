#pragma once
// The living cells of one generation: in each channel, and their sum (a cell
// alive in all three channels counts three times in the total).
struct Population {
    int Total = 0;
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const Population&, const Population&) = default;
};
