// The window as start-up leaves it.
#include "tests/ui/FormFixture.h"

#include "base/Paths.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using StartupTest = FormTest;

TEST_F(StartupTest, EditorStateAndControlsHaveTheirStartValues)
{
    EXPECT_EQ(FileName(), "新規ビットマップ.bmp");
    EXPECT_EQ(State().PenColor, 0xFFFFFFu);
    EXPECT_EQ(State().BackColor, 0u);
    EXPECT_EQ(State().PenSize, 4);
    EXPECT_EQ(Generation(), 0);
    EXPECT_FALSE(State().StopRequest);
    EXPECT_EQ(State().nStretch, 1);
    // The raster is 4000 by 3000, larger than the 320 by 240 area it shows.
    EXPECT_EQ(State().BaseWidth, 4000);
    EXPECT_EQ(State().BaseHeight, 3000);
    EXPECT_EQ(form->windowTitle(), "Pixolen");

    EXPECT_EQ(StatusBar1->PanelText(0), "新規ビットマップ.bmp");
    EXPECT_EQ(StatusBar1->Hint(), "新規ビットマップ.bmp");
    const char* labels[5] = {"世代:", "生存:", "赤:", "緑:", "青:"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StatusBar2->PanelText(i), labels[i]);

    EXPECT_FALSE(ToolButton11->isEnabled());
    EXPECT_FALSE(Break1->isEnabled());
    EXPECT_TRUE(ToolButton6->isEnabled());
    EXPECT_TRUE(Start1->isEnabled());
    EXPECT_FALSE(Option1->isEnabled());

    // The help file is expected beside the executable.
    EXPECT_EQ(Application()->HelpFile, ExtractFilePath(Application()->ExeName()) + "Pixolen.hlp");
}

TEST_F(StartupTest, TheWholeRasterIsBlackAndTheAreaIs320By240)
{
    const Raster& picture = Picture();
    ASSERT_EQ(picture.Width(), 4000);
    ASSERT_EQ(picture.Height(), 3000);
    // Every byte of the raster is zero, not only the shown area.
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) ASSERT_EQ(picture.Bits()[i], 0) << i;
    EXPECT_EQ(AreaWidth(), 320);
    EXPECT_EQ(AreaHeight(), 240);
    EXPECT_EQ(Image1->pos(), QPoint(0, 0));
    EXPECT_EQ(ListBox1->count(), 7);
    EXPECT_EQ(ListBox1->currentRow(), 0);
    // Each item gives an index, a name and a size; row 0 matches the 320 by 240 area.
    EXPECT_EQ(ListBox1->item(0)->text(), "0 QVGA  (320x240)");
    EXPECT_EQ(ListBox1->item(6)->text(), "6 UXGA  (1600x1200)");
    EXPECT_EQ(Edit6->text(), "320");
    EXPECT_EQ(Edit7->text(), "240");
    EXPECT_EQ(ComboBox1->currentText(), "1");
}

TEST_F(StartupTest, NumberBoxesTakeDigitsOnly)
{
    for (QLineEdit* box : {Edit2, Edit3, Edit4, Edit5}) {
        box->clear();
        box->setFocus();
        // Letters and minus signs are refused while typing, leaving only the digits 1 and 2.
        QTest::keyClicks(box, "1a-2");
        EXPECT_EQ(box->text(), "12") << box->objectName().toStdString();
    }
    Edit3->clear();
    QTest::keyClicks(Edit3, "12345");
    // Edit3 keeps at most three characters, so the fourth and fifth digits are refused.
    EXPECT_EQ(Edit3->text(), "123");
}

// Pasted text goes in as it is; only typing is filtered.
TEST_F(StartupTest, NumberBoxesTakePastedTextAsItIs)
{
    // Each case pastes with Ctrl+V, then types a and a minus, which are refused; the paste itself
    // is kept, and Edit3's three-character limit cuts 12.5 to 12.
    const struct {
        QLineEdit* box;
        const char* pasted;
        const char* result;
    } cases[] = {
        {Edit2, "-3", "-3"}, {Edit2, "1e5 x", "1e5 x"}, {Edit3, "12.5", "12."}, {Edit5, "-", "-"},
    };
    for (const auto& c : cases) {
        c.box->clear();
        c.box->setFocus();
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.box->text(), c.result) << c.box->objectName().toStdString();
        QTest::keyClicks(c.box, "a-");
        EXPECT_EQ(c.box->text(), c.result) << c.box->objectName().toStdString();
    }
    // A pasted non-integer threshold reaches the conversion error of the run.
    Edit2->setText("5");
    // Edit3 still holds 12. from the cases above, so Start reports it as not an integer.
    Execute("LifeStart");
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->Messages[0].Text, "'12.' は整数ではありません.");
}

TEST_F(StartupTest, ThreeTogglesNeverShowTwoDown)
{
    // SpeedButton2 is down at start; pressing SpeedButton1 releases it and leaves SpeedButton3 up.
    EXPECT_TRUE(SpeedButton2->isChecked());
    QTest::mouseClick(SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(SpeedButton1->isChecked());
    EXPECT_FALSE(SpeedButton2->isChecked());
    EXPECT_FALSE(SpeedButton3->isChecked());
}

TEST_F(StartupTest, CtrlCInASizeFieldCopiesItsText)
{
    Edit6->setFocus();
    Edit6->selectAll();
    // With a size field focused, EditCopy1 copies that field's selected text, here 320.
    Execute("EditCopy1");
    EXPECT_EQ(QApplication::clipboard()->text(), "320");
}
