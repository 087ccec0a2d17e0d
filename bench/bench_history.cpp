// Recording a Life run's undo step on the 4000 by 3000 picture: the step
// opened and the whole area touched once, as a run's start does, next to two
// plain copies of the picture (TwoCopies). Also the undo of that step. Each
// for a few tile shapes: the shape a step copies at a time. Report them as
// ratios to TwoCopies of the same run, and a recorded stroke as a ratio to
// the same stroke unrecorded.
#include "raster/PictureHistory.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr int Width = 4000, Height = 3000;

Raster RandomPicture()
{
    Raster picture(Width, Height);
    std::mt19937 random(1);
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = std::uint8_t(random());
    return picture;
}

PictureHistory::TileShape ShapeOf(const benchmark::State& state)
{
    return {int(state.range(0)), int(state.range(1))};
}

void Shapes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"tileW", "tileH"})->Args({64, 64})->Args({128, 32})->Args({256, 16})->Args({4000, 4});
    b->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The floor: the picture copied twice, into pictures allocated as it is.
void TwoCopies(benchmark::State& state)
{
    const Raster a = RandomPicture();
    Raster b(Width, Height), c(Width, Height);
    for (auto _ : state) {
        std::memcpy(b.Bits(), a.Bits(), a.SizeBytes());
        benchmark::ClobberMemory();
        std::memcpy(c.Bits(), a.Bits(), a.SizeBytes());
        benchmark::ClobberMemory();
    }
}

// A run started again and again under one history of the default bound: once
// it is full, each new step frees the oldest one's tiles.
void RecordRunStep(benchmark::State& state)
{
    Raster picture = RandomPicture();
    PictureHistory history(PictureHistory::DefaultMaxBytes, ShapeOf(state));
    long long generation = 0;
    auto record = [&] {
        history.BeginStep(picture, {generation});
        picture.MarkTouched({0, 0, Width, Height});
        history.EndStep({++generation});
    };
    // Full before the timing starts.
    while (history.BytesHeld() + picture.SizeBytes() <= history.MaxBytes()) record();
    for (auto _ : state) {
        record();
        benchmark::ClobberMemory();
    }
    state.counters["steps held"] = double(history.UndoCount());
}

// The first run of a new history: every tile on memory the process has not
// used yet (or just gave back).
void RecordFirstRunStep(benchmark::State& state)
{
    Raster picture = RandomPicture();
    for (auto _ : state) {
        auto history = std::make_unique<PictureHistory>(PictureHistory::DefaultMaxBytes, ShapeOf(state));
        history->BeginStep(picture, {0});
        picture.MarkTouched({0, 0, Width, Height});
        history->EndStep({1});
        benchmark::ClobberMemory();
        state.PauseTiming();
        history.reset();
        state.ResumeTiming();
    }
}

void UndoRunStep(benchmark::State& state)
{
    Raster picture = RandomPicture();
    PictureHistory history(PictureHistory::DefaultMaxBytes, ShapeOf(state));
    history.BeginStep(picture, {0});
    picture.MarkTouched({0, 0, Width, Height});
    picture.FillRect({0, 0, Width, Height}, clWhite);
    history.EndStep({1});
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Undo(picture));
        benchmark::ClobberMemory();
        state.PauseTiming();
        history.Redo(picture);
        state.ResumeTiming();
    }
}

// A stroke of a 4-pixel pen across the area, corner to corner, with and
// without its step: the cost of watching every stamp.
void Stroke(benchmark::State& state)
{
    const bool recorded = state.range(0) != 0;
    Raster picture = RandomPicture();
    PictureHistory history;
    int colour = 0;
    for (auto _ : state) {
        if (recorded) history.BeginStep(picture, {});
        for (int i = 0; i < 1600; ++i) {
            const int x = i * 2, y = i * 3 / 2;
            picture.FillRect({x, y, x + 4, y + 4}, TColor(colour));
        }
        if (recorded) history.EndStep({});
        ++colour;
        benchmark::ClobberMemory();
    }
    if (recorded) state.counters["bytes a step"] = double(history.BytesHeld()) / double(history.UndoCount());
}

} // namespace

BENCHMARK(TwoCopies)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RecordRunStep)->Apply(Shapes);
BENCHMARK(RecordFirstRunStep)->Apply(Shapes);
BENCHMARK(UndoRunStep)->Apply(Shapes);
BENCHMARK(Stroke)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
