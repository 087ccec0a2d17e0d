// The program's own dialogs: centred where they belong, in Japanese, and
// keeping nothing between runs.
#include "tests/ui/FormFixture.h"
#include "tests/TempFolder.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QInputDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Answers the next modal dialog with `answer` once it is up.
void WhenModal(std::function<void(QWidget*)> answer)
{
    // A zero-delay single shot runs on a later pass of the event loop. Until the dialog's own loop
    // has it up, there is no active modal widget and the check is scheduled again. answer is
    // captured by copy, so it outlives the caller's frame.
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return WhenModal(answer);
        answer(dialog);
    });
}

// Set only in the child process, which then runs the dialogs instead of spawning another child.
constexpr const char* ChildVariable = "PIXOLEN_DIALOG_RUN";

} // namespace

using DialogsTest = FormTest;

TEST_F(DialogsTest, TheInputBoxIsCentredOnTheScreen)
{
    // The real dialogs, not the form's fakes.
    Dialogs real;
    QRect placed;
    QString title;
    WhenModal([&](QWidget* dialog) {
        placed = dialog->frameGeometry();
        title = dialog->windowTitle();
        // A rejected InputBox returns its initial text, as the "7" below shows.
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(real.InputBox("カラーパレットデータの16進ダンプ", "表示する行を入力してください。（0～31）", "7"), "7");
    EXPECT_EQ(title, "カラーパレットデータの16進ダンプ");
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // The check needs the dialog's centre within 2 pixels of the screen's centre. The window's
    // centre lies more than 20 pixels away, so centring over the window would fail it.
    EXPECT_LE((placed.center() - screenCentre).manhattanLength(), 2) << placed.x() << "," << placed.y();
    EXPECT_GT((form->frameGeometry().center() - screenCentre).manhattanLength(), 20) << "centred over the window?";
}

TEST_F(DialogsTest, QtsOwnDialogsSpeakJapanese)
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
    QColorDialog colour;
    EXPECT_NE(colour.windowTitle(), "Select Color");
    QFileDialog file;
    file.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_NE(file.windowTitle(), "Save As");
    EXPECT_FALSE(colour.windowTitle().isEmpty());
}

// Runs the colour, open and save dialogs for real in a program of its own,
// with a home and configuration folder of its own, and looks for anything
// they left there once that program has ended (the colour dialog writes its
// custom colours at exit).
TEST_F(DialogsTest, NothingOfTheDialogsIsStored)
{
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        TempFolder pictures;
        const std::string folder = Utf8(pictures.Path());
        Dialogs real;
        // A custom colour gives the colour dialog something it could write at exit.
        QColorDialog::setCustomColor(0, QColor(12, 34, 56)); // as "Add to custom colours" does
        WhenModal([](QWidget* dialog) {
            static_cast<QColorDialog*>(dialog)->setCurrentColor(Qt::red);
            static_cast<QDialog*>(dialog)->accept();
        });
        // Qt::red comes back as 0x0000FF: in a TColor red sits in the lowest byte.
        EXPECT_EQ(real.ChooseColor(0), std::optional<TColor>(0x0000FF));
        for (bool save : {false, true}) {
            WhenModal([&](QWidget* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                ASSERT_NE(files, nullptr);
                EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
                files->selectFile(QString::fromStdString(folder + "/a.bmp"));
                static_cast<QDialog*>(files)->accept();
            });
            FileDialogSettings settings{"", "ビットマップ|*.bmp", "bmp", folder, "", ""};
            const auto chosen = save ? real.SaveFile(settings) : real.OpenFile(settings);
            EXPECT_EQ(chosen, std::optional<std::string>(folder + "/a.bmp"));
        }
        return;
    }
    // The child's home and configuration folders point into home, so any stored setting appears
    // there. The cache goes elsewhere.
    TempFolder home, cache;
    const QString homePath = QString::fromStdString(Utf8(home.Path()));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildVariable, "1");
    environment.insert("HOME", homePath);
    environment.insert("XDG_CONFIG_HOME", homePath + "/.config");
    environment.insert("XDG_DATA_HOME", homePath + "/.local/share");
    environment.insert("XDG_CACHE_HOME", QString::fromStdString(Utf8(cache.Path()))); // font caches are no settings
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    // Runs this same test binary, filtered to this one test, with the marker variable set.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=DialogsTest.NothingOfTheDialogsIsStored", "--gtest_brief=1"});
    // The 60-second wait bounds a child stuck in a dialog.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough: the output must also report the test as passed.
    ASSERT_TRUE(output.contains("PASSED")) << output.toStdString();
    QStringList written;
    // Hidden and system files in every subfolder count as written.
    QDirIterator files(homePath, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) written << files.next();
    EXPECT_TRUE(written.isEmpty()) << written.join("\n").toStdString();
}
