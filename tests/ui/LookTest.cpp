// How the window looks: every control whole, no menu to hide a toolbar, and
// toggles, swatches and pictures that stay visible in any palette and sharp
// at any pixel ratio.
#include "tests/ui/FormFixture.h"

#include "app/Icons.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <set>

namespace {

// Tests the main window's appearance. It checks that every visible control on each page lies
// within its sheet and its parent, and that a right click on the toolbars opens no menu. It checks
// that the checked speed button and the black background swatch can be told apart in the
// application palette and in the dark palette built here. It also checks that toolbar icons at a
// pixel ratio of 2 are drawn at 32 by 32 with no blended colours. Brightness and Distance turn
// grabbed widget images into numbers for these comparisons.
QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(50, 50, 50));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Light, QColor(70, 70, 70));
    p.setColor(QPalette::Midlight, QColor(60, 60, 60));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return p;
}

// The mean brightness of a widget as drawn, 0 to 255.
double Brightness(QWidget* w)
{
    // grab renders the widget as it is painted now, with the palette currently set on it.
    const QImage image = w->grab().toImage();
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    // A widget half white and half black, for example, gives about 127.5.
    return sum / (image.width() * image.height());
}

int Distance(QRgb a, QRgb b)
{
    // Sum of the three channel differences, 0 to 765; black against the dark window colour
    // 45,45,45 is 135.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

} // namespace

using LookTest = FormTest;

TEST_F(LookTest, EveryControlOfEveryPageIsWhole)
{
    for (int page = 0; page < 3; ++page) {
        // Each page is made current first, so that its controls are laid out when measured.
        PageControl1->setCurrentIndex(page);
        Application()->ProcessMessages();
        QWidget* sheet = PageControl1->currentWidget();
        for (QWidget* w : sheet->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(sheet)) continue;
            // Mapped to sheet coordinates, so nested controls are checked against the sheet as
            // well as against their own parent below.
            const QRect inSheet(w->mapTo(sheet, QPoint(0, 0)), w->size());
            EXPECT_TRUE(sheet->rect().contains(inSheet))
                << page << ": " << w->objectName().toStdString() << " " << w->metaObject()->className();
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << page << ": " << w->objectName().toStdString() << " " << w->metaObject()->className();
        }
    }
    // The preset list shows about three rows.
    const double rows = double(ListBox1->viewport()->height()) / ListBox1->sizeHintForRow(0);
    EXPECT_GE(rows, 2.75);
    EXPECT_LE(rows, 3.5);
}

TEST_F(LookTest, TheToolbarAreaOffersNoMenuToHideAToolbar)
{
    // A null createPopupMenu means the toolbar area builds no menu for hiding toolbars.
    EXPECT_EQ(CoolBar1->createPopupMenu(), nullptr);
    bool popped = false;
    QTimer watch;
    // Every 20 ms, any popup that did open is recorded and closed, so a menu cannot block the
    // test.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popped = true;
            popup->close();
        }
    });
    watch.start(20);
    for (QWidget* at : std::initializer_list<QWidget*>{ToolBar1, ToolBar2, CoolBar1}) {
        // A point near the right end of each bar, at half its height.
        const QPoint p(at->width() - 3, at->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, p, at->mapToGlobal(p));
        QApplication::sendEvent(at, &event);
        Application()->ProcessMessages();
    }
    EXPECT_FALSE(popped);
    // ToolBar2 still being shown confirms nothing was hidden.
    EXPECT_TRUE(ToolBar2->isVisible());
}

TEST_F(LookTest, ThePressedToggleAndTheBlackSwatchShowInAnyPalette)
{
    for (const QPalette& palette : {QPalette(QApplication::palette()), DarkPalette()}) {
        form->setPalette(palette);
        Application()->ProcessMessages();
        // SpeedButton2 starts checked; its mean brightness must differ from the unchecked
        // SpeedButton1 by more than 25.
        ASSERT_TRUE(SpeedButton2->isChecked());
        EXPECT_GT(std::abs(Brightness(SpeedButton2) - Brightness(SpeedButton1)), 25)
            << "window " << palette.color(QPalette::Window).name().toStdString();
        // The black background swatch stands out from the window by its outline.
        const QImage box = GroupBox5->grab().toImage();
        const QRect swatch = backimage->geometry();
        const QRgb window = palette.color(QPalette::Window).rgb();
        // Just outside the swatch's top-left and bottom-right corners, and just above its top edge
        // at the centre.
        for (QPoint edge : {swatch.topLeft() - QPoint(1, 1), swatch.bottomRight() + QPoint(1, 1),
                            QPoint(swatch.center().x(), swatch.top() - 1)}) {
            const QRgb line = box.pixel(edge);
            // In the dark palette, an outline of 80,80,80 passes: 240 from black and 105 from the
            // window colour.
            EXPECT_GT(Distance(line, qRgb(0, 0, 0)), 150) << edge.x() << "," << edge.y();
            EXPECT_GT(Distance(line, window), 90) << edge.x() << "," << edge.y();
        }
        // The swatch itself must stay pure black.
        EXPECT_EQ(box.pixel(swatch.center()), qRgb(0, 0, 0));
    }
}

// At a pixel ratio of 2 the pictures are drawn at 32 by 32 pixels: no blurred
// colours between those the 16-pixel picture has (the pictures drawn without
// smoothing).
TEST_F(LookTest, ToolbarPicturesAreDrawnForThePixelRatio)
{
    for (int index : {IconNew, IconOpen, IconSave, IconExit, IconCopy, IconPaste, IconStart, IconBreak, IconClear,
                      IconRandom, IconColorRandom}) {
        const QIcon icon = ImageList1(index);
        const QImage one = icon.pixmap(QSize(16, 16), 1.0).toImage();
        const QPixmap twoPixmap = icon.pixmap(QSize(16, 16), 2.0);
        const QImage two = twoPixmap.toImage();
        // 16 logical pixels at ratio 2 are 32 device pixels.
        ASSERT_EQ(two.size(), QSize(32, 32)) << index;
        EXPECT_EQ(twoPixmap.devicePixelRatio(), 2.0) << index;
        std::set<QRgb> colours;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) colours.insert(one.pixel(x, y));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) ASSERT_TRUE(colours.count(two.pixel(x, y))) << index << " at " << x << "," << y;
    }
    // The toolbar buttons ask their picture for the screen's ratio.
    EXPECT_EQ(ToolButton6->icon().pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
}
