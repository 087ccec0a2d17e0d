// The palette row dump and the key message.
#include "io/Diagnostics.h"
#include "platform/Application.h"
#include "base/Exception.h"
#include "platform/RasterText.h"
#include "base/StrConv.h"

#include <algorithm>
#include <cstdint>

namespace {
// A row from 0 to 31 may be asked for; at most 24 x 32 = 768 values are shown, 24 to a text line.
constexpr int PaletteRows = 32;
constexpr int ValuesPerLine = 24;
constexpr int Lines = 32;
} // namespace

void Diagnostics::PaletteDumpExecute()
{
    Picture().FrameRect({0, 0, AreaWidth(), AreaHeight()}, clBlack);
    Image1->update();
    const int h = TRasterCanvas::TextHeight();
    const std::string answer = Application()->GetDialogs().InputBox(
        "カラーパレットデータの16進ダンプ", "表示する行を入力してください。（0～31）", "");
    // An answer that is not a number reads as row 0.
    const int row = StrToIntDef(answer, 0);
    if (row < 0 || row >= PaletteRows) throw EInvalidOperation(Messages::ScanLineOutOfRange);
    const Raster& palette = pallete->Picture();
    const std::uint8_t* bytes = palette.ScanLine(row);
    // Example: a palette stride of 900 bytes shows only its first 768 values.
    const int rowBytes = int(std::min<std::size_t>(palette.Stride(), std::size_t(Lines) * ValuesPerLine));

    TRasterCanvas canvas(Picture());
    canvas.FontColor = clWhite;
    canvas.BrushColor = clBlack;
    for (int i = 0; i < Lines; ++i)
        for (int j = 0; j < ValuesPerLine; ++j) {
            const int k = ValuesPerLine * i + j;
            if (k >= rowBytes) break;
            // Columns sit 3 * (h / 2) pixels apart, so with h = 16 they are 24 pixels apart.
            canvas.TextOut(3 * (h / 2) * j, h * i, FormatInt("%3d ", bytes[k]));
        }
    Image1->update();
}

void Diagnostics::FormKeyPress(const QString& key)
{
    Application()->GetDialogs().ShowMessage("Key Press", key.toStdString() + " Was Pressed", MessageIcon::None);
}
