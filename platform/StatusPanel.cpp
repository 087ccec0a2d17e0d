#include "platform/StatusPanel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

// Read-outs run through a few labels and the digits; past this it is passing text.
constexpr qsizetype MaxPieces = 64;

bool IsDigitOrBlank(QChar c) { return c == u' ' || (c >= u'0' && c <= u'9'); }

bool HasRightToLeft(const QString& line)
{
    for (QChar c : line) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI)
            return true;
    }
    return false;
}

// The line cut into pieces: every digit and blank alone, the rest in runs.
std::vector<QStringView> Pieces(const QString& line)
{
    std::vector<QStringView> pieces;
    for (qsizetype start = 0; start < line.size();) {
        qsizetype end = start + 1;
        if (!IsDigitOrBlank(line[start]))
            while (end < line.size() && !IsDigitOrBlank(line[end])) ++end;
        pieces.push_back(QStringView(line).mid(start, end - start));
        start = end;
    }
    return pieces;
}

} // namespace

TStatusPanel::TStatusPanel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void TStatusPanel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) pieces_.clear();
}

const TStatusPanel::Piece& TStatusPanel::PieceOf(const QString& text)
{
    auto found = pieces_.find(text);
    if (found != pieces_.end()) return *found;
    if (pieces_.size() >= MaxPieces) pieces_.clear();
    QTextLayout layout(text, font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Piece piece;
    piece.glyphs = layout.glyphRuns();
    // Its own advance, so that what follows starts where a layout of the
    // whole line would have put it.
    piece.advance = line.horizontalAdvance();
    piece.ascent = line.ascent();
    piece.descent = line.descent();
    return *pieces_.insert(text, piece);
}

void TStatusPanel::paintEvent(QPaintEvent* event)
{
    const QString line = text();
    // A label mirrors its alignment and orders the runs of such text itself.
    if (HasRightToLeft(line)) {
        QLabel::paintEvent(event);
        return;
    }
    // Copies (their glyphs are shared, not copied): a later piece may make
    // the cache grow or start afresh.
    std::vector<Piece> pieces;
    const QFontMetricsF metrics(font());
    qreal ascent = metrics.ascent(), descent = metrics.descent();
    for (QStringView text : Pieces(line)) {
        pieces.push_back(PieceOf(text.toString()));
        ascent = std::max(ascent, pieces.back().ascent);
        descent = std::max(descent, pieces.back().descent);
    }

    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Where a label with a frame puts its line: half an x (in whole pixels)
    // in from the left, centred in height, all pieces on one baseline.
    qreal x = inside.left() + QFontMetrics(font()).horizontalAdvance(u'x') / 2;
    const qreal baseline = inside.top() + (inside.height() - (ascent + descent)) / 2 + ascent;
    for (const Piece& piece : pieces) {
        for (const QGlyphRun& glyphs : piece.glyphs) painter.drawGlyphRun(QPointF(x, baseline - piece.ascent), glyphs);
        x += piece.advance;
    }
}
