// The Help menu and the about box.
#include "io/HelpCommands.h"

#include "platform/Application.h"
#include "base/Paths.h"

#include <QDialog>

#include <string>

namespace {
// The help engine's "show the help topics window at this tab" request.
constexpr int HelpTab = 15;
constexpr int ContentsTab = -3;
constexpr int IndexTab = -2;
const char* const HelpDocument = "Pixolen.chm";
} // namespace

void HelpCommands::HelpContentsExecute()
{
    if (Application()->HelpCommand(HelpTab, ContentsTab, MainWindow)) return;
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
    Application()->HelpCommand(HelpTab, IndexTab, MainWindow); // no fallback for the index
}

void HelpCommands::HelpAboutExecute()
{
    if (AboutBox != nullptr) AboutBox->exec();
}
