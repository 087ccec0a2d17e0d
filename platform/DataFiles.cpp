/*
 * Tries programFolder/../share and then the install's data folder, and answers the first candidate
 * that exists, or empty; an empty programFolder counts as the current folder.
 */
#include "platform/DataFiles.h"

#include "base/Paths.h"

std::string FindDataFile(const std::string& programFolder, const std::string& relative)
{
    const std::string folder = programFolder.empty() ? std::string(".") : programFolder;
    for (const std::string& share : {folder + "/../share/", std::string(PIXOLEN_INSTALL_DATADIR "/")}) {
        const std::string candidate = share + relative;
        if (FileExists(candidate)) return candidate;
    }
    return {};
}
