// The safe writer on links, special files, protected files and folders, long
// names, and failures; protection is checked as an ordinary user.
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "io/PpmWriter.h"
#include "io/SafeFile.h"
#include "base/Exception.h"
#include "tests/FileSizeLimit.h"
#include "tests/fuzz/BmpTestSupport.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

std::string CreateMessage(const fs::path& path) { return "ファイル " + Utf8(path) + " を作成できません"; }

mode_t ModeOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    return info.st_mode;
}

// Runs `body` in a child process as the user nobody (65534) when we are root,
// else as ourselves; gives its exit status, or -1 when privileges cannot be
// dropped. The child reports through its status only.
int AsOrdinaryUser(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
        int status = 90;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status);
}

// 0 when SaveBmpFile throws EFCreateError with `message`, 1 when it succeeds, 2 otherwise.
int SaveAndClassify(const Raster& picture, const fs::path& path)
{
    try {
        SaveBmpFile(picture, Utf8(path));
        return 1;
    } catch (const EFCreateError& error) {
        return error.what() == CreateMessage(path) ? 0 : 2;
    } catch (...) {
        return 2;
    }
}

class SafeFile : public ::testing::Test {
protected:
    void Write(const fs::path& path, const Raster& picture) { SaveBmpFile(picture, Utf8(path)); }

    TempFolder folder;
    const Raster picture = RandomPicture(5, 4, 7);
    const Raster old = RandomPicture(9, 3, 8);
};

TEST_F(SafeFile, ASymbolicLinkIsFollowedAndStaysALink)
{
    fs::create_directory(folder.Path() / "real");
    const auto target = folder.Path() / "real" / "target.bmp";
    Write(target, old);
    struct Case {
        const char* name;
        fs::path link;
        fs::path pointsTo;
    };
    const Case cases[] = {
        {"absolute", folder.Path() / "absolute.bmp", target},
        {"relative", folder.Path() / "relative.bmp", fs::path("real") / "target.bmp"},
        {"link to a link", folder.Path() / "chain.bmp", folder.Path() / "absolute.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink(c.pointsTo, c.link);
        Write(target, old);
        Write(c.link, picture);
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
        EXPECT_EQ(LoadBmpFile(Utf8(target)), picture);
    }
    // A link that points nowhere yet: the file is made where it points.
    const auto dangling = folder.Path() / "dangling.bmp";
    fs::create_symlink("made.bmp", dangling);
    Write(dangling, picture);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(LoadBmpFile(Utf8(folder.Path() / "made.bmp")), picture);
    EXPECT_EQ(folder.Entries().size(), 6u) << "a temporary file was left behind";
}

TEST_F(SafeFile, AFifoIsWrittenInPlaceOrRefusedAtOnceButNeverReplaced)
{
    const auto fifo = folder.Path() / "pipe.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // Nobody reads it: refused at once instead of waiting for a reader.
    ExpectError<EFCreateError>([&] { Write(fifo, picture); }, CreateMessage(fifo));
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

    // With a reader the bytes go through it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Write(fifo, picture); // 70 bytes: fits the pipe's buffer
    std::vector<std::uint8_t> got(4096);
    const ssize_t count = ::read(reader, got.data(), got.size());
    ::close(reader);
    ASSERT_GT(count, 0);
    got.resize(std::size_t(count));
    EXPECT_EQ(got, EncodeBmp(picture));
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST_F(SafeFile, ADeviceIsWrittenInPlaceNotReplaced)
{
    const auto device = folder.Path() / "null.bmp";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here (needs root and the right to make devices)";
    Write(device, picture);
    SavePpmFile(picture, Utf8(device));
    EXPECT_TRUE(S_ISCHR(ModeOf(device)));
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST_F(SafeFile, ANameOf255BytesIsWrittenAndReplaced)
{
    const auto path = folder.Path() / (std::string(251, 'n') + ".bmp");
    Write(path, old);
    Write(path, picture);
    EXPECT_EQ(LoadBmpFile(Utf8(path)), picture);
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST_F(SafeFile, TheReplacedFileKeepsTheOldMode)
{
    const auto path = folder.Path() / "mode.bmp";
    Write(path, old);
    for (auto mode : {fs::perms(0640), fs::perms(0604), fs::perms(0755)}) {
        fs::permissions(path, mode);
        Write(path, picture);
        EXPECT_EQ(fs::status(path).permissions(), mode);
    }
    // A new file gets what the umask allows.
    const mode_t mask = ::umask(022);
    Write(folder.Path() / "new.bmp", picture);
    ::umask(mask);
    EXPECT_EQ(fs::status(folder.Path() / "new.bmp").permissions(), fs::perms(0644));
}

TEST_F(SafeFile, AProducerThatFailsLeavesTheOldFileAndNoTemporary)
{
    const auto path = folder.Path() / "keep.bmp";
    Write(path, old);
    const auto before = FileBytes(path);
    EXPECT_THROW(WriteFileSafely(Utf8(path),
                                 [](FileSink& file) {
                                     file.Write("half", 4);
                                     throw EInvalidGraphic(Messages::InvalidBitmap);
                                 }),
                 EInvalidGraphic);
    EXPECT_EQ(FileBytes(path), before);
    // A new file that fails is not left half-written either.
    EXPECT_THROW(WriteFileSafely(Utf8(folder.Path() / "new.bmp"),
                                 [](FileSink& file) {
                                     file.Write("half", 4);
                                     throw EWriteError(Messages::StreamWrite);
                                 }),
                 EWriteError);
    EXPECT_EQ(folder.Entries().size(), 1u);
}

// As root every file is writable; the checks below run as the user nobody in
// a child process, in folders that nobody may enter.
class SafeFileAsOrdinaryUser : public SafeFile {
protected:
    void SetUp() override { fs::permissions(folder.Path(), fs::perms(0777)); }

    void RunOrSkip(const std::function<int()>& body, int expected)
    {
        const int status = AsOrdinaryUser(body);
        if (status == -1) GTEST_SKIP() << "cannot drop privileges to an ordinary user here";
        EXPECT_EQ(status, expected);
    }
};

TEST_F(SafeFileAsOrdinaryUser, AReadOnlyFileIsRefusedAndStaysAsItWas)
{
    // The folder is writable, so a rename would get past the file's own protection.
    const auto path = folder.Path() / "read-only.bmp";
    Write(path, old);
    fs::permissions(path, fs::perms(0444));
    const auto before = FileBytes(path);
    RunOrSkip([&] { return SaveAndClassify(picture, path); }, 0);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST_F(SafeFileAsOrdinaryUser, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    const auto closed = folder.Path() / "closed";
    fs::create_directory(closed);
    const auto path = closed / "open.bmp";
    Write(path, RandomPicture(40, 40, 9)); // longer than the new file: cut to length
    fs::permissions(path, fs::perms(0666));
    fs::permissions(closed, fs::perms(0555));
    RunOrSkip([&] { return SaveAndClassify(picture, path); }, 1);
    EXPECT_EQ(FileBytes(path), EncodeBmp(picture));
    // A new file there cannot be made at all.
    RunOrSkip([&] { return SaveAndClassify(picture, closed / "new.bmp"); }, 0);
    EXPECT_FALSE(fs::exists(closed / "new.bmp"));
    fs::permissions(closed, fs::perms(0755));
}

TEST_F(SafeFileAsOrdinaryUser, AWritableFileOfAnotherOwnerInAStickyFolderIsWrittenInPlace)
{
    // Like /tmp: anyone may write the file, only its owner may rename over it.
    const auto sticky = folder.Path() / "sticky";
    fs::create_directory(sticky);
    fs::permissions(sticky, fs::perms(01777));
    const auto path = sticky / "shared.bmp";
    Write(path, old);
    fs::permissions(path, fs::perms(0666));
    RunOrSkip([&] { return SaveAndClassify(picture, path); }, 1);
    EXPECT_EQ(FileBytes(path), EncodeBmp(picture));
    EXPECT_EQ(std::distance(fs::directory_iterator(sticky), fs::directory_iterator()), 1);
}

TEST_F(SafeFileAsOrdinaryUser, AnotherUsersWritableFileKeepsItsOwner)
{
    // Ours (root's when we are root), mode 666, in a folder anyone may write:
    // the ordinary user cannot give a new file our owner, so it writes in place.
    const auto path = folder.Path() / "shared.bmp";
    Write(path, old);
    fs::permissions(path, fs::perms(0666));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    RunOrSkip([&] { return SaveAndClassify(picture, path); }, 1);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(FileBytes(path), EncodeBmp(picture));
    EXPECT_EQ(folder.Entries().size(), 1u) << "a temporary file was left behind";
}

TEST_F(SafeFileAsOrdinaryUser, AWriteInPlaceThatFindsNoRoomLeavesTheOldFileUntouched)
{
    // No temporary file can be made in the folder, and the new file does not
    // fit under the file size limit: found before a byte of the old one changes.
    const auto closed = folder.Path() / "closed";
    fs::create_directory(closed);
    const auto path = closed / "old.bmp";
    Write(path, old);
    fs::permissions(path, fs::perms(0666));
    fs::permissions(closed, fs::perms(0555));
    const auto before = FileBytes(path);
    const Raster large = RandomPicture(60, 60, 10); // 10854 bytes
    RunOrSkip(
        [&] {
            const FileSizeLimit limit(4096);
            return SaveAndClassify(large, path);
        },
        0);
    EXPECT_EQ(FileBytes(path), before);
    fs::permissions(closed, fs::perms(0755));
}

TEST_F(SafeFile, AnOutputOpenedButNotCommittedChangesNothing)
{
    const auto path = folder.Path() / "keep.bmp";
    Write(path, old);
    const auto before = FileBytes(path);
    TemporaryFiles temporaries;
    {
        SafeOutput output(Utf8(path), &temporaries);
        output.Sink().Write("new", 3);
        EXPECT_EQ(folder.Entries().size(), 2u) << "the temporary file beside it";
    }
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(folder.Entries().size(), 1u);

    // What a signal handler does while the output is open: every temporary file goes.
    SafeOutput open(Utf8(folder.Path() / "new.bmp"), &temporaries);
    open.Sink().Write("x", 1);
    temporaries.RemoveAll();
    EXPECT_EQ(folder.Entries().size(), 1u);
}

} // namespace
