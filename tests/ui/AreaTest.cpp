// The size presets, the cell-size choice, resize and zoom.
#include "tests/ui/FormFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <iostream>
#include <sstream>

namespace {

// Captures what a command writes to standard output.
class StdoutCapture {
public:
    // The initialisers run in member order, so buffer_ exists before old_ takes its rdbuf(). Until
    // destruction everything printed to std::cout lands in buffer_, and the destructor restores
    // the previous buffer.
    StdoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~StdoutCapture() { std::cout.rdbuf(old_); }
    std::string Text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

// Tests compare the captured output either whole, when only this message is printed, or by
// searching for it, when other output may surround it.
const char* const InvalidChoice = "\n選択が不正です! さようなら...";

} // namespace

class AreaTest : public FormTest {
protected:
    // A click of the left button on row `row` of the list.
    static void Click(QListWidget* list, int row)
    {
        // visualItemRect is in viewport coordinates, so the click goes to the viewport widget at
        // the row's centre, not to the list itself.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Setting the edit text alone makes the form react: the list counts checked below change with
    // it.
    void ChooseCellSize(const char* text) { ComboBox1->setEditText(text); }
    // Only fills the width and height fields (Edit6, Edit7); nothing is resized until a command
    // runs.
    void SetFields(const char* w, const char* h)
    {
        Edit6->setText(w);
        Edit7->setText(h);
    }
};

TEST_F(AreaTest, PresetClickFillsTheFieldsAndDoubleClickResizes)
{
    ListBox1->setFocus();
    QTest::keyClick(ListBox1, Qt::Key_Down, {}); // from "0 QVGA" to "1 VGA"
    EXPECT_EQ(Edit6->text(), "640");
    // Key_End selects the last row of the full list, whose width is 1600.
    QTest::keyClick(ListBox1, Qt::Key_End, {});
    EXPECT_EQ(Edit6->text(), "1600");
    Click(ListBox1, 3);
    EXPECT_EQ(Edit6->text(), "1024");
    EXPECT_EQ(Edit7->text(), "768");
    // A single click only fills the fields; the area keeps its start width of 320.
    EXPECT_EQ(AreaWidth(), 320);

    QListWidgetItem* vga = ListBox1->item(1);
    const QRect r = ListBox1->visualItemRect(vga);
    QTest::mouseClick(ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    // Only the double-click resizes, here to the VGA row's 640 by 480.
    QTest::mouseDClick(ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(Edit6->text(), "640");
    EXPECT_EQ(AreaWidth(), 640);
    EXPECT_EQ(AreaHeight(), 480);
}

TEST_F(AreaTest, NoSelectionWritesTheMessageAndChangesNothing)
{
    StdoutCapture out;
    // Row -1 leaves nothing selected; a real click would select a row, so the handler is called
    // directly.
    ListBox1->setCurrentRow(-1);
    form->CommandsForTests().Area.ListBox1Click();
    EXPECT_EQ(out.Text(), InvalidChoice);
    EXPECT_EQ(Edit6->text(), "320");
}

TEST_F(AreaTest, CellSizeChoiceRefillsTheListOnly)
{
    struct Case { const char* text; int count; };
    // Larger cells leave fewer presets: 7, 3 and 1 rows for cell sizes 2, 4 and 8. Ending on "1"
    // brings back all ten. Each refill leaves no row selected.
    for (Case c : {Case{"2", 7}, Case{"4", 3}, Case{"8", 1}, Case{"1", 10}}) {
        ChooseCellSize(c.text);
        EXPECT_EQ(ListBox1->count(), c.count) << c.text;
        EXPECT_EQ(ListBox1->currentRow(), -1);
    }
    // Picking in the drop-down changes neither nStretch nor the area.
    EXPECT_EQ(State().nStretch, 1);
    EXPECT_EQ(AreaWidth(), 320);
    // An index means the same size in every list.
    ChooseCellSize("4");
    // Row 2 of the three-row list gives 800, the same width as row 2 of the full list.
    Click(ListBox1, 2);
    EXPECT_EQ(Edit6->text(), "800");
    // The resize uses the cell size in force, not the drop-down's.
    Execute("ImageResize");
    // nStretch is still 1, so the resize gives 800 wide and not a size scaled by the chosen 4.
    EXPECT_EQ(AreaWidth(), 800);
}

TEST_F(AreaTest, TypedCellSizesOutsideTheItemsKeepTheList)
{
    StdoutCapture out;
    // Typing goes character by character. "1" passes through and refills the list of ten. Then
    // "16", which is no item, prints the message and keeps that list.
    ComboBox1->clearEditText();
    QTest::keyClicks(ComboBox1, "16");
    EXPECT_EQ(ListBox1->count(), 10); // "1" refilled, "16" kept it
    EXPECT_NE(out.Text().find(InvalidChoice), std::string::npos);
}

TEST_F(AreaTest, ZoomScalesThePictureByTheRatioOfAreas)
{
    // A reference, so the fills below write into the form's own raster.
    Raster& picture = Picture();
    // FillRect takes left, top, right, bottom with the right and bottom edges excluded: this
    // paints the single pixel (10, 20).
    picture.FillRect({10, 20, 11, 21}, 0x0000FF);
    // (1999, 1499) is the last pixel of the 2000 by 1500 top-left region. Doubled, it becomes
    // (3998..3999, 2998..2999), the bottom-right corner of the 4000 by 3000 raster.
    picture.FillRect({1999, 1499, 2000, 1500}, 0x00FF00);
    ChooseCellSize("2");
    Execute("ImageZoom");
    EXPECT_EQ(State().nStretch, 2);
    EXPECT_EQ(AreaWidth(), 640);
    EXPECT_EQ(AreaHeight(), 480);
    // With a ratio of 2, each pixel becomes a 2 by 2 block: (10, 20) gives (20..21, 40..41). (22,
    // 40) comes from the black (11, 20).
    for (auto [x, y] : {std::pair{20, 40}, {21, 40}, {20, 41}, {21, 41}}) EXPECT_EQ(picture.Pixel(x, y), 0x0000FFu);
    EXPECT_EQ(picture.Pixel(22, 40), 0u);
    EXPECT_EQ(picture.Pixel(3999, 2999), 0x00FF00u); // the old 2000 by 1500 fills the Raster

    ChooseCellSize("1");
    picture.FillRect({3000, 2000, 3001, 2001}, 0xFFFFFF);
    // Going from cell size 2 to 1 halves: (20, 40) maps back to (10, 20). Only the 2000 by 1500
    // corner is rewritten.
    Execute("ImageZoom");
    EXPECT_EQ(AreaWidth(), 320);
    EXPECT_EQ(picture.Pixel(10, 20), 0x0000FFu);
    EXPECT_EQ(picture.Pixel(3000, 2000), 0xFFFFFFu); // outside (0,0)-(2000,1500) kept
}

TEST_F(AreaTest, ZoomWithCellSizeThreeTakesIt)
{
    // 3 is typed, not an item of the drop-down, yet the zoom takes it: 320 times 3 is 960 and 240
    // times 3 is 720.
    ChooseCellSize("3");
    Execute("ImageZoom");
    EXPECT_EQ(State().nStretch, 3);
    EXPECT_EQ(AreaWidth(), 960);
    EXPECT_EQ(AreaHeight(), 720);
}

TEST_F(AreaTest, RefusedSizesAndCellSizesChangeNothing)
{
    // A copy taken before any case, so the final check covers all of them together.
    const Raster before = Picture();
    struct Case { const char* cell; const char* w; const char* h; };
    // Refused cell sizes are zero, negative, not a number and empty. Refused widths are zero,
    // empty, negative and very large, the last also paired with cell size 8.
    const Case cases[] = {{"0", "320", "240"}, {"-2", "320", "240"}, {"x", "320", "240"}, {"", "320", "240"},
                          {"1", "0", "240"}, {"1", "", "240"}, {"1", "-320", "240"}, {"1", "99999999", "240"}, {"8", "999999999", "240"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " " + c.w + " " + c.h);
        StdoutCapture out;
        ChooseCellSize(c.cell);
        SetFields(c.w, c.h);
        Execute("ImageZoom");
        // Both commands run in every case, so neither of them may accept the bad input.
        Execute("ImageResize");
        EXPECT_EQ(State().nStretch, 1);
        EXPECT_EQ(AreaWidth(), 320);
        EXPECT_EQ(AreaHeight(), 240);
    }
    EXPECT_TRUE(Picture() == before);
    // With a cell size of 1 or more the fills still end.
    Execute("ImageRandom");
}
