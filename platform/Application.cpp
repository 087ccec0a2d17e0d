#include "platform/Application.h"

#include "platform/AppIcon.h"
#include "base/Paths.h"

#include <QCoreApplication>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), dialogs_(std::make_unique<Dialogs>())
{
    setWindowIcon(ApplicationIcon(ExtractFileDir(ExeName())));
    setDesktopFileName(DesktopId); // lets the desktop match the window to its entry
}

TApplication::~TApplication() = default;

std::string TApplication::ExeName() const
{
    return QCoreApplication::applicationFilePath().toStdString();
}

void TApplication::Run()
{
    exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string TApplication::ErrorText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void TApplication::ShowException(const std::exception& error)
{
    dialogs_->ShowMessage(Title, ErrorText(error.what()), MessageIcon::Error);
}

bool TApplication::HelpCommand(int command, int data)
{
    constexpr int HelpTab = 15, ContentsTab = -3, IndexTab = -2;
    if (command != HelpTab || (data != ContentsTab && data != IndexTab)) return false;
    const std::string guide = FindHelpGuide(HelpFile);
    if (guide.empty()) return false;
    if (!helpViewer_) helpViewer_ = std::make_unique<THelpViewer>();
    helpViewer_->ShowGuide(guide, data == ContentsTab ? "contents" : "index");
    return true;
}

void TApplication::SetDialogs(std::unique_ptr<Dialogs> dialogs)
{
    dialogs_ = std::move(dialogs);
}

TApplication* Application()
{
    return static_cast<TApplication*>(QCoreApplication::instance());
}
