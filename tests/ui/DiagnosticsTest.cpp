// The palette row dump and the key message.
#include "tests/ui/FormFixture.h"

#include "platform/RasterText.h"
#include "base/StrConv.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int H = 12; // the text font's character height
// Width of one dump column. 24 columns make 432 pixels and 32 lines of H make 384, so the block
// ends at (432, 384).
constexpr int Pitch = 18;
// A background unlike both the black frame and the white digits, so untouched pixels can be told
// apart.
constexpr TColor Grey = 0x808080;
const char* const OutOfRange = "スキャンライン のインデックスが範囲を越えました.";

// How "%3d " of a value looks on its own, cut to one column's pitch.
Raster Rendered(int value)
{
    Raster text(Pitch, H);
    // Text wider than Pitch is cut off, just as CellAt cuts it from the picture.
    TRasterCanvas(text).TextOut(0, 0, FormatInt("%3d ", value));
    return text;
}

// The pitch-wide part of the text at (x, y) of a picture.
Raster CellAt(const Raster& picture, int x, int y)
{
    Raster cell(Pitch, H);
    // The source rectangle is left, top, right, bottom. Parts of the cell outside the picture keep
    // the new Raster's initial pixels.
    cell.CopyRect(0, 0, picture, {x, y, x + Pitch, y + H});
    return cell;
}

} // namespace

class DiagnosticsTest : public FormTest {
protected:
    void Dump(std::optional<std::string> answer)
    {
        // The answer is queued before the command runs. nullopt makes InputBox return its initial
        // text, as a cancel does.
        dialogs->InputAnswers.push_back(std::move(answer));
        Dispatch([&] { Execute("PaletteDump"); });
    }
    // Every value of the dumped row in its place: line i, column j holds byte 24 i + j.
    void ExpectRowDumped(int row)
    {
        // 32 lines of 24 values read 768 bytes of the palette strip's row.
        const std::uint8_t* bytes = pallete->Picture().ScanLine(row);
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 24; ++j)
                ASSERT_TRUE(CellAt(Picture(), Pitch * j, H * i) == Rendered(bytes[24 * i + j]))
                    << "row " << row << ", line " << i << ", column " << j;
    }
    // Scans the half-open rectangle from left, top up to right, bottom.
    bool HasWhite(int left, int top, int right, int bottom) const
    {
        const Raster& picture = Picture();
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (picture.Pixel(x, y) == clWhite) return true;
        return false;
    }
};

TEST_F(DiagnosticsTest, TheTextFontDrawsDistinctWhiteDigits)
{
    EXPECT_EQ(TRasterCanvas::TextHeight(), H);
    const Raster seven = Rendered(7);
    int white = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < Pitch; ++x) {
            const TColor c = seven.Pixel(x, y);
            // Only pure white or black pixels, so cells compare exactly with Rendered.
            EXPECT_TRUE(c == clWhite || c == clBlack) << "no blended pixels";
            white += c == clWhite;
        }
    EXPECT_GT(white, 5);
    EXPECT_FALSE(Rendered(1) == Rendered(7));
    EXPECT_FALSE(Rendered(255) == Rendered(25));
}

TEST_F(DiagnosticsTest, RowFourAndTheLastRowAreDumpedInPlace)
{
    Dump("4");
    EXPECT_EQ(dialogs->InputCaptions, std::vector<std::string>{"カラーパレットデータの16進ダンプ"});
    EXPECT_EQ(dialogs->InputPrompts, std::vector<std::string>{"表示する行を入力してください。（0～31）"});
    EXPECT_TRUE(dialogs->Messages.empty());
    // The first row of the red band: pixel p is 0, 0, p.
    EXPECT_TRUE(CellAt(Picture(), 5 * Pitch, 0) == Rendered(1));
    EXPECT_TRUE(CellAt(Picture(), 2 * Pitch, H) == Rendered(8)) << "line 1, column 2 at (36, 12)";
    EXPECT_TRUE(CellAt(Picture(), 414, 372) == Rendered(255)) << "the last value";
    ExpectRowDumped(4);
    Dump("31");
    ExpectRowDumped(31);
    EXPECT_EQ(Generation(), 0);
}

TEST_F(DiagnosticsTest, AnythingButANumberDumpsRowZero)
{
    // Letters, empty, cancelled, trailing letters and a number too large for an int all fall back
    // to row 0, while 2147483647 in the next test is taken and refused.
    for (std::optional<std::string> answer : {std::optional<std::string>("abc"), std::optional<std::string>(""),
                                              std::optional<std::string>(std::nullopt), std::optional<std::string>("4x"),
                                              std::optional<std::string>("99999999999")}) {
        Picture().FillRect({0, 0, 4000, 3000}, Grey);
        Dump(answer);
        EXPECT_TRUE(dialogs->Messages.empty()) << answer.value_or("(cancelled)");
        ExpectRowDumped(0);
        EXPECT_TRUE(CellAt(Picture(), 0, 0) == Rendered(0));
    }
}

TEST_F(DiagnosticsTest, ARowOutsideTheStripGivesTheErrorAndLeavesOnlyTheFrame)
{
    // "$20" is read as a number and refused like 32, not dropped to row 0. The int limits are
    // refused, not wrapped.
    for (const char* answer : {"32", "-1", "$20", "2147483647", "-2147483648"}) {
        dialogs->Messages.clear();
        Picture().FillRect({0, 0, 4000, 3000}, Grey);
        Dump(answer);
        ASSERT_EQ(dialogs->Messages.size(), 1u) << answer;
        EXPECT_EQ(dialogs->Messages[0].Caption, "Pixolen");
        EXPECT_EQ(dialogs->Messages[0].Text, OutOfRange);
        EXPECT_EQ(dialogs->Messages[0].Icon, MessageIcon::Error);
        const Raster& picture = Picture();
        // The black frame runs along the 320 by 240 area's border. Pixels inside it and outside
        // the area stay grey, and no digit is drawn anywhere in the 432 by 384 block.
        for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 239}, {319, 239}, {160, 0}, {160, 239}, {0, 120}, {319, 120}})
            EXPECT_EQ(picture.Pixel(x, y), clBlack) << answer << " frame at " << x << "," << y;
        for (auto [x, y] : {std::pair{1, 1}, {318, 238}, {320, 0}, {0, 240}, {36, 12}})
            EXPECT_EQ(picture.Pixel(x, y), Grey) << answer << " untouched at " << x << "," << y;
        EXPECT_FALSE(HasWhite(0, 0, 440, 390)) << answer;
    }
}

TEST_F(DiagnosticsTest, APictureSmallerThanTheTextBlockIsWrittenOnlyInside)
{
    struct Case { int width, height; };
    for (Case c : {Case{50, 30}, Case{1, 1}, Case{430, 5}}) {
        // The picture's size must survive the dump, down to a single pixel and to a strip 5 rows
        // high.
        Image1->SetPicture(Raster(c.width, c.height));
        Dump("4");
        ASSERT_EQ(Picture().Width(), c.width);
        ASSERT_EQ(Picture().Height(), c.height);
        EXPECT_TRUE(dialogs->Messages.empty());
    }
    // What fits is the top-left of the whole block.
    Image1->SetPicture(Raster(50, 30));
    Dump("4");
    // The expected picture is built separately: the whole block is drawn on a large raster, cut to
    // 50 by 30, and the area's frame is drawn over it.
    Raster full(4000, 3000);
    {
        TRasterCanvas canvas(full);
        const std::uint8_t* bytes = pallete->Picture().ScanLine(4);
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 24; ++j) canvas.TextOut(Pitch * j, H * i, FormatInt("%3d ", bytes[24 * i + j]));
    }
    Raster expected(50, 30);
    expected.CopyRect(0, 0, full, {0, 0, 50, 30});
    expected.FrameRect({0, 0, AreaWidth(), AreaHeight()}, clBlack);
    EXPECT_TRUE(Picture() == expected);
}

TEST_F(DiagnosticsTest, KeysReachingTheWindowItselfShowTheKeyMessage)
{
    // With no widget focused the key reaches the form itself.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    QTest::keyClick(form.get(), Qt::Key_A);
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->Messages[0].Caption, "Key Press");
    EXPECT_EQ(dialogs->Messages[0].Text, "a Was Pressed");
    EXPECT_EQ(dialogs->Messages[0].Icon, MessageIcon::None);
}

TEST_F(DiagnosticsTest, KeysTypedIntoAControlShowNoMessage)
{
    form->activateWindow();
    // An edit field and a button each take the key, so the form shows nothing.
    for (QWidget* control : {static_cast<QWidget*>(Edit9), static_cast<QWidget*>(SpeedButton1)}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A);
        EXPECT_TRUE(dialogs->Messages.empty()) << control->objectName().toStdString();
    }
}

TEST_F(DiagnosticsTest, ControlCharactersAreTypedCharactersToo)
{
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    // The message shows the character the key types: Return gives "\r", Ctrl+A gives "\x01".
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r Was Pressed"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b Was Pressed"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b Was Pressed"},
        {Qt::Key_A, Qt::ControlModifier, "\x01 Was Pressed"},
        {Qt::Key_B, Qt::ControlModifier, "\x02 Was Pressed"}, // Ctrl+Z is undo's
    };
    for (const auto& c : cases) {
        dialogs->Messages.clear();
        QTest::keyClick(form.get(), c.key, c.modifiers);
        ASSERT_EQ(dialogs->Messages.size(), 1u) << c.key;
        EXPECT_EQ(dialogs->Messages[0].Text, c.text) << c.key;
        EXPECT_EQ(dialogs->Messages[0].Caption, "Key Press");
    }
    dialogs->Messages.clear();
    // Shift types no character, so no message is shown.
    QTest::keyClick(form.get(), Qt::Key_Shift); // types nothing
    EXPECT_TRUE(dialogs->Messages.empty());
}
