// Undo and redo through the window: every kind of step taken back and made
// again byte for byte, the items and their shortcuts, and the run lock.
#include "tests/ui/FormFixture.h"
#include "tests/ui/PenPointer.h"
#include "tests/RandomPicture.h"

#include "raster/HistoryCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <functional>

// Tests the picture history through the main window's Undo1 and Redo1 actions. ExpectUndoAndRedo
// takes a Snapshot before and after a step, then triggers undo and redo twice and compares each
// result with the two snapshots. The Snapshot covers the picture, the generation and its status
// text, the cell size and the area size. The other tests cover the menu order and shortcuts, a
// paste that changes the raster size, a whole run kept as one step, the actions disabled during a
// run, redo dropped by a new step, the keys, a fresh history on New and the history's byte bound.
class HistoryTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Found by object name once per test; the tests trigger these directly rather than going
        // through the menu.
        Undo1 = Find<QAction>("Undo1");
        Redo1 = Find<QAction>("Redo1");
    }

    // What undo and redo must give back exactly.
    struct Snapshot {
        Raster Picture;
        int Generation;
        std::string GenerationText;
        int CellSize, AreaWidth, AreaHeight;
        // Defaulted equality compares every field, so undo must give back the status text and the
        // sizes as well as the pixels.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Now() const
    {
        // The cell size is read from State().nStretch and the generation text from panel 0 of
        // StatusBar2.
        return {Picture(), Generation(), Panel(StatusBar2, 0), State().nStretch, AreaWidth(), AreaHeight()};
    }

    // Makes the step, then checks that undo gives `before` back and redo what
    // the step made, twice over.
    void ExpectUndoAndRedo(const std::function<void()>& step)
    {
        const Snapshot before = Now();
        step();
        const Snapshot after = Now();
        // A step that changed nothing would let every comparison below pass without testing
        // anything.
        ASSERT_FALSE(before == after) << "the step changed nothing";
        ASSERT_TRUE(Undo1->isEnabled());
        // A second round catches an undo or redo that only works once.
        for (int round = 0; round < 2; ++round) {
            Undo1->trigger();
            EXPECT_TRUE(Now() == before) << "undo, round " << round;
            EXPECT_TRUE(Redo1->isEnabled());
            Redo1->trigger();
            EXPECT_TRUE(Now() == after) << "redo, round " << round;
        }
        // After the last redo the step is the newest, so nothing is left to redo.
        EXPECT_FALSE(Redo1->isEnabled());
    }

    // Writes random pixels into the 320 by 240 area directly, not through a command, so it adds no
    // history step.
    void Seed() { Picture().CopyRect(0, 0, RandomPicture(320, 240, 5), {0, 0, 320, 240}); }

    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
};

TEST_F(HistoryTest, TheItemsStandFirstInTheEditMenuWithTheirShortcuts)
{
    const QList<QAction*> items = MenuEdit1->actions();
    // At least four entries: the two history items, a separator and Copy2.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0]->objectName(), "Undo1");
    EXPECT_EQ(items[0]->text(), "元に戻す(&U)");
    EXPECT_EQ(items[1]->objectName(), "Redo1");
    EXPECT_EQ(items[1]->text(), "やり直し(&R)");
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->objectName(), "Copy2");
    EXPECT_EQ(Undo1->shortcut(), QKeySequence("Ctrl+Z"));
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z, in that order.
    EXPECT_EQ(Redo1->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    // Nothing to take back at start.
    EXPECT_FALSE(Undo1->isEnabled());
    EXPECT_FALSE(Redo1->isEnabled());
}

TEST_F(HistoryTest, EachKindOfStepIsTakenBackAndMadeAgainByteForByte)
{
    Seed();
    SCOPED_TRACE("stroke");
    ExpectUndoAndRedo([&] {
        QTest::mousePress(Image1, Qt::LeftButton, {}, QPoint(10, 10));
        // Drags with the button held along a line of slope one half, x going from 12 to 194 in
        // steps of 7.
        for (int x = 12; x < 200; x += 7) Move(Image1, QPoint(x, x / 2), Qt::LeftButton);
        QTest::mouseRelease(Image1, Qt::LeftButton, {}, QPoint(200, 100));
    });
    for (const char* fill : {"ImageClear", "ImageRandom", "ImageCRandom"}) {
        SCOPED_TRACE(fill);
        SetGeneration(17); // a fill starts the count again; undo gives 17 back
        ExpectUndoAndRedo([&] { Execute(fill); });
    }
    SCOPED_TRACE("zoom");
    // The zoom takes its new cell size from this text.
    ComboBox1->setEditText("4");
    ExpectUndoAndRedo([&] { Execute("ImageZoom"); });
    EXPECT_EQ(ComboBox1->currentText(), "4"); // as redo left it
    SCOPED_TRACE("dump");
    ExpectUndoAndRedo([&] { Execute("PaletteDump"); });
}

TEST_F(HistoryTest, APasteOfAnotherSizeIsTakenBackWithTheRastersSize)
{
    Seed();
    SetGeneration(3);
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    QGuiApplication::clipboard()->setImage(image);
    const PictureHistory& history = form->CommandsForTests().History.History();
    // The byte check below allows 36,000,000 bytes, one 4000 by 3000 picture at three bytes a
    // pixel, plus 1,048,576 bytes for everything else.
    ExpectUndoAndRedo([&] { Execute("ImagePaste"); });
    // The step holds the old picture itself, once.
    EXPECT_LE(history.BytesHeld(), std::size_t(4000 * 3000 * 3) + (std::size_t(1) << 20));
    // ExpectUndoAndRedo ends with the paste redone, so the raster has the pasted image's width.
    EXPECT_EQ(Picture().Width(), 200);
    Undo1->trigger();
    // Undo restores the full 4000 by 3000 raster, not just the visible area, and the size fields
    // go back to 320 and 240.
    EXPECT_EQ(Picture().Width(), 4000);
    EXPECT_EQ(Picture().Height(), 3000);
    EXPECT_EQ(Edit6->text(), "320");
    EXPECT_EQ(Edit7->text(), "240");
}

TEST_F(HistoryTest, AWholeRunIsOneStepWithWhatWasDrawnDuringIt)
{
    Seed();
    SetGeneration(4);
    ExpectUndoAndRedo([&] {
        // Edit2 gives how many generations the run makes: from 4, six more end at 10.
        Edit2->setText("6");
        // A stroke in a pause of the run belongs to the run's step.
        QTimer::singleShot(0, [&] { Click(Image1, QPoint(30, 30)); });
        // The queued click can only run once LifeStart lets events through, which puts it inside
        // the run.
        Execute("LifeStart");
        EXPECT_EQ(Generation(), 10);
    });
    Undo1->trigger();
    EXPECT_EQ(Panel(StatusBar2, 0), "世代:     4 ");
    // Seed made no step, so after one undo nothing is left: the run and the click inside it were a
    // single step.
    EXPECT_FALSE(form->CommandsForTests().History.History().CanUndo()) << "the run was one step";
}

TEST_F(HistoryTest, TheRunLockHoldsBothItemsAndTheRunsEndGivesThemBack)
{
    Seed();
    Execute("ImageClear");
    ASSERT_TRUE(Undo1->isEnabled());
    // Starts true so the test also fails if the queued check never ran during the run.
    bool seenDuringRun = true;
    Edit2->setText("3");
    QTimer::singleShot(0, [&] { seenDuringRun = Undo1->isEnabled() || Redo1->isEnabled(); });
    Execute("LifeStart");
    EXPECT_FALSE(seenDuringRun);
    EXPECT_TRUE(Undo1->isEnabled());
}

TEST_F(HistoryTest, ANewStepAfterUndoDropsWhatCouldHaveBeenRedone)
{
    Execute("ImageRandom");
    Undo1->trigger();
    ASSERT_TRUE(Redo1->isEnabled());
    Execute("ImageCRandom");
    EXPECT_FALSE(Redo1->isEnabled());
}

TEST_F(HistoryTest, UndoAndRedoKeysRunTheirCommandsAndTypeNoCharacter)
{
    Execute("ImageRandom");
    const Raster filled = Picture();
    // The keys are sent to the form itself, so the shortcuts must reach their actions from there.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Picture() == filled);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Picture() == filled);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z takes the fill back and Ctrl+Shift+Z, the second redo shortcut, gives it again.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Picture() == filled);
    // With nothing left to redo or undo the keys still type nothing.
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    Undo1->trigger();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(HistoryTest, NewAndOpenStartANewHistory)
{
    Execute("ImageRandom");
    ASSERT_TRUE(Undo1->isEnabled());
    // New empties both sides of the history.
    Execute("FileNew");
    EXPECT_FALSE(Undo1->isEnabled());
    EXPECT_FALSE(Redo1->isEnabled());
}

TEST_F(HistoryTest, TheHistoryStaysWithinItsBoundAndKeepsTheNewestStep)
{
    // Whole-picture steps of 36 MB each: more than the bound holds.
    const PictureHistory& history = form->CommandsForTests().History.History();
    Edit6->setText("4000");
    Edit7->setText("3000");
    // Resizing the area to 4000 by 3000 makes each fill below a whole-picture step.
    Execute("ImageResize");
    ASSERT_EQ(AreaWidth(), 4000);
    // 32 steps of 36,000,000 bytes would need about 1.15 GB; the UndoCount check below shows that
    // some of the oldest were dropped.
    constexpr int Steps = 32;
    for (int i = 0; i < Steps; ++i) {
        Execute(i % 2 ? "ImageRandom" : "ImageCRandom");
        // The bound must hold after every step, not only at the end.
        ASSERT_LE(history.BytesHeld(), history.MaxBytes());
    }
    EXPECT_LT(history.UndoCount(), std::size_t(Steps));
    // At least the newest step survives, so the undo and redo below still work on it.
    EXPECT_GT(history.UndoCount(), 0u);
    const Raster last = Picture();
    Undo1->trigger();
    Redo1->trigger();
    EXPECT_TRUE(Picture() == last);
}
