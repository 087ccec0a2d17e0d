// The commands that read or write the picture's file, with the history: a
// changed picture is not thrown away without a question, Open starts a new
// history, and a save marks the state the file now holds.
#include "app/Unit1.h"

#include "base/Paths.h"
#include "io/FileCommands.h"
#include "platform/Application.h"
#include "raster/HistoryCommands.h"

#include <QCloseEvent>

bool TForm1::ChangesSavedOrDiscarded()
{
    if (!history_->Modified()) return true;
    const std::string question = ExtractFileName(files_->CurrentFileName()) + " への変更を保存しますか？";
    switch (Application()->GetDialogs().AskSaveChanges(Application()->Title, question)) {
    case SaveChangesAnswer::Save:
        // A save that fails raises its error and ends the command here.
        if (!files_->FileSaveExecute()) return false;
        history_->MarkSaved();
        return true;
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

void TForm1::FileOpenExecute()
{
    if (!ChangesSavedOrDiscarded()) return;
    if (files_->FileOpenExecute()) history_->StartNewHistory();
}

void TForm1::FormDropFile(const std::string& name)
{
    if (!ChangesSavedOrDiscarded()) return;
    if (files_->FormDropFile(name)) history_->StartNewHistory();
}

void TForm1::FileSaveExecute()
{
    if (files_->FileSaveExecute()) history_->MarkSaved();
}

void TForm1::FileSaveAsExecute()
{
    if (files_->FileSaveAsExecute()) history_->MarkSaved();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Asked first, also during a run; the run then ends after its generation.
    bool leave = false;
    Dispatch([&] { leave = ChangesSavedOrDiscarded(); });
    if (!leave) {
        event->ignore();
        return;
    }
    Dispatch([this] { FormClose(); });
    event->accept();
}
