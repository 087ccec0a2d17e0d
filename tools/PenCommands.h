#pragma once
// Painting on the drawing surface, the pen size, the swatches and the
// background toggles. Built by the main window with the controls and the
// editor-state fields these commands may touch.
#include "platform/Image.h"
#include "platform/StatusBar.h"
#include "raster/Color.h"

class QLineEdit;

struct PenControls {
    TImage* Image1;
    TStatusBar* StatusBar1;
    QLineEdit* Edit9;
    TImage *penimage, *backimage;
    TColor& PenColor;
    TColor& BackColor;
    int& PenSize;
    const int& nStretch;
};

class PenCommands : private PenControls {
public:
    explicit PenCommands(const PenControls& controls) : PenControls(controls) {}

    void PenStamp(int x, int y);
    void DrawSwatches();
    void Image1MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void Image1MouseMove(ShiftState shift, int x, int y);
    void Image1MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void Edit9Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void penimageDblClick();
    void backimageDblClick();

private:
    Raster& Picture() { return Image1->Picture(); }

    // The last colour chosen in the colour dialog (black the first time).
    TColor ColorDialog1Color = 0;
};
