#pragma once
// The window "個体数グラフ": the total, red, green and blue living cells over
// the generations of a PopulationHistory, drawn with Qt Charts, and saved as
// CSV or PNG through the program's file dialogs. It only reads the history:
// whoever owns the history records into it whether the window is open or not,
// and calls Refresh() after each change; the window draws at most once per
// screen refresh however often that is, and nothing while it is closed.
#include "life/PopulationHistory.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QAction;
class QTimer;
class QChart;
class QChartView;
class QCategoryAxis;
class QLineSeries;
class QAreaSeries;

class PopulationChartWindow : public QMainWindow {
public:
    // `mainWindow` (not the parent: this is a window of its own) is where the
    // window goes the first time it is shown, beside it.
    PopulationChartWindow(const PopulationHistory& history, QWidget* mainWindow);
    ~PopulationChartWindow() override;

    // The history may have changed: drawn now if the last drawing is a screen
    // frame old, else once that frame is over; nothing while closed (showing
    // the window draws it). show() and raise() open the window.
    void Refresh();
    // Draws the history at once, whatever the time (for a picture of it).
    void DrawNow();
    bool DrawingPending() const; // a drawing waits for the end of a frame

    void SaveCsvExecute(); // "CSVで保存(&C)..."
    void SavePngExecute(); // "PNGで保存(&P)..."

    // What is drawn, for the tests: total, red, green, blue; their lines, and
    // the bands from least to most once generations share a pixel column.
    const std::array<QLineSeries*, 4>& Series() const { return series_; }
    const std::array<QAreaSeries*, 4>& Bands() const { return bands_; }
    QChart* Chart() const { return chart_; }
    QCategoryAxis* GenerationAxis() const { return xAxis_; }
    QCategoryAxis* PopulationAxis() const { return yAxis_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static std::optional<std::string> AskSaveName(const char* title, const char* filter, const char* extension,
                                                  const char* name);
    void DrawIfChanged();
    void Painted();
    int Columns() const; // pixel columns of the plot: the most points a series needs

    const PopulationHistory& history_;
    QPointer<QWidget> mainWindow_;
    bool placed_ = false;
    QChart* chart_;
    QChartView* view_;
    std::array<QLineSeries*, 4> series_{};
    std::array<QAreaSeries*, 4> bands_{};
    QCategoryAxis* xAxis_;
    QCategoryAxis* yAxis_;
    QTimer* timer_;         // the rest of a frame, when asked for a drawing too soon
    QElapsedTimer drawnAt_;
    int frameMs_ = 16;
    qint64 costNs_ = 0; // the last drawing, from its points to the end of its painting
    bool awaitingPaint_ = false;
    std::uint64_t drawnVersion_ = 0;
    int drawnColumns_ = -1;
};
