#pragma once
// One sunken status panel. It stays a QLabel (screen readers read it as
// static text, and its text is what the program set), but it paints its text
// from cached pieces: the read-outs change every generation of a run, and
// laying out Japanese text anew each time cost more than the rest of a repaint.
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QList>

class TStatusPanel : public QLabel {
public:
    explicit TStatusPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A piece is laid out once and kept: each digit and blank on its own, and
    // each run of other characters whole, so a read-out's label is laid out
    // only once however its number changes.
    struct Piece {
        QList<QGlyphRun> glyphs; // placed on a baseline at `ascent`
        qreal advance = 0, ascent = 0, descent = 0;
    };
    const Piece& PieceOf(const QString& text);

    QHash<QString, Piece> pieces_;
};
