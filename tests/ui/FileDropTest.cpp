// A file dropped onto the window opens as Open does, and not while a run locks Open.
#include "tests/ui/FormFixture.h"
#include "tests/TempFolder.h"

#include "io/BmpWriter.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <fstream>

class FileDropTest : public FormTest {
protected:
    // Each test's files live in its own TempFolder.
    std::string Path(const char* name) const { return dir.File(name); }

    // Sends a drag-enter and a drop of these files; answers whether the drop was taken.
    bool Drop(const std::vector<std::string>& files)
    {
        QMimeData data;
        QList<QUrl> urls;
        // Each path becomes a local-file URL, the form a file manager's drag carries.
        for (const std::string& f : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(f)));
        data.setUrls(urls);
        // Both events share one mime object at one point, so the window judges the same files on
        // enter and on drop.
        QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &drop);
        EXPECT_EQ(enter.isAccepted(), drop.isAccepted()) << "the drag shows what the drop will do";
        return drop.isAccepted();
    }

    TempFolder dir;
};

TEST_F(FileDropTest, DroppedFileIsPlacedNamedAndReportedAsOpenDoes)
{
    Raster small(5, 5);
    small.FillRect({0, 0, 5, 5}, RGB(200, 10, 10));
    SaveBmpFile(small, Path("small.bmp"));
    // A 5 x 5 file in the 320 x 240 area starts at (320 - 5) / 2 = 157 and (240 - 5) / 2 = 117, so
    // column 156 lies just outside it.
    const TColor before = Picture().Pixel(156, 117);

    EXPECT_TRUE(Drop({Path("small.bmp")}));
    EXPECT_EQ(FileName(), Path("small.bmp"));
    EXPECT_EQ(Panel(StatusBar1, 0), Path("small.bmp"));
    EXPECT_EQ(Picture().Pixel(157, 117), RGB(200, 10, 10)) << "centred in the 320 by 240 area";
    EXPECT_EQ(Picture().Pixel(156, 117), before);
    EXPECT_TRUE(dialogs->OpenRequests.empty()) << "no dialog for a dropped name";

    std::ofstream(Path("text.bmp")) << "this file is plain text, not a bitmap";
    // A bad file is still taken: the drop is accepted and the failure is reported by message, as
    // Open reports it.
    EXPECT_TRUE(Drop({Path("text.bmp")}));
    EXPECT_EQ(FileName(), Path("text.bmp")) << "named before it is read, as Open does";
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->LastMessage(), "ビットマップイメージが不正です.");
    // The failed read keeps the pixels the first drop placed.
    EXPECT_EQ(Picture().Pixel(157, 117), RGB(200, 10, 10));
}

TEST_F(FileDropTest, DropIsRefusedWhileTheRunLockHoldsOpenAndForSeveralFiles)
{
    SaveBmpFile(Raster(5, 5), Path("a.bmp"));
    SaveBmpFile(Raster(5, 5), Path("b.bmp"));
    // Only a single file is taken; two are refused and the name stays.
    EXPECT_FALSE(Drop({Path("a.bmp"), Path("b.bmp")}));
    EXPECT_EQ(FileName(), DefaultFileName);

    // While the run lock holds Open, the drop is refused without a message.
    form->CommandsForTests().Run.ApplyRunLock(true);
    EXPECT_FALSE(Drop({Path("a.bmp")}));
    EXPECT_EQ(FileName(), DefaultFileName);
    EXPECT_TRUE(dialogs->Messages.empty());

    form->CommandsForTests().Run.ApplyRunLock(false);
    // Releasing the lock makes the same drop succeed.
    EXPECT_TRUE(Drop({Path("a.bmp")}));
    EXPECT_EQ(FileName(), Path("a.bmp"));
}
