// The keyboard focus: where it starts, which controls the Tab key reaches, and
// that focus alone runs no handler.
#include "tests/ui/FormFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class FocusTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Keyboard focus and key clicks need an active window. The wait makes sure the offscreen
        // window became active before any test runs.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Every control the Tab key reaches from where the focus stands, in order.
    std::vector<QWidget*> TabChain() const
    {
        // Presses Tab up to 200 times, recording each newly focused widget. It stops when focus
        // comes back to the start or is lost. The start itself is left out, and the bound ends a
        // cycle that never returns to it.
        std::vector<QWidget*> chain;
        QWidget* start = QApplication::focusWidget();
        if (start == nullptr) return chain;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == start || now == nullptr) break;
            chain.push_back(now);
        }
        return chain;
    }
};

TEST_F(FocusTest, StartsWhereTheTabChainBeginsAndSpaceDoesNotQuit)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Focus starts on the notebook's tab bar.
    EXPECT_EQ(focus, PageControl1->tabBar()) << focus->objectName().toStdString();
    QTest::keyClick(focus, Qt::Key_Space);
    QTest::keyClick(focus, Qt::Key_Return);
    // Lets any close queued by Space or Return run before checking the window is still shown.
    Application()->ProcessMessages();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FocusTest, TabReachesNoToolButtonNoToggleAndNoSlider)
{
    // No tool button on either toolbar can take focus.
    for (QToolBar* bar : {ToolBar1, ToolBar2})
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    for (int page = 0; page < 3; ++page) {
        PageControl1->setCurrentIndex(page);
        // Each page is walked from its tab bar, since pages hold different controls.
        PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
        const std::vector<QWidget*> chain = TabChain();
        EXPECT_FALSE(chain.empty());
        for (QWidget* w : chain) {
            EXPECT_EQ(qobject_cast<QToolButton*>(w), nullptr) << page << ": " << w->objectName().toStdString();
            EXPECT_EQ(qobject_cast<QSlider*>(w), nullptr) << page << ": " << w->objectName().toStdString();
        }
    }
}

TEST_F(FocusTest, AClickFocusesASliderAndItsArrowKeysWork)
{
    PageControl1->setCurrentIndex(2);
    Application()->ProcessMessages();
    QSlider* slider = TrackBar1;
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    // The style gives the handle's exact rectangle. A click on the groove would page the value,
    // but a click on the handle only focuses the slider and leaves it at 0.
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    QTest::mouseClick(slider, Qt::LeftButton, {}, handle.center());
    EXPECT_TRUE(slider->hasFocus());
    EXPECT_EQ(slider->value(), 0);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 2);
    // Each arrow key moves by one, and the value is mirrored into Edit3.
    EXPECT_EQ(Edit3->text(), "2");
}

// After a refill nothing is selected; the focus coming into the list makes a
// row current but is no choice of the user's, so typed sizes stay.
TEST_F(FocusTest, FocusIntoThePresetListKeepsTypedSizes)
{
    PageControl1->setCurrentIndex(1);
    ComboBox1->setEditText("2");
    // Edit6 and Edit7 are the width and height fields. They are given values no preset matches, so
    // any overwrite shows.
    Edit6->setText("123");
    Edit7->setText("45");
    // Focus arriving by Tab, by Shift+Tab or by window activation must all leave the typed sizes
    // alone.
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ActiveWindowFocusReason}) {
        Edit7->setFocus(Qt::OtherFocusReason);
        ListBox1->setFocus(reason);
        Application()->ProcessMessages();
        ASSERT_TRUE(ListBox1->hasFocus());
        EXPECT_EQ(Edit6->text(), "123") << reason;
        EXPECT_EQ(Edit7->text(), "45") << reason;
    }
    // Shift+Tab from the size fields into the list, then a key that moves the selection.
    Edit7->setFocus(Qt::OtherFocusReason);
    // Two Shift+Tabs go from Edit7 to Edit6 and then into the list.
    QTest::keyClick(Edit7, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(Edit6, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(ListBox1->hasFocus());
    EXPECT_EQ(Edit6->text(), "123");
    EXPECT_TRUE(ListBox1->selectedItems().isEmpty());
    // Only a key that moves the selection picks a row and copies its preset into the size fields.
    QTest::keyClick(ListBox1, Qt::Key_Down);
    EXPECT_NE(Edit6->text(), "123");
    EXPECT_EQ(ListBox1->selectedItems().size(), 1);
    const int row = ListBox1->currentRow();
    // The preset widths in row order; the current row indexes them to find the expected width.
    EXPECT_EQ(Edit6->text(), QString::number(std::array{320, 640, 800, 1024, 1280, 1400, 1600}[row]));
}
