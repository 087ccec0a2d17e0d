// A file dropped onto the window opens exactly as Open does with that name,
// and is refused while a run holds the Open menu item disabled; a name that
// is not UTF-8 is refused with Open's message for a file it cannot open.
#include "io/FileCommands.h"

#include "platform/Application.h"
#include "base/Exception.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>

namespace {

// The one local file a drag carries; empty for several files, or none.
std::string DroppedFileName(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    return urls.front().toLocalFile().toStdString();
}

// A name that is not UTF-8 reaches us with U+FFFD in place of its bytes, which
// is another file's name: only the URL's own bytes tell.
bool DroppedNameIsUtf8(const QMimeData* data)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(data->urls().front().path(QUrl::FullyEncoded).toLatin1());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString name = utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

bool FileCommands::FormDropFile(const std::string& name)
{
    if (!Open1->isEnabled()) return false;
    return OpenFileNamed(name);
}

void FileCommands::dragEnterEvent(QDragEnterEvent* event)
{
    if (Open1->isEnabled() && !DroppedFileName(event->mimeData()).empty()) event->acceptProposedAction();
    else event->ignore();
}

std::string FileCommands::TakeDroppedFile(QDropEvent* event)
{
    const std::string name = DroppedFileName(event->mimeData());
    if (name.empty() || !Open1->isEnabled()) {
        event->ignore();
        return {};
    }
    event->acceptProposedAction();
    if (!DroppedNameIsUtf8(event->mimeData())) {
        Dispatch([&] { throw EFOpenError(FormatMessage(Messages::CannotOpenFile, name)); });
        return {};
    }
    return name;
}
