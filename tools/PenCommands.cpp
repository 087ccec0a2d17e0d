// Painting on the drawing surface, the pen size, the swatches and the
// background toggles.
#include "tools/PenCommands.h"

#include "platform/Application.h"
#include "base/StrConv.h"
#include "tools/ColorName.h"
#include "tools/PenStamp.h"
#include "tools/Readouts.h"
#include "tools/Swatches.h"

#include <QLineEdit>

namespace {

// One colour dialog serves both swatches; it starts on the colour last chosen in it.
std::optional<TColor> RunColorDialog(TColor& lastChosen)
{
    const auto chosen = Application()->GetDialogs().ChooseColor(lastChosen);
    if (chosen) lastChosen = *chosen;
    return chosen;
}

} // namespace

void PenCommands::PenStamp(int x, int y)
{
    const Rect r = StampPen(Picture(), x, y, PenSize, nStretch, PenColor);
    // Only the stamped square is repainted: a drag at pen size 64 and cell
    // size 8 must keep up with the pointer.
    if (!r.Empty()) Image1->update(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
}

void PenCommands::DrawSwatches()
{
    RedrawPenSwatch(*penimage, PenSize, PenColor, AtStart);
    FillBackSwatch(*backimage, BackColor);
}

void PenCommands::Image1MouseDown(MouseButton, ShiftState, int x, int y)
{
    PenStamp(x, y);
    StatusBar1->SetPanelText(1, PositionText(x, y));
}

void PenCommands::Image1MouseMove(ShiftState shift, int x, int y)
{
    StatusBar1->SetPanelText(1, PositionText(x, y));
    if (shift.Left) PenStamp(x, y);
    // Read after the stamp, so a stroke shows its own colour at once.
    if (const auto readout = SurfaceReadout(Picture(), x, y)) {
        StatusBar1->SetPanelText(2, readout->Rgb);
        StatusBar1->SetPanelText(3, readout->Name);
    }
}

void PenCommands::Image1MouseUp(MouseButton, ShiftState, int, int) {}

void PenCommands::Edit9Change()
{
    PenSize = StrToIntDef(Edit9->text().toStdString(), 0);
    RedrawPenSwatch(*penimage, PenSize, PenColor, AfterPenSize);
}

void PenCommands::SpeedButton1Click()
{
    BackColor = clWhite;
    FillBackSwatch(*backimage, BackColor);
}

void PenCommands::SpeedButton2Click()
{
    BackColor = clBlack;
    FillBackSwatch(*backimage, BackColor);
}

void PenCommands::SpeedButton3Click()
{
    BackColor = PenColor;
    FillBackSwatch(*backimage, BackColor);
}

void PenCommands::penimageDblClick()
{
    const auto chosen = RunColorDialog(ColorDialog1Color);
    if (!chosen) return;
    PenColor = *chosen;
    StatusBar1->SetPanelText(2, ColorToString(PenColor));
    RedrawPenSwatch(*penimage, PenSize, PenColor, AfterColorDialog);
}

void PenCommands::backimageDblClick()
{
    const auto chosen = RunColorDialog(ColorDialog1Color);
    if (!chosen) return;
    BackColor = *chosen;
    StatusBar1->SetPanelText(2, ColorToString(BackColor));
    FillBackSwatch(*backimage, BackColor);
}
