#include "platform/Application.h"

#include "platform/AppIcon.h"
#include "base/Paths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// The program keeps no settings between runs, and neither do Qt's own parts
// (the colour dialog's custom colours, the file dialog's history and last
// folder, both stored by Qt in the user's configuration). The user scope of
// every QSettings in the process points at a path that holds no file and
// where none can be made, so they read nothing and write nothing.
void KeepNoSettings()
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, "/dev/null");
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), dialogs_(std::make_unique<Dialogs>())
{
    setWindowIcon(ApplicationIcon(ExtractFileDir(ExeName())));
    setDesktopFileName(DesktopId); // lets the desktop match the window to its entry
    KeepNoSettings();
    // Qt's own dialogs and buttons speak the program's language.
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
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

bool TApplication::HelpCommand(int command, int data, QWidget* owner)
{
    if (command != HelpTab || (data != ContentsTab && data != IndexTab)) return false;
    const std::string guide = FindHelpGuide(HelpFile);
    if (guide.empty()) return false;
    if (!helpViewer_) helpViewer_ = std::make_unique<THelpViewer>(owner);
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
