// The threshold tables every run builds and the kernels read: each byte's
// channel, a whole vector step past the row, and the rule's own idea of alive.
#include "life/Rule.h"
#include "life/SweepBytes.h"
#include "life/ThresholdTables.h"

#include <gtest/gtest.h>

TEST(ThresholdTables, HoldEachBytesChannelForTheRowAndAVectorStepBeyond)
{
    struct Case {
        Thresholds thresholds;    // red, green, blue
        std::int8_t above[3];     // bytes 0, 1, 2 of a cell: blue, green, red
        int valid[3];             // -1: no mask table at all
    };
    const Case cases[] = {
        {{128, 128, 128}, {0, 0, 0}, {-1, -1, -1}},
        {{200, 0, 254}, {126, -128, 72}, {-1, -1, -1}},
        {{300, -5, 128}, {0, -128, 126}, {0xFF, 0, 0}},   // clamped where the mask empties the channel
        {{255, 254, -1}, {-128, 126, 126}, {0, 0xFF, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thresholds.Red << "," << c.thresholds.Green << "," << c.thresholds.Blue);
        const std::size_t rowBytes = 3 * 7;
        const ThresholdTables tables(c.thresholds, rowBytes);
        ASSERT_EQ(tables.Size(), rowBytes + VectorStepBytes);
        const ChannelTables t = tables.Tables();
        ASSERT_EQ(t.valid == nullptr, c.valid[0] < 0);
        for (std::size_t i = 0; i < tables.Size(); ++i) {
            EXPECT_EQ(t.above[i], c.above[i % 3]) << "byte " << i;
            if (t.valid) {
                EXPECT_EQ(t.valid[i], c.valid[i % 3]) << "byte " << i;
            }
        }
    }
}

TEST(ThresholdTables, LiveWhereTheRuleSaysAliveAndMaskEveryOtherThreshold)
{
    for (int threshold = -3; threshold <= 258; ++threshold) {
        const ThresholdTables tables({threshold, threshold, threshold}, 3);
        const ChannelTables t = tables.Tables();
        const bool masked = t.valid && t.valid[0] == 0;
        EXPECT_EQ(masked, threshold < 0 || threshold >= 255) << threshold;
        if (masked) continue; // every new value is 0 there, whatever lives
        for (int value = 0; value < 256; ++value)
            ASSERT_EQ(LiveMask(std::uint8_t(value), t.above[0]) != 0, Alive(value, threshold))
                << "value " << value << ", threshold " << threshold;
    }
}
