// Which pointer events reach the handlers, and at which pixel.
#include "tests/ui/FormFixture.h"
#include "tests/ui/PenPointer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// A move or a press at a position between pixels, as a screen with a pixel
// ratio above 1 reports it.
void SendAt(QWidget* control, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The event carries the fractional local position together with its global counterpart from
    // mapToGlobal, so the handler gets the same subpixel value that a screen with a pixel ratio
    // above 1 would deliver.
    QMouseEvent event(type, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the status bar panel is already updated when the caller
    // reads it on the next line.
    QApplication::sendEvent(control, &event);
}

} // namespace

// The fixture adds only a reader for status bar panel 1, where the pointer position is written.
class PointerTest : public FormTest {
protected:
    std::string Position() const { return StatusBar1->PanelText(1); }
};

TEST_F(PointerTest, PositionsAreThePixelUnderThePointer)
{
    // A pen of one pixel makes the later stamp cover exactly one pixel, so its painted box pins
    // down which pixel the pointer was over.
    State().PenSize = 1;
    // The last case, at y 640.5, lies below this 640 by 480 surface; it shows that a held pointer
    // is reported outside the surface too.
    SetAreaSize(640, 480);
    const struct {
        QPointF at;
        const char* position;
    } cases[] = {
        {{10.5, 7.5}, "X: 10 Y:  7"},   {{10.99, 7.01}, "X: 10 Y:  7"}, {{11.0, 8.0}, "X: 11 Y:  8"},
        {{-0.5, 3.5}, "X: -1 Y:  3"},   {{-1.0, -0.25}, "X: -1 Y: -1"}, {{-2.5, 640.5}, "X: -3 Y:640"},
    };
    // The left press starts a hold, and the moves that follow are then delivered as a drag;
    // otherwise the points outside the surface would not reach the handler.
    SendAt(Image1, QEvent::MouseButtonPress, {0.5, 0.5}, Qt::LeftButton, Qt::LeftButton);
    for (const auto& c : cases) {
        // Positions are floored, not truncated toward zero: 10.99 gives 10, but -0.5 gives -1 and
        // -2.5 gives -3.
        SendAt(Image1, QEvent::MouseMove, c.at, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(Position(), c.position) << c.at.x() << "," << c.at.y();
    }
    // Releasing ends the hold before the stamp check, so the press below starts a stroke of its
    // own.
    SendAt(Image1, QEvent::MouseButtonRelease, {0.5, 0.5}, Qt::LeftButton, Qt::NoButton);

    // The pen stamps the pixel under the pointer, not its right neighbour.
    Picture().FillRect({0, 0, 4000, 3000}, clBlack);
    // A press and release at 20.75,30.75 with no move stamps once; the expected box {20, 30, 21,
    // 31} is the single pixel at the floor of each coordinate, with the right and bottom edges
    // exclusive.
    SendAt(Image1, QEvent::MouseButtonPress, {20.75, 30.75}, Qt::LeftButton, Qt::LeftButton);
    SendAt(Image1, QEvent::MouseButtonRelease, {20.75, 30.75}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(PaintedIn(Picture()).Box, (Rect{20, 30, 21, 31}));
    EXPECT_EQ(Position(), "X: 20 Y: 30");
}

TEST_F(PointerTest, OnlyALeftPressHoldsThePointer)
{
    // Right and middle presses set no hold: the press at 50,60 writes its position, moves outside
    // the surface leave the panel as it was, and only a move inside updates it.
    Click(Image1, {10, 10}, Qt::RightButton);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(Image1, button, {}, {50, 60});
        EXPECT_EQ(Position(), "X: 50 Y: 60");
        Move(Image1, {-5, 70}, button);
        Move(Image1, {400, 300}, button);
        EXPECT_EQ(Position(), "X: 50 Y: 60") << button; // outside: no handler
        Move(Image1, {55, 66}, button);
        EXPECT_EQ(Position(), "X: 55 Y: 66") << button; // inside: the move read-out
        QTest::mouseRelease(Image1, button, {}, {400, 300});
    }
    // A left press does hold the pointer, so moves far outside still update the position, even
    // with the right button also held.
    QTest::mousePress(Image1, Qt::LeftButton, {}, {50, 60});
    Move(Image1, {-5, 700}, Qt::LeftButton);
    EXPECT_EQ(Position(), "X: -5 Y:700");
    Move(Image1, {-6, 701}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(Position(), "X: -6 Y:701");
    QTest::mouseRelease(Image1, Qt::LeftButton, {}, {-6, 701});
}

TEST_F(PointerTest, OnlyALeftDoubleClickOpensTheColourDialog)
{
    // For each swatch, right and middle double-clicks start no colour dialog, while one left
    // double-click records exactly one start; the record is cleared before the next swatch.
    for (TImage* swatch : {penimage, backimage}) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseDClick(swatch, button);
            QTest::mouseRelease(swatch, button);
        }
        EXPECT_TRUE(dialogs->ColorStarts.empty()) << swatch->objectName().toStdString();
        DoubleClick(swatch);
        EXPECT_EQ(dialogs->ColorStarts.size(), 1u) << swatch->objectName().toStdString();
        dialogs->ColorStarts.clear();
    }
}

TEST_F(PointerTest, DoubleClickAnywhereInThePresetListResizes)
{
    // Typing 8 filters the preset list down to one item, leaving blank rows below it where a
    // double-click hits no item.
    ComboBox1->setEditText("8"); // one item, the rest of the list empty
    ASSERT_EQ(ListBox1->count(), 1);
    Edit6->setText("100");
    Edit7->setText("50");
    QWidget* list = ListBox1->viewport();
    const QPoint empty(list->width() / 2, list->height() - 3);
    ASSERT_EQ(ListBox1->itemAt(empty), nullptr);

    // A right double-click leaves the area at its width of 320; a left one resizes to the typed
    // 100 by 50 even though no item is under the pointer.
    QTest::mouseDClick(list, Qt::RightButton, {}, empty);
    EXPECT_EQ(AreaWidth(), 320);
    QTest::mouseDClick(list, Qt::LeftButton, {}, empty);
    EXPECT_EQ(AreaWidth(), 100);
    EXPECT_EQ(AreaHeight(), 50);
    EXPECT_EQ(Edit6->text(), "100"); // no item chosen, fields as typed

    // On an item the first click chooses it, the double-click resizes.
    const QPoint item = ListBox1->visualItemRect(ListBox1->item(0)).center();
    // Clicking the item first chooses it, which writes its size into the fields, so the
    // double-click then resizes to 320 by 240.
    QTest::mouseClick(list, Qt::LeftButton, {}, item);
    QTest::mouseDClick(list, Qt::LeftButton, {}, item);
    EXPECT_EQ(Edit6->text(), "320");
    EXPECT_EQ(AreaWidth(), 320);
    EXPECT_EQ(AreaHeight(), 240);
}
