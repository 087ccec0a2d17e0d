/*
 * Runs the real modal dialogs and shell calls behind the Dialogs interface, using Qt widgets
 * parented to the active window. The file dialogs are built on the heap by SetUp, which applies
 * the filter, default suffix and file name, and are then run and deleted by RunFileDialog. Saving
 * uses SaveDialog, which asks before replacing an existing file unless it is the one named by
 * ReplaceWithoutAsking. Message boxes and the input box are built on the stack and return once
 * closed, so each call blocks until the user answers.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QUrl>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// "name|pattern|name|pattern" becomes Qt's "name (pattern);;name (pattern)".
QString QtFilter(const std::string& filter)
{
    // An odd trailing name with no pattern is dropped, because the loop needs both halves; for
    // example "Bitmap|*.bmp|All|*.*" gives "Bitmap (*.bmp);;All (*.*)". An empty filter gives one
    // empty part and so no entries.
    const QStringList parts = Q(filter).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) entries << parts[i] + " (" + parts[i + 1] + ")";
    return entries.join(";;");
}

// Returns the same dialog, so the caller can create, configure and use it in one expression.
QFileDialog* SetUp(QFileDialog* dialog, const FileDialogSettings& settings)
{
    // Qt's own dialog: the desktop's would record the file in its recent list.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(QtFilter(settings.Filter));
    if (!settings.DefaultExt.empty()) dialog->setDefaultSuffix(Q(settings.DefaultExt));
    if (!settings.FileName.empty()) dialog->selectFile(Q(settings.FileName));
    return dialog;
}

// Takes ownership of the dialog and deletes it before returning. The answer is the first selected
// path, or nothing after cancel or when nothing is selected.
std::optional<std::string> RunFileDialog(QFileDialog* dialog)
{
    std::optional<std::string> chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().first().toStdString();
    delete dialog;
    return chosen;
}

// The save dialog asks before it replaces an existing file, except the one
// file it is told may be replaced without asking.
class SaveDialog : public QFileDialog {
public:
    // The own file is stored as an absolute path, so accept() can compare it with the chosen file
    // however either was spelled.
    SaveDialog(QWidget* parent, const QString& title, const QString& folder, QString ownFile)
        : QFileDialog(parent, title, folder), ownFile_(QFileInfo(ownFile).absoluteFilePath())
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        const bool own = !ownFile_.isEmpty() && !files.isEmpty() && QFileInfo(files.first()).absoluteFilePath() == ownFile_;
        // The option is set again on every accept, so an earlier choice of the own file does not
        // let a later, different file be replaced without the question.
        setOption(QFileDialog::DontConfirmOverwrite, own);
        QFileDialog::accept();
    }

private:
    QString ownFile_;
};

// Like the about box, centred on the screen rather than over the window.
void CentreOnScreen(QWidget* dialog)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // The dialog is sized first, so its frame size is known before it is placed.
    dialog->adjustSize();
    const QSize frame = dialog->frameGeometry().size(); // move() places the frame
    // The frame's centre goes to the screen's centre; for a 1920x1080 screen, whose centre() is
    // (959, 539), a 400x200 frame moves to (759, 439).
    dialog->move(screen->geometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

} // namespace

std::optional<TColor> Dialogs::ChooseColor(TColor initial)
{
    QColorDialog dialog(QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)), QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    // An invalid colour counts as cancel.
    if (!chosen.isValid()) return std::nullopt;
    return RGB(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<std::string> Dialogs::OpenFile(const FileDialogSettings& settings)
{
    QFileDialog* dialog =
        SetUp(new QFileDialog(QApplication::activeWindow(), Q(settings.Title), Q(settings.InitialDir)), settings);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // With AcceptOpen the dialog still returns a name the user types, even if no such file exists
    // yet.
    dialog->setFileMode(QFileDialog::AnyFile); // the chosen file need not exist
    return RunFileDialog(dialog);
}

std::optional<std::string> Dialogs::SaveFile(const FileDialogSettings& settings)
{
    // The SaveDialog subclass is what adds the replace-without-asking rule; the rest of the setup
    // is the same as for OpenFile.
    QFileDialog* dialog = SetUp(new SaveDialog(QApplication::activeWindow(), Q(settings.Title), Q(settings.InitialDir),
                                               Q(settings.ReplaceWithoutAsking)),
                                settings);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    return RunFileDialog(dialog);
}

std::string Dialogs::InputBox(const std::string& caption, const std::string& prompt, const std::string& initial)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(Q(caption));
    dialog.setLabelText(Q(prompt));
    dialog.setTextValue(Q(initial));
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("キャンセル");
    CentreOnScreen(&dialog);
    // After cancel the caller gets `initial` back unchanged.
    if (dialog.exec() != QDialog::Accepted) return initial;
    // The text is cut to its first 255 characters.
    return dialog.textValue().left(255).toStdString();
}

void Dialogs::ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon)
{
    // Only MessageIcon::Error shows an icon; every other value shows none.
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, Q(caption), Q(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

SaveChangesAnswer Dialogs::AskSaveChanges(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, Q(caption), Q(text), QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* save = box.addButton("保存(&S)", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("保存しない(&N)", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton("キャンセル", QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard) return SaveChangesAnswer::Discard;
    // Escape, closing the box and the cancel button all end here, because only the save and
    // discard buttons are checked above.
    return SaveChangesAnswer::Cancel;
}

void Dialogs::OpenDocument(const std::string& name)
{
    // A relative name is taken from the current directory.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Q(name)).absoluteFilePath()));
}
