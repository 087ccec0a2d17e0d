// The size presets, the resize and the zoom commands.
#include "raster/AreaCommands.h"

#include "raster/ActiveArea.h"
#include "base/StrConv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <iostream>

namespace {

// Written to standard output, not shown in the window; each caller then returns without changing
// anything.
void WriteInvalidChoice()
{
    std::cout << "\n選択が不正です! さようなら..." << std::flush;
}

// Text that is not a number reads as 0.
int NumberIn(const QLineEdit* field) { return StrToIntDef(field->text().toStdString(), 0); }

} // namespace

void AreaCommands::FillPresetList(int count)
{
    const QSignalBlocker quiet(ListBox1); // refilling selects nothing
    ListBox1->clear();
    for (int i = 0; i < count; ++i) ListBox1->addItem(PresetAt(i).Text);
    // No row is current afterwards, so a click has to pick one before ListBox1Click copies a size.
    ListBox1->setCurrentRow(-1);
}

void AreaCommands::ListBox1Click()
{
    const int index = ListBox1->currentRow();
    // With no current row the index is -1, so only the message is written.
    if (index < 0 || index >= PresetCount) {
        WriteInvalidChoice();
        return;
    }
    Edit6->setText(QString::number(PresetAt(index).Width));
    Edit7->setText(QString::number(PresetAt(index).Height));
}

void AreaCommands::ListBox1DblClick()
{
    ImageResizeExecute();
}

void AreaCommands::ImageResizeExecute()
{
    // An empty, negative or overflowing size changes nothing.
    if (auto area = AreaInPixels(NumberIn(Edit6), NumberIn(Edit7), nStretch)) SetAreaSize(area->first, area->second);
}

void AreaCommands::ImageZoomExecute()
{
    const int cellSize = StrToIntDef(ComboBox1->currentText().toStdString(), 0);
    if (cellSize < 1) {
        // A cell size below 1 would make every cell loop stand still.
        WriteInvalidChoice();
        return;
    }
    // The size is checked before nStretch changes, so a refused size leaves both the area and the
    // cell size as they were.
    const auto area = AreaInPixels(NumberIn(Edit6), NumberIn(Edit7), cellSize);
    if (!area) return;
    nStretch = cellSize;
    // The old size is read before the resize because ZoomTarget is given both the old and the new
    // sizes along with the base size.
    const int oldW = AreaWidth(), oldH = AreaHeight();
    const auto [newW, newH] = *area;
    SetAreaSize(newW, newH);
    if (auto target = ZoomTarget(BaseWidth, BaseHeight, oldW, oldH, newW, newH)) Picture().StretchDrawSelf(*target);
    Image1->update();
}

void AreaCommands::ComboBox1Change()
{
    const int n = StrToIntDef(ComboBox1->currentText().toStdString(), 0);
    // A count of 0 leaves the current list as it was.
    const int count = PresetCountFor(n);
    if (count == 0) {
        WriteInvalidChoice();
        return;
    }
    FillPresetList(count);
}
