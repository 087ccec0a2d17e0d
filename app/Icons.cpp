/*
 * Draws each menu and toolbar picture in code on a 16 by 16 grid, with one drawing function per
 * picture and Draw choosing among them by index. ImageList1 wraps an index in a QIcon backed by a
 * DrawnIcon engine, which paints the picture anew at each requested size by scaling the painter,
 * so no bitmaps are kept. Modes other than Normal are derived from the plain drawing by the
 * application style. An index outside 0 to IconCount minus 1 gives an empty icon.
 */
#include "app/Icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

void DrawPage(QPainter& p)
{
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    QPolygon page({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}});
    p.drawPolygon(page);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

void DrawFolder(QPainter& p)
{
    p.setPen(QColor(120, 90, 20));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 5, 13, 8);
    p.drawRect(1, 3, 5, 2);
}

void DrawDisk(QPainter& p)
{
    p.setPen(QColor(20, 30, 90));
    p.setBrush(QColor(60, 80, 170));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(4, 9, 7, 5);
}

void DrawExit(QPainter& p)
{
    p.setPen(QColor(90, 50, 20));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(2, 1, 8, 13);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(8, 8, 14, 8);
    p.drawLine(11, 5, 14, 8);
    p.drawLine(11, 11, 14, 8);
}

void DrawScissors(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(2, 10, 4, 4);
    p.drawEllipse(10, 10, 4, 4);
    p.drawLine(5, 10, 11, 1);
    p.drawLine(11, 10, 5, 1);
}

void DrawCopy(QPainter& p)
{
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 8, 10);
    p.setBrush(QColor(220, 235, 255));
    p.drawRect(6, 5, 8, 10);
}

void DrawPaste(QPainter& p)
{
    p.setPen(QColor(90, 60, 20));
    p.setBrush(QColor(190, 140, 70));
    p.drawRect(2, 2, 10, 12);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(5, 1, 4, 3);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(7, 6, 7, 9);
}

void DrawHelp(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(1, 1, 14, 14);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, "?");
}

void DrawStart(QPainter& p)
{
    p.setPen(QColor(0, 90, 0));
    p.setBrush(QColor(40, 170, 40));
    p.drawPolygon(QPolygon({{4, 2}, {13, 8}, {4, 14}}));
}

void DrawBreak(QPainter& p)
{
    p.setPen(QColor(120, 0, 0));
    p.setBrush(QColor(210, 40, 40));
    p.drawRect(3, 3, 10, 10);
}

void DrawClear(QPainter& p)
{
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::black);
    p.drawRect(1, 1, 13, 13);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(4, 4, 11, 11);
    p.drawLine(11, 4, 4, 11);
}

// A 4 by 4 grid of cells; `colours` chooses per cell.
void DrawCells(QPainter& p, bool colours)
{
    p.fillRect(0, 0, 16, 16, Qt::black);
    // Marks which of the 16 cells are drawn. Cell i sits in column i % 4 and row i / 4, and is a 3
    // by 3 square on a 4-pixel step, which leaves a 1-pixel black gap. For example, i = 5 gives a
    // square at (4, 4) in palette[1].
    static const int pattern[16] = {1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0};
    static const QColor palette[4] = {QColor(255, 60, 60), QColor(60, 220, 60), QColor(70, 120, 255),
                                      QColor(250, 220, 40)};
    for (int i = 0; i < 16; ++i) {
        if (!pattern[i]) continue;
        const QColor c = colours ? palette[i % 4] : QColor(Qt::white);
        p.fillRect((i % 4) * 4, (i / 4) * 4, 3, 3, c);
    }
}

void Draw(QPainter& p, int index)
{
    // Only the scissors and the help picture are drawn with antialiasing; all the others keep hard
    // pixel edges.
    p.setRenderHint(QPainter::Antialiasing, index == IconCut || index == IconHelp);
    switch (index) {
    case IconNew: DrawPage(p); break;
    case IconOpen: DrawFolder(p); break;
    case IconSave: DrawDisk(p); break;
    case IconExit: DrawExit(p); break;
    case IconCut: DrawScissors(p); break;
    case IconCopy: DrawCopy(p); break;
    case IconPaste: DrawPaste(p); break;
    case IconHelp: DrawHelp(p); break;
    case IconStart: DrawStart(p); break;
    case IconBreak: DrawBreak(p); break;
    case IconClear: DrawClear(p); break;
    case IconRandom: DrawCells(p, false); break;
    case IconColorRandom: DrawCells(p, true); break;
    }
}

// Draws the picture anew at whatever size is asked for, so a screen with a
// pixel ratio of 2 gets 32 by 32 sharp pixels rather than a blurred upscale.
class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(int index) : index_(index) {}

    // QIcon copies its engine when the icon detaches, and the copy needs nothing but the index.
    QIconEngine* clone() const override { return new DrawnIcon(index_); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        // Scales the 16-unit drawing to the requested size; for example, 32 by 32 gives a factor
        // of 2.0 on each axis.
        p.scale(size.width() / 16.0, size.height() / 16.0);
        Draw(p, index_);
        p.end();
        // A Normal icon, or any icon while the application has no style, is returned exactly as
        // drawn. The Disabled, Active and Selected looks come from the style's
        // generatedIconPixmap.
        if (mode == QIcon::Normal || QApplication::style() == nullptr) return pixmap;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Draws at device pixels: a 16 by 16 rect on a device with a pixel ratio of 2 asks for a
        // 32 by 32 pixmap. Setting the ratio on that pixmap makes it cover the rect's 16 by 16
        // logical size. Without a device, the ratio is taken as 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

private:
    int index_;
};

} // namespace

QIcon ImageList1(int index)
{
    // Rejects an index outside the range before an engine is made, so Draw never receives such an
    // index from here.
    if (index < 0 || index >= IconCount) return {};
    return QIcon(new DrawnIcon(index));
}
