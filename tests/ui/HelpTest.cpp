// Help contents and index in the help window, the fallback to the compiled help
// document where the guide cannot be found, and Exit.
#include "tests/ui/FormFixture.h"
#include "tests/TempFolder.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Tests that the help commands show the bundled HTML guide in a single help window, scrolled to
// the requested anchor. Where the guide is missing, Contents instead asks the dialog fake to open
// a compiled help document, first beside the program and then two folders up. The fixture
// serialises tests across processes with an exclusive flock on a lock file in the program's
// folder, taken in SetUp and released when TearDown closes the descriptor. Every test starts with
// the temporary folder current, so nothing is found relative to the current directory, and
// TearDown deletes any document written and restores the starting directory.
class HelpTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Saved so TearDown can restore the directory that SetUp and the fallback tests change.
        startDir_ = fs::current_path();
        programDir_ = fs::path(QCoreApplication::applicationDirPath().toStdString());
        document_ = programDir_ / "Pixolen.chm";
        // The document beside the program is one file for every test process
        // that ctest runs at once: one help test at a time.
        lock_ = ::open((programDir_ / "Pixolen.chm.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        ASSERT_GE(lock_, 0);
        // flock blocks until no other process holds the lock; the lock lasts until the descriptor
        // is closed in TearDown.
        ASSERT_EQ(::flock(lock_, LOCK_EX), 0);
        // A document left behind would make the not-beside case of the fallback test find a file,
        // so the test stops here instead.
        ASSERT_FALSE(fs::exists(document_)) << "left over from an earlier run: " << document_;
        fs::current_path(fs::temp_directory_path()); // anywhere but the program's folder
    }
    void TearDown() override
    {
        // The error_code overload makes a missing document, the usual case, no failure.
        std::error_code ignored;
        fs::remove(document_, ignored);
        fs::current_path(startDir_);
        if (lock_ >= 0) ::close(lock_); // and the lock with it
        FormTest::TearDown();
    }
    // Creates the document beside the program; TearDown removes it again.
    void PutDocumentBesideTheProgram() { std::ofstream(document_) << "help"; }

    fs::path startDir_, programDir_, document_;
    // Stays -1 unless open succeeds, so TearDown closes nothing if SetUp stopped before or at the
    // open.
    int lock_ = -1;
};

TEST_F(HelpTest, ContentsAndIndexOpenTheGuideInTheHelpWindow)
{
    Execute("HelpContents");
    THelpViewer* viewer = Application()->HelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    QTextBrowser* browser = viewer->Browser();
    EXPECT_EQ(browser->source().fragment(), "contents");
    EXPECT_TRUE(browser->source().path().endsWith("/share/pixolen/help/guide.html")) << browser->source().path().toStdString();
    EXPECT_NE(browser->toPlainText().indexOf("しきい値"), -1);
    // Lets the browser lay out and scroll to the anchor before the scroll position is read.
    Application()->ProcessMessages();
    const int contentsAt = browser->verticalScrollBar()->value();
    EXPECT_LE(contentsAt, 10) << "the contents are at the top";

    Execute("HelpIndex");
    Application()->ProcessMessages();
    EXPECT_EQ(Application()->HelpViewer(), viewer) << "one help window";
    EXPECT_EQ(browser->source().fragment(), "index");
    // The index anchor lies more than 500 pixels below where the contents were shown, so a browser
    // that stayed near the top fails here.
    EXPECT_GT(browser->verticalScrollBar()->value(), contentsAt + 500) << "scrolled down to the index";

    EXPECT_TRUE(dialogs->OpenedDocuments.empty()) << "served, so no fallback";
    // Serving the guide leaves the current directory alone, unlike the fallback, which makes the
    // program's folder current.
    EXPECT_EQ(fs::current_path(), fs::temp_directory_path()) << "the current directory stays";
    EXPECT_FALSE(Application()->HelpCommand(15, 0)) << "other requests are refused";
    EXPECT_FALSE(Application()->HelpCommand(3, -3));
    viewer->close();
}

// One test only touches the document beside the program: test processes may run side by side.
TEST_F(HelpTest, ContentsFallsBackInOrderAndIndexNeverOpensTheDocument)
{
    // A help file in a folder without the guide beside it: every request is refused.
    TempFolder elsewhere;
    // HelpFile points into an empty temporary folder, so the guide is not found and Contents must
    // fall back.
    Application()->HelpFile = elsewhere.File("Pixolen.hlp");
    struct Case { bool beside; const char* opened; };
    // First with the document beside the program, asked for by its bare name, then without it,
    // when the name two folders up is asked for. Both names are relative to the program's folder,
    // which the check below shows was made current.
    for (Case c : {Case{true, "Pixolen.chm"}, Case{false, "../../Pixolen.chm"}}) {
        if (c.beside) PutDocumentBesideTheProgram();
        else fs::remove(document_);
        // Reset each round, since the previous Contents left the program's folder current.
        fs::current_path(fs::temp_directory_path());
        dialogs->OpenedDocuments.clear();
        Execute("HelpContents");
        EXPECT_EQ(dialogs->OpenedDocuments, std::vector<std::string>{c.opened});
        EXPECT_EQ(fs::current_path(), programDir_) << "the program's folder stays current";
    }

    PutDocumentBesideTheProgram();
    fs::current_path(fs::temp_directory_path());
    dialogs->OpenedDocuments.clear();
    // Index is asked with the document present, yet it opens nothing and keeps the temporary
    // folder current.
    Execute("HelpIndex");
    EXPECT_TRUE(dialogs->OpenedDocuments.empty());
    EXPECT_EQ(fs::current_path(), fs::temp_directory_path());
    EXPECT_TRUE(dialogs->Messages.empty()) << "nothing is reported";
}

using HelpWindowTest = FormTest;

TEST_F(HelpWindowTest, IsAWindowWithATitleOpenedBesideTheMainWindow)
{
    // The available geometry leaves out areas such as panels, so the viewer must fit where windows
    // can go.
    const QRect screen = form->screen()->availableGeometry();
    struct Case { const char* name; QRect main; };
    // The main window takes a third of the width at the left edge, then at the right edge, leaving
    // room only on the other side.
    const Case cases[] = {
        {"room on the right", QRect(screen.left(), screen.top(), screen.width() / 3, screen.height() / 2)},
        {"room on the left", QRect(screen.right() - screen.width() / 3, screen.top(), screen.width() / 3, screen.height() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->setGeometry(c.main);
        Application()->ProcessMessages();
        // Parented to the form, yet it must still be a top-level window of its own.
        THelpViewer viewer(form.get());
        viewer.ShowGuide(FindHelpGuide(Application()->HelpFile), "contents");
        Application()->ProcessMessages();
        EXPECT_TRUE(viewer.isWindow());
        EXPECT_EQ(viewer.windowTitle(), "Pixolen ヘルプ");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&viewer);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Window) << "a window, not a filler";
        // The viewer must be placed clear of the main window's frame and wholly inside the
        // available screen area.
        EXPECT_FALSE(viewer.frameGeometry().intersects(form->frameGeometry()));
        EXPECT_TRUE(screen.contains(viewer.frameGeometry()));
    }
}

using HelpExitTest = FormTest;

TEST_F(HelpExitTest, ExitClosesTheWindowLikeItsCloseButton)
{
    ASSERT_TRUE(form->isVisible());
    Execute("FileExit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(State().StopRequest); // the close handler ran
}
