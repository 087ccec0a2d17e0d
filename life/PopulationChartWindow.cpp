#include "life/PopulationChartWindow.h"

#include "life/ChartStyle.h"
#include "io/SafeFile.h"
#include "platform/Application.h"
#include "platform/WindowPlacement.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QAreaSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

QColor ColourOf(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPen PenOf(const SeriesStyle& style)
{
    QPen pen(ColourOf(style.Colour), style.Width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    // A dash pattern counts in pen widths.
    if (style.Gap > 0) pen.setDashPattern({style.Dash / style.Width, style.Gap / style.Width});
    return pen;
}

// Labels at the ticks, with thousands separators, in place of the last ones
// unless they are the same; `inset` of the range left clear at both ends.
void SetTicks(QCategoryAxis* axis, std::int64_t low, std::int64_t high, double inset)
{
    const std::vector<std::int64_t> ticks = AxisTicks(low, high, 8);
    const double margin = double(ticks.back() - ticks.front()) * inset;
    QStringList labels;
    for (std::int64_t tick : ticks) labels << QString::fromStdString(WithThousands(tick));
    if (labels != axis->categoriesLabels()) {
        for (const QString& label : axis->categoriesLabels()) axis->remove(label);
        axis->setStartValue(double(ticks.front()));
        for (std::size_t i = 0; i < ticks.size(); ++i) axis->append(labels[qsizetype(i)], double(ticks[i]));
    }
    axis->setRange(double(ticks.front()) - margin, double(ticks.back()) + margin);
}

// A chart view that says when it has painted.
class PaintedChartView : public QChartView {
public:
    PaintedChartView(QChart* chart, QWidget* parent, std::function<void()> painted)
        : QChartView(chart, parent), painted_(std::move(painted))
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QChartView::paintEvent(event);
        painted_();
    }

private:
    std::function<void()> painted_;
};

// Writes bytes made in memory through the safe writer.
void SaveBytes(const std::string& name, const QByteArray& bytes)
{
    WriteFileSafely(name, [&](FileSink& sink) { sink.Write(bytes.constData(), std::size_t(bytes.size())); });
}

} // namespace

PopulationChartWindow::PopulationChartWindow(const PopulationHistory& history, QWidget* mainWindow)
    : history_(history),
      mainWindow_(mainWindow),
      chart_(new QChart),
      view_(new PaintedChartView(chart_, this, [this] { Painted(); })),
      xAxis_(new QCategoryAxis),
      yAxis_(new QCategoryAxis),
      timer_(new QTimer(this))
{
    setObjectName("PopulationChart");
    setWindowTitle("個体数グラフ");
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still ends the program
    resize(640, 420);
    setMinimumSize(320, 240);

    chart_->setTitle("個体数グラフ");
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries); // a piece of each line, dashes and all
    xAxis_->setTitleText("世代");
    yAxis_->setTitleText("生存セル数");
    for (QCategoryAxis* axis : {xAxis_, yAxis_}) axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    // The bands first, under every line; they have no place in the legend.
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        QColor fill = ColourOf(ChartSeries()[i].Colour);
        fill.setAlpha(56);
        auto* band = new QAreaSeries(new QLineSeries(chart_), new QLineSeries(chart_));
        band->setPen(Qt::NoPen);
        band->setBrush(fill);
        chart_->addSeries(band);
        band->attachAxis(xAxis_);
        band->attachAxis(yAxis_);
        for (QLegendMarker* marker : chart_->legend()->markers(band)) marker->setVisible(false);
        bands_[i] = band;
    }
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const SeriesStyle& style = ChartSeries()[i];
        auto* series = new QLineSeries;
        series->setName(style.Caption);
        series->setPen(PenOf(style));
        // A lone generation's dots shrink from series to series, so that equal counts show as rings.
        series->setMarkerSize(11.0 - 2.5 * double(i));
        chart_->addSeries(series); // the total first, under the channels
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
        series_[i] = series;
    }
    view_->setObjectName("PopulationChartView");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setAccessibleName("個体数グラフ");
    setCentralWidget(view_);

    QMenu* file = menuBar()->addMenu("ファイル(&F)");
    file->setObjectName("PopulationChartFile");
    auto addItem = [&](const char* name, const char* caption, auto handler) {
        QAction* item = file->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, handler] { Dispatch([&] { (this->*handler)(); }); });
        return item;
    };
    addItem("PopulationSaveCsv", "CSVで保存(&C)...", &PopulationChartWindow::SaveCsvExecute);
    addItem("PopulationSavePng", "PNGで保存(&P)...", &PopulationChartWindow::SavePngExecute);
    file->addSeparator();
    QAction* close = file->addAction("閉じる(&W)");
    close->setObjectName("PopulationClose");
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    // However fast the run, the chart is drawn no more often than the screen shows it.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &PopulationChartWindow::DrawIfChanged);
    DrawNow();
}

PopulationChartWindow::~PopulationChartWindow() = default;

int PopulationChartWindow::Columns() const
{
    const int width = int(chart_->plotArea().width());
    return std::max(width > 0 ? width : view_->width(), 1);
}

void PopulationChartWindow::Refresh()
{
    if (!isVisible() || timer_->isActive()) return;
    // A screen frame apart, and further where drawing is slow, so that the
    // chart never takes more than about a fifth of the time a run has.
    const qint64 interval = std::max<qint64>(frameMs_, 4 * costNs_ / 1'000'000);
    const qint64 since = drawnAt_.isValid() ? drawnAt_.elapsed() : interval;
    if (since >= interval)
        DrawIfChanged();
    else
        timer_->start(int(interval - since));
}

bool PopulationChartWindow::DrawingPending() const
{
    return timer_->isActive();
}

void PopulationChartWindow::DrawIfChanged()
{
    if (history_.Version() == drawnVersion_) {
        // Another width matters only where generations share pixel columns.
        const int columns = Columns();
        const std::uint64_t span = history_.Empty() ? 0 : std::uint64_t(history_.LastGeneration() - history_.FirstGeneration()) + 1;
        if (columns == drawnColumns_ || span <= std::uint64_t(std::min(columns, drawnColumns_))) return;
    }
    DrawNow();
}

void PopulationChartWindow::DrawNow()
{
    drawnAt_.start();
    drawnVersion_ = history_.Version();
    drawnColumns_ = Columns();
    const std::vector<PopulationBucket> columns = history_.Columns(std::size_t(drawnColumns_));
    int top = 0;
    for (const PopulationBucket& c : columns) top = std::max(top, c.Max.Total);
    auto toQt = [](const std::vector<ChartPoint>& points) {
        QList<QPointF> list;
        list.reserve(qsizetype(points.size()));
        for (const ChartPoint& p : points) list.append(QPointF(p.Generation, p.Value));
        return list;
    };
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const ChartTrace trace = TraceOf(columns, ChartSeries()[i].Field);
        series_[i]->replace(toQt(trace.Line));
        // A run of one generation is a point, drawn as one.
        series_[i]->setPointsVisible(trace.Line.size() <= 1);
        bands_[i]->upperSeries()->replace(toQt(trace.High));
        bands_[i]->lowerSeries()->replace(toQt(trace.Low)); // empty while exact: no band
    }
    // The first and last generations keep clear of the plot's edges.
    SetTicks(xAxis_, history_.FirstGeneration(), history_.LastGeneration(), 0.015);
    SetTicks(yAxis_, 0, top, 0);
    awaitingPaint_ = true;
}

// The chart's items take the new points in queued events before the painting:
// from the drawing to the end of its painting is what a drawing costs.
void PopulationChartWindow::Painted()
{
    if (!awaitingPaint_) return;
    awaitingPaint_ = false;
    costNs_ = drawnAt_.nsecsElapsed();
}

void PopulationChartWindow::showEvent(QShowEvent* event)
{
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        PlaceBeside(this, mainWindow_);
    }
    const QScreen* shown = screen();
    const double rate = shown && shown->refreshRate() > 1 ? shown->refreshRate() : 60.0;
    frameMs_ = std::max(1, int(std::lround(1000.0 / rate)));
    QMainWindow::showEvent(event);
    DrawIfChanged(); // what was recorded while it was closed
}

void PopulationChartWindow::hideEvent(QHideEvent* event)
{
    timer_->stop(); // closed, it costs the run nothing
    QMainWindow::hideEvent(event);
}

void PopulationChartWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Refresh(); // a merged history is drawn again for the new width
}

// The program's save dialog for one kind of file.
std::optional<std::string> PopulationChartWindow::AskSaveName(const char* title, const char* filter,
                                                              const char* extension, const char* name)
{
    FileDialogSettings settings;
    settings.Title = title;
    settings.Filter = filter;
    settings.DefaultExt = extension;
    settings.FileName = name;
    return Application()->GetDialogs().SaveFile(settings);
}

void PopulationChartWindow::SaveCsvExecute()
{
    const auto chosen = AskSaveName("CSVで保存", "CSVファイル|*.csv|すべてのファイル|*.*", "csv", "個体数.csv");
    if (!chosen) return;
    const std::string text = history_.Csv();
    SaveBytes(*chosen, QByteArray(text.data(), qsizetype(text.size())));
}

void PopulationChartWindow::SavePngExecute()
{
    const auto chosen = AskSaveName("PNGで保存", "PNGファイル|*.png|すべてのファイル|*.*", "png", "個体数グラフ.png");
    if (!chosen) return;
    DrawNow();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    view_->grab().save(&buffer, "PNG");
    SaveBytes(*chosen, bytes);
}
