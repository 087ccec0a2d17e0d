/*
 * Gathers the program's icon at each standard size from the data files, or takes the desktop
 * theme's icon when no file is found.
 */
#include "platform/AppIcon.h"

#include "platform/DataFiles.h"

QIcon ApplicationIcon(const std::string& programFolder)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string sizes = std::to_string(size) + "x" + std::to_string(size);
        const std::string file = FindDataFile(programFolder, "icons/hicolor/" + sizes + "/apps/" + DesktopId + ".png");
        // Sizes without a file are left out.
        if (!file.empty()) icon.addFile(QString::fromStdString(file), QSize(size, size));
    }
    if (icon.isNull()) icon = QIcon::fromTheme(DesktopId);
    return icon;
}
