// A run of 1000 generations through the real window (sweep, read-outs,
// repaint, message dispatch), next to the bare run of the same area (its
// start, frame and work picture included). A user's run goes on for up to
// 100000 generations; at 1000 its start (the undo copy of the area, the lock)
// is a small share, as it is for them. Rates are per second of wall time,
// which is what the user sees; the CPU time column shows the GUI thread's share.
#include "app/Unit1.h"
#include "life/LifeRun.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/StatusBar.h"

#include <QLineEdit>
#include <QScreen>

#include "bench/WindowBenchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Generations = 1000;

void RandomPicture(Raster& picture, int W, int H)
{
    std::uint32_t state = 12345;
    for (int y = 0; y < H; ++y) {
        std::uint8_t* row = picture.ScanLine(y);
        for (int i = 0; i < W * 3; ++i) {
            state = state * 1664525u + 1013904223u;
            row[i] = std::uint8_t(state >> 24);
        }
    }
}

void RunInWindow(benchmark::State& state, bool wholeScreen)
{
    const int W = int(state.range(0)), H = int(state.range(1));
    TForm1 form;
    form.show();
    // As large as the screen: the most of the picture a user can watch.
    if (wholeScreen) form.resize(form.screen()->availableGeometry().size());
    auto* Image1 = dynamic_cast<TImage*>(form.findChild<QWidget*>("Image1"));
    Image1->resize(W, H); // the active area
    form.findChild<QLineEdit*>("Edit2")->setText(QString::number(Generations));
    for (auto _ : state) {
        state.PauseTiming();
        RandomPicture(Image1->Picture(), W, H);
        state.ResumeTiming();
        form.ExecuteForTests("LifeStart");
    }
    state.counters["generations/s"] =
        benchmark::Counter(double(Generations) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The window's own part of a generation alone: the five read-outs, the
// repaint and the messages, with no sweep between them; at the window's
// opening size (0) and as large as the screen (1).
void WindowShow(benchmark::State& state)
{
    TForm1 form;
    form.show();
    if (state.range(0) != 0) form.resize(form.screen()->availableGeometry().size());
    auto* Image1 = dynamic_cast<TImage*>(form.findChild<QWidget*>("Image1"));
    Image1->resize(4000, 3000);
    RandomPicture(Image1->Picture(), 4000, 3000);
    auto* bar = form.findChild<TStatusBar*>("StatusBar2");
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        bar->SetPanelText(0, "世代:" + std::to_string(generation));
        for (int i = 1; i < 5; ++i) bar->SetPanelText(i, "赤:" + std::to_string(generation * 7 % 100000));
        Image1->repaint();
        Application()->ProcessMessages();
    }
}
BENCHMARK(WindowShow)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void WindowRun(benchmark::State& state) { RunInWindow(state, false); }
void WindowRunWholeScreen(benchmark::State& state) { RunInWindow(state, true); }

void BareSweep(benchmark::State& state)
{
    const int W = int(state.range(0)), H = int(state.range(1));
    Raster picture(4000, 3000);
    for (auto _ : state) {
        state.PauseTiming();
        RandomPicture(picture, W, H);
        state.ResumeTiming();
        LifeRun run(picture, W, H, 1, Thresholds{});
        for (int g = 0; g < Generations; ++g) benchmark::DoNotOptimize(run.Step());
    }
    state.counters["generations/s"] =
        benchmark::Counter(double(Generations) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// The whole picture, 4000 by 3000, is where the window's own share shows most:
// WindowRun/4000/3000 over BareSweep/4000/3000 gives the window's cost, and
// WindowRunWholeScreen the same with as much of the picture shown as the
// screen holds (an X server's screen under QT_QPA_PLATFORM=xcb).
BENCHMARK(BareSweep)->Args({320, 240})->Args({1600, 1200})->Args({4000, 3000})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowRun)->Args({320, 240})->Args({1600, 1200})->Args({4000, 3000})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowRunWholeScreen)->Args({4000, 3000})->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
