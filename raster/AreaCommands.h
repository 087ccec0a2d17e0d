#pragma once
// The size presets, the resize and the zoom commands: the window side of the
// active area. Built by the main window with the controls and the editor-state
// fields these commands may touch.
#include "platform/Image.h"

class QComboBox;
class QLineEdit;
class QListWidget;

struct AreaControls {
    QListWidget* ListBox1;
    QLineEdit *Edit6, *Edit7;
    QComboBox* ComboBox1;
    TImage* Image1; // the active area is its size
    int& nStretch;
    const int& BaseWidth;
    const int& BaseHeight;
};

class AreaCommands : private AreaControls {
public:
    explicit AreaCommands(const AreaControls& controls) : AreaControls(controls) {}

    void FillPresetList(int count);
    void ListBox1Click();
    void ListBox1DblClick();
    void ImageResizeExecute();
    void ImageZoomExecute();
    void ComboBox1Change();

private:
    Raster& Picture() { return Image1->Picture(); }
    int AreaWidth() const { return Image1->width(); }
    int AreaHeight() const { return Image1->height(); }
    void SetAreaSize(int width, int height) { Image1->resize(width, height); }
};
