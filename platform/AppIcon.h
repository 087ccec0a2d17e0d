#pragma once
// The program's icon from the hicolor theme files beside the program, or from
// the desktop's icon theme when those are missing.
#include <QIcon>

#include <string>

inline const char* const DesktopId = "io.github.pixolen.Pixolen";

QIcon ApplicationIcon(const std::string& programFolder);
