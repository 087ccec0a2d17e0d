#include "platform/Application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// The program keeps no settings between runs, and neither do Qt's own parts
// (the colour dialog's custom colours, the file dialog's history and last
// folder): every QSettings of the process reads nothing and writes nothing.
bool ReadNoSettings(QIODevice&, QSettings::SettingsMap&) { return true; }
bool WriteNoSettings(QIODevice&, const QSettings::SettingsMap&) { return false; }

void KeepNoSettings()
{
    QSettings::setDefaultFormat(QSettings::registerFormat("pixolen-none", ReadNoSettings, WriteNoSettings));
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), dialogs_(std::make_unique<Dialogs>())
{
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

bool TApplication::HelpCommand(int, int)
{
    return false;
}

void TApplication::SetDialogs(std::unique_ptr<Dialogs> dialogs)
{
    dialogs_ = std::move(dialogs);
}

TApplication* Application()
{
    return static_cast<TApplication*>(QCoreApplication::instance());
}
