#include "life/ThresholdTables.h"

#include <algorithm>

ThresholdTables::ThresholdTables(Thresholds thresholds, std::size_t rowBytes)
    : above_(rowBytes + VectorStepBytes), valid_(rowBytes + VectorStepBytes)
{
    for (std::size_t i = 0; i < above_.size(); ++i) {
        // Below 0 every value lives and from 255 on none does: either way every
        // cell has 0 or 8 live neighbours and becomes 0.
        const int t = ThresholdOf(thresholds, int(i % 3));
        above_[i] = std::int8_t(std::clamp(t, 0, 254) ^ 0x80);
        valid_[i] = (t < 0 || t >= 255) ? 0 : 0xFF;
    }
    masked_ = std::find(valid_.begin(), valid_.end(), 0) != valid_.end();
}
