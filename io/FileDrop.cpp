// A file dropped onto the window opens exactly as Open does with that name,
// and is refused while a run holds the Open menu item disabled.
#include "io/FileCommands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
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
    return name;
}
