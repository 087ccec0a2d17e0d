// What the population chart costs a run: recording a generation's counts, and
// one drawing of the window over a million recorded generations (at most one
// a screen frame), next to one generation of the start-up 320 x 240 area, the
// fastest run there is. Report both as ratios to Generation320; and a run's
// generation with the message loop's turn, with the chart open or closed, as
// ratios to RunLoop (no chart).
#include "bench/WindowBenchmarks.h"
#include "life/LifeRun.h"
#include "life/PopulationChartWindow.h"

#include <QCoreApplication>

#include <memory>
#include <random>

namespace {

Raster RandomPicture(int width, int height)
{
    Raster picture(width, height);
    std::mt19937 random(1);
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = std::uint8_t(random());
    return picture;
}

void Generation320(benchmark::State& state)
{
    Raster picture = RandomPicture(4000, 3000);
    LifeRun run(picture, 320, 240, 1, Thresholds{});
    for (auto _ : state) benchmark::DoNotOptimize(run.Step());
}

void Record(benchmark::State& state)
{
    PopulationHistory history;
    std::int64_t g = 0;
    for (auto _ : state) {
        history.Record(g, {int(g & 1023) * 3, int(g & 1023), int(g & 511), int(g & 255)});
        ++g;
    }
    benchmark::DoNotOptimize(history.Buckets().data());
}

void ChartDrawing(benchmark::State& state)
{
    PopulationHistory history;
    std::int64_t g = 0;
    for (; g < 1'000'000; ++g) history.Record(g, {int(g % 1000) * 3, int(g % 1000), int(g % 700), int(g % 300)});
    PopulationChartWindow chart(history, nullptr);
    chart.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        history.Record(g, {int(g % 1000) * 3, int(g % 1000), int(g % 700), int(g % 300)});
        ++g;
        state.PauseTiming();
        QCoreApplication::processEvents(); // a frame's wait, untimed
        state.ResumeTiming();
        chart.DrawNow();
        QCoreApplication::processEvents(); // the scene takes the new points
    }
}

// One generation as the window's run makes it: the step, the counts recorded
// and the chart told, one turn of the message loop. range(0): 0 no chart, 1 a
// closed chart, 2 an open one; the history already holds a million generations.
void RunLoop(benchmark::State& state)
{
    Raster picture = RandomPicture(4000, 3000);
    LifeRun run(picture, 320, 240, 1, Thresholds{});
    PopulationHistory history;
    std::int64_t g = 0;
    for (; g < 1'000'000; ++g) history.Record(g, {int(g % 1000) * 3, int(g % 1000), int(g % 700), int(g % 300)});
    std::unique_ptr<PopulationChartWindow> chart;
    if (state.range(0) > 0) chart = std::make_unique<PopulationChartWindow>(history, nullptr);
    if (state.range(0) == 2) chart->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const Population counts = run.Step();
        if (chart) {
            history.Record(g++, counts);
            chart->Refresh();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Generation320)->Unit(benchmark::kMicrosecond);
BENCHMARK(Record)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChartDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(RunLoop)->ArgName("chart")->Arg(0)->Arg(1)->Arg(2)->MinTime(3.0)->UseRealTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
