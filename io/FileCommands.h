#pragma once
// New, Open, Save and Save As, the current file name with its display, and a
// file dropped onto the window. Built by the main window with the controls
// these commands may touch.
#include "platform/Image.h"
#include "platform/StatusBar.h"

#include <string>

class QAction;
class QDragEnterEvent;
class QDropEvent;

// The file name of a new picture; Save asks for a name while it is this.
inline const char* const DefaultFileName = "新規ビットマップ.bmp";

struct FileControls {
    TImage* Image1;
    TStatusBar* StatusBar1;
    QAction* Open1; // a drop is refused while the run lock holds it disabled
};

class FileCommands : private FileControls {
public:
    explicit FileCommands(const FileControls& controls) : FileControls(controls) {}

    const std::string& CurrentFileName() const { return FileName; }
    void FileNewExecute(); // the name only; the window clears the picture after it
    // Each is true when it read or wrote the picture, false when the user
    // cancelled; a failure is an error.
    bool FileOpenExecute();
    bool OpenFileNamed(const std::string& name); // Open after its dialog
    bool FileSaveExecute();
    bool FileSaveAsExecute();
    // A file dropped onto the window (io/FileDrop.cpp)
    bool FormDropFile(const std::string& name); // false while refused
    void dragEnterEvent(QDragEnterEvent* event);
    // The one file a drop brings while Open could run, the drop accepted; else
    // empty, the drop ignored.
    std::string TakeDroppedFile(QDropEvent* event);

private:
    Raster& Picture() { return Image1->Picture(); }
    int AreaWidth() const { return Image1->width(); }
    int AreaHeight() const { return Image1->height(); }
    void ShowFileName();

    std::string FileName; // the current picture's file
    // The name this picture was last opened from or saved to; Save writes
    // without a dialog only there, never over a file that failed to open.
    std::string confirmedFileName_;
};
