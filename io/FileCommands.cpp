// New, Open, Save and Save As, and the file-name display.
#include "io/FileCommands.h"

#include "io/PictureReader.h"
#include "io/PictureWriter.h"
#include "platform/Application.h"
#include "base/Paths.h"

#include <algorithm>
#include <utility>

namespace {

// Where a file's picture goes in the W x H area: centred along an axis where
// it is smaller, cut to its first columns or rows where it is larger.
struct Placement {
    int X0, Y0, Width, Height;
};

Placement PlaceInArea(int W, int H, int w, int h)
{
    Placement p{};
    if (w > W) {
        p.X0 = 0;
        p.Width = W;
    } else {
        p.X0 = (W - w) / 2;
        p.Width = w;
    }
    if (h < H) {
        p.Y0 = (H - h) / 2;
        p.Height = h;
    } else {
        p.Y0 = 0;
        p.Height = H;
    }
    return p;
}

FileDialogSettings OpenDialog1()
{
    FileDialogSettings settings;
    settings.Title = "ファイルを開く";
    settings.Filter = "テキストファイル|*.bmp|すべてのファイル|*.*";
    settings.DefaultExt = "bmp";
    return settings;
}

} // namespace

void FileCommands::ShowFileName()
{
    // The tooltip carries the whole name when the panel cuts it off.
    StatusBar1->SetPanelText(0, FileName);
    StatusBar1->SetHint(FileName);
}

void FileCommands::FileNewExecute()
{
    FileName = DefaultFileName;
    confirmedFileName_.clear();
    ShowFileName();
}

bool FileCommands::FileOpenExecute()
{
    const auto chosen = Application()->GetDialogs().OpenFile(OpenDialog1());
    if (!chosen) return false;
    return OpenFileNamed(*chosen);
}

bool FileCommands::OpenFileNamed(const std::string& name)
{
    // The name is shown first, so a file that fails to load is still named.
    FileName = name;
    ShowFileName();
    // BMP or PNG by the file's first bytes, whatever its name. Only the
    // columns and rows that land in the area, and in the Raster, are kept:
    // they, not the file's header, bound the memory. Both are a prefix of
    // the picture's columns and rows.
    Placement at{};
    const BmpPart file = LoadPictureFilePart(FileName, [&](int w, int h) {
        at = PlaceInArea(AreaWidth(), AreaHeight(), w, h);
        return std::pair{std::clamp(Picture().Width() - at.X0, 0, at.Width),
                         std::clamp(Picture().Height() - at.Y0, 0, at.Height)};
    });
    Picture().CopyRect(at.X0, at.Y0, file.Pixels, Rect{0, 0, file.Pixels.Width(), file.Pixels.Height()});
    Image1->update();
    confirmedFileName_ = FileName;
    return true;
}

bool FileCommands::FileSaveExecute()
{
    // The default name, or one whose Open or Save As failed: ask.
    if (FileName == DefaultFileName || FileName != confirmedFileName_) return FileSaveAsExecute();
    SavePictureFile(Picture(), FileName); // the format its name gives
    return true;
}

bool FileCommands::FileSaveAsExecute()
{
    FileDialogSettings settings;
    settings.FileName = FileName;
    settings.InitialDir = ExtractFilePath(FileName);
    // Only the picture's own file is replaced without the dialog's question;
    // a name whose Open failed is someone else's file.
    settings.ReplaceWithoutAsking = confirmedFileName_;
    const auto chosen = Application()->GetDialogs().SaveFile(settings);
    if (!chosen) return false;
    FileName = *chosen;
    ShowFileName();
    // PNG for a ".png" name, else BMP; the writer replaces an ordinary file
    // only once every byte is on disk.
    SavePictureFile(Picture(), FileName);
    confirmedFileName_ = FileName;
    return true;
}
