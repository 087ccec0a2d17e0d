// Program entry: the command line, the application object, the two windows,
// the message loop.
#include "app/AboutBox.h"
#include "app/ProgramLine.h"
#include "app/Unit1.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    // Before Qt: --help, --version and a refusal need no display.
    const ProgramLine line = ReadProgramLine(argc, argv);
    if (line.ExitStatus) return *line.ExitStatus;
    // Qt is given the program's name alone, so it acts on none of its own
    // options (-style, -stylesheet and the like).
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    TApplication application(qtArgc, qtArgv);
    try {
        application.Title = "Pixolen";
        application.HelpFile = "PIXOLEN.HLP";
        TForm1 form;
        TAboutBox about(&form);
        form.SetAboutBox(&about);
        form.show();
        if (line.File) form.OpenAfterStartUp(*line.File);
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
    return 0;
}
