#pragma once
// The program's shared files (help guide, icons) sit in share/ beside the
// program's bin/ folder, in the build tree just as in an install; the install's
// own data folder is the last place looked at.
#include <string>

// The first existing file of `relative` (e.g. "pixolen/help/guide.html") under
// programFolder/../share or the install's data folder; empty when there is none.
std::string FindDataFile(const std::string& programFolder, const std::string& relative);
