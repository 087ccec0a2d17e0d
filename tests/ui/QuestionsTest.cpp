// The questions that stand between the user and a lost picture or file: the
// save dialog's before it replaces another file, and "save the changes?"
// before closing, New, Open or a drop throws a changed picture away.
#include "tests/ui/FormFixture.h"
#include "tests/TempFolder.h"

#include "io/BmpReader.h"
#include "io/BmpWriter.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Answers the next modal window other than `except` once it is up.
void WhenModal(std::function<void(QWidget*)> answer, QWidget* except = nullptr)
{
    QTimer::singleShot(0, [answer, except] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog == except) return WhenModal(answer, except);
        answer(dialog);
    });
}

} // namespace

// ---- The save dialog --------------------------------------------------------

using SaveDialogTest = FormTest;

// The real dialog: a chosen existing file is asked for, unless it is the
// picture's own file.
TEST_F(SaveDialogTest, AnotherExistingFileIsAskedForAndThePicturesOwnIsNot)
{
    TempFolder dir;
    const std::string other = dir.File("other.bmp"), own = dir.File("own.bmp");
    SaveBmpFile(Raster(2, 2), other);
    SaveBmpFile(Raster(2, 2), own);
    Dialogs real;
    FileDialogSettings settings;
    settings.InitialDir = dir.File("");
    settings.ReplaceWithoutAsking = own;

    bool asked = false;
    WhenModal([&](QWidget* dialog) {
        auto* files = static_cast<QFileDialog*>(dialog);
        files->selectFile(QString::fromStdString(other));
        WhenModal(
            [&, files](QWidget* question) {
                asked = qobject_cast<QMessageBox*>(question) != nullptr;
                static_cast<QMessageBox*>(question)->done(QMessageBox::No); // keep the old file
                files->reject();
            },
            dialog);
        static_cast<QDialog*>(files)->accept(); // the dialog's own accept, as its button does
    });
    EXPECT_EQ(real.SaveFile(settings), std::nullopt);
    EXPECT_TRUE(asked);

    WhenModal([&](QWidget* dialog) {
        auto* files = static_cast<QFileDialog*>(dialog);
        files->selectFile(QString::fromStdString(own));
        static_cast<QDialog*>(files)->accept(); // the dialog's own accept, as its button does
    });
    EXPECT_EQ(real.SaveFile(settings), own);
}

TEST_F(SaveDialogTest, SaveAsLetsOnlyTheOpenedOrSavedFileBeReplacedWithoutAsking)
{
    TempFolder dir;
    const std::string opened = dir.File("opened.bmp");
    SaveBmpFile(Raster(3, 3), opened);
    dialogs->SaveNames = {std::nullopt};
    Execute("FileSaveAs");
    EXPECT_EQ(dialogs->SaveRequests.back().ReplaceWithoutAsking, "");

    dialogs->OpenNames = {opened};
    Execute("FileOpen");
    dialogs->SaveNames = {std::nullopt};
    Execute("FileSaveAs");
    EXPECT_EQ(dialogs->SaveRequests.back().ReplaceWithoutAsking, opened);

    // A file that failed to open is offered as the name, but not as one to
    // replace unasked: the picture still is the opened file's.
    const std::string notBmp = dir.File("photo.png");
    { std::ofstream(notBmp) << "not a picture"; }
    dialogs->OpenNames = {notBmp};
    Execute("FileOpen");
    ASSERT_FALSE(dialogs->Messages.empty());
    dialogs->SaveNames = {std::nullopt};
    Execute("FileSaveAs");
    EXPECT_EQ(dialogs->SaveRequests.back().FileName, notBmp);
    EXPECT_EQ(dialogs->SaveRequests.back().ReplaceWithoutAsking, opened);
}

// ---- Save the changes? ---------------------------------------------------------

class SaveChangesTest : public FormTest {
protected:
    void Change() { Execute("ImageRandom"); }
    // A new window on the screen, before each way is tried; changed or not.
    void ShownForm()
    {
        NewForm();
        form->show();
    }
    void ChangedForm()
    {
        ShownForm();
        Change();
    }
    std::size_t Asked() const { return dialogs->SaveChangesQuestions.size(); }

    // The ways a changed picture can be thrown away; each answers whether it
    // went on (the picture replaced, or the window closed).
    struct Way {
        const char* Name;
        std::function<bool(SaveChangesTest&)> Do;
    };
    static std::vector<Way> Ways()
    {
        return {
            {"close", [](SaveChangesTest& t) { return t.form->close(); }},
            {"Exit", [](SaveChangesTest& t) { t.Execute("FileExit"); return !t.form->isVisible(); }},
            {"New", [](SaveChangesTest& t) { t.Execute("FileNew"); return t.Picture().Pixel(0, 0) == 0u && t.IsBlack(); }},
            {"Open", [](SaveChangesTest& t) {
                 t.dialogs->OpenNames = {t.other};
                 t.Execute("FileOpen");
                 return t.FileName() == t.other;
             }},
            {"drop", [](SaveChangesTest& t) { t.Drop(t.other); return t.FileName() == t.other; }},
        };
    }

    bool IsBlack() const
    {
        const Raster& p = Picture();
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (p.Pixel(x, y) != 0u) return false;
        return true;
    }

    void Drop(const std::string& file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
        QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &drop);
    }

    void SetUp() override
    {
        FormTest::SetUp();
        other = dir.File("other.bmp");
        SaveBmpFile(Raster(4, 4), other);
        saved = dir.File("saved.bmp");
    }

    TempFolder dir;
    std::string other, saved;
};

TEST_F(SaveChangesTest, NothingChangedOrJustSavedAsksNothing)
{
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.Name);
        ShownForm();
        EXPECT_TRUE(way.Do(*this));
        EXPECT_EQ(Asked(), 0u);

        ChangedForm();
        dialogs->SaveNames = {saved};
        Execute("FileSave");
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_TRUE(way.Do(*this));
        EXPECT_EQ(Asked(), 0u);
    }
}

TEST_F(SaveChangesTest, UndoBackToTheSavedStateCountsAsUnchanged)
{
    Change();
    Find<QAction>("Undo1")->trigger();
    Execute("FileNew");
    EXPECT_EQ(Asked(), 0u);
}

TEST_F(SaveChangesTest, CancelKeepsEverythingAsItWas)
{
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.Name);
        ChangedForm();
        const Raster changed = Picture();
        dialogs->SaveChangesQuestions.clear();
        dialogs->SaveChangesAnswers = {SaveChangesAnswer::Cancel};
        EXPECT_FALSE(way.Do(*this));
        ASSERT_EQ(Asked(), 1u);
        EXPECT_EQ(dialogs->SaveChangesQuestions[0].Caption, "Pixolen");
        EXPECT_EQ(dialogs->SaveChangesQuestions[0].Text, "新規ビットマップ.bmp への変更を保存しますか？");
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(Picture() == changed);
        EXPECT_EQ(FileName(), DefaultFileName);
    }
}

TEST_F(SaveChangesTest, DontSaveGoesOnAsWithoutTheQuestion)
{
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.Name);
        ChangedForm();
        dialogs->SaveChangesQuestions.clear();
        dialogs->SaveChangesAnswers = {SaveChangesAnswer::Discard};
        EXPECT_TRUE(way.Do(*this));
        EXPECT_EQ(Asked(), 1u);
        EXPECT_TRUE(dialogs->SaveRequests.empty());
    }
}

TEST_F(SaveChangesTest, SaveWritesFirstAndACancelledSaveStopsEverything)
{
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.Name);
        ChangedForm();
        const Raster changed = Picture();
        // Save as a new picture asks for a name; cancelling that stops here.
        dialogs->SaveChangesAnswers = {SaveChangesAnswer::Save};
        dialogs->SaveNames = {std::nullopt};
        EXPECT_FALSE(way.Do(*this));
        EXPECT_TRUE(Picture() == changed);

        std::filesystem::remove(saved);
        dialogs->SaveChangesAnswers = {SaveChangesAnswer::Save};
        dialogs->SaveNames = {saved};
        EXPECT_TRUE(way.Do(*this));
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_TRUE(LoadBmpFile(saved) == changed);
    }
}

TEST_F(SaveChangesTest, TheShortcutsOfTheFileAndHelpCommandsAreShown)
{
    const std::pair<const char*, const char*> items[] = {{"New1", "Ctrl+N"}, {"Open1", "Ctrl+O"},
                                                         {"Save1", "Ctrl+S"}, {"SaveAs1", "Ctrl+Shift+S"},
                                                         {"Exit1", "Ctrl+Q"}, {"Contents1", "F1"}};
    for (const auto& [name, keys] : items) EXPECT_EQ(Find<QAction>(name)->shortcut(), QKeySequence(keys)) << name;
    // They follow the run lock of their items.
    Change();
    dialogs->SaveChangesAnswers = {SaveChangesAnswer::Cancel};
    Edit2->setText("2");
    QTimer::singleShot(0, [&] { QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier); });
    Execute("LifeStart");
    EXPECT_EQ(Asked(), 0u) << "New ran during the run";
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Asked(), 1u);
    EXPECT_TRUE(dialogs->Messages.empty());
}
