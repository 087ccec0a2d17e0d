// The status panel paints from cached pieces what a plain label would paint.
#include "platform/StatusPanel.h"

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

QImage Rendered(QLabel& label, const QString& text)
{
    label.setText(text);
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ink of each column summed over the rows, then of each row summed over
// the columns: glyphs in the same places give the same sums whatever their
// hinting and antialiasing; another digit, a missing one or a shifted one
// changes several.
std::vector<int> Ink(const QImage& image)
{
    std::vector<int> ink(std::size_t(image.width() + image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int dark = 255 - qGray(image.pixel(x, y));
            ink[std::size_t(x)] += dark;
            ink[std::size_t(image.width() + y)] += dark;
        }
    return ink;
}

int DifferentSums(const QImage& a, const QImage& b)
{
    const std::vector<int> p = Ink(a), q = Ink(b);
    int count = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (std::abs(p[i] - q[i]) > 160) ++count;
    return count;
}

void LikeAPanel(QLabel& label)
{
    label.setFixedSize(150, 17);
    label.setFrameShape(QFrame::Panel);
    label.setFrameShadow(QFrame::Sunken);
    label.setTextFormat(Qt::PlainText);
    label.setFont(QFont("Noto Sans CJK JP", 12));
}

} // namespace

TEST(StatusPanel, PaintsEveryKindOfTextAsAPlainLabelWould)
{
    TStatusPanel panel;
    QLabel label;
    LikeAPanel(panel);
    LikeAPanel(label);
    // Read-outs, Latin with digits, a name cut at the edge, and text that
    // reads right to left, which is drawn as one run.
    for (const char* text : {"世代:     0 ", "世代:123456 ", "生存:  4711 ", "X:00012 Y:02999", "R:255 G:  0 B: 17 ",
                             "$00A0A0A0", "新規ビットマップ.bmp と とても長い名前の絵", "שלום 12 עולם", ""}) {
        const QImage painted = Rendered(panel, QString::fromUtf8(text));
        const QImage expected = Rendered(label, QString::fromUtf8(text));
        ASSERT_EQ(painted.size(), expected.size());
        EXPECT_LE(DifferentSums(painted, expected), 4) << text;
    }
}

TEST(StatusPanel, AFontChangeIsSeenByTheCachedPieces)
{
    TStatusPanel panel;
    QLabel label;
    LikeAPanel(panel);
    LikeAPanel(label);
    Rendered(panel, "世代:    12 "); // fills the cache with the small font
    for (QLabel* l : {static_cast<QLabel*>(&panel), &label}) l->setFont(QFont("Noto Sans CJK JP", 9));
    EXPECT_LE(DifferentSums(Rendered(panel, "世代:    12 "), Rendered(label, "世代:    12 ")), 4);
}

TEST(StatusPanel, ADisabledPanelIsGreyedAsALabelIs)
{
    TStatusPanel panel;
    QLabel label;
    LikeAPanel(panel);
    LikeAPanel(label);
    panel.setEnabled(false);
    label.setEnabled(false);
    EXPECT_LE(DifferentSums(Rendered(panel, "赤:   255 "), Rendered(label, "赤:   255 ")), 4);
}

// More different pieces than the panel keeps: a line that fills the cache
// while it is painted is still painted whole.
TEST(StatusPanel, ALineOfMoreNewPiecesThanAreKeptIsPaintedWhole)
{
    TStatusPanel panel;
    QLabel label;
    LikeAPanel(panel);
    LikeAPanel(label);
    panel.setFixedWidth(2000);
    label.setFixedWidth(2000);
    QString line;
    for (int i = 0; i < 100; ++i) line += QString("%1%2 ").arg(QChar(u'あ' + i % 80)).arg(QChar(u'a' + i % 26));
    EXPECT_LE(DifferentSums(Rendered(panel, line), Rendered(label, line)), 40);
}
