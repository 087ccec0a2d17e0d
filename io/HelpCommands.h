#pragma once
// The Help menu and the about box.
class QDialog;
class QWidget;

struct HelpControls {
    QDialog* const& AboutBox; // set by the program entry after the window is built
    QWidget* MainWindow = nullptr; // the help window opens beside it
};

class HelpCommands : private HelpControls {
public:
    explicit HelpCommands(const HelpControls& controls) : HelpControls(controls) {}

    void HelpContentsExecute();
    void HelpIndexExecute();
    void HelpAboutExecute();
};
