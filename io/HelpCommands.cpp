// The Help menu and the about box.
#include "io/HelpCommands.h"

#include "platform/Application.h"
#include "base/Paths.h"

#include <QDialog>

#include <string>

namespace {
const char* const HelpDocument = "Pixolen.chm";
} // namespace

void HelpCommands::HelpContentsExecute()
{
    if (Application()->HelpCommand(TApplication::HelpTab, TApplication::ContentsTab, MainWindow)) return;
    // The compiled help document instead: beside the program, else two
    // folders above it. Relative names are taken from the program's folder,
    // which stays the current directory afterwards.
    SetCurrentDir(ExtractFileDir(Application()->ExeName()));
    std::string name = HelpDocument;
    if (!FileExists(name)) name = std::string("../../") + HelpDocument;
    Application()->GetDialogs().OpenDocument(name);
}

void HelpCommands::HelpIndexExecute()
{
    Application()->HelpCommand(TApplication::HelpTab, TApplication::IndexTab, MainWindow); // no fallback for the index
}

void HelpCommands::HelpAboutExecute()
{
    if (AboutBox != nullptr) AboutBox->exec();
}
