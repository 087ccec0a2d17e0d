// Clear and the two random fills of the active area.
#include "raster/FillCommands.h"

#include "base/StrConv.h"
#include "raster/Fills.h"

#include <ctime>

void FillCommands::ShowGenerationText()
{
    StatusBar2->SetPanelText(0, FormatInt("世代:%6d ", Generation));
}

void FillCommands::ImageClearExecute()
{
    FillClear(Picture(), AreaWidth(), AreaHeight(), BackColor);
    Image1->update();
    Generation = 0;
    ShowGenerationText();
}

void FillCommands::ImageRandomExecute()
{
    FillRandom(Picture(), AreaWidth(), AreaHeight(), nStretch, PenColor, BackColor, Random);
    Image1->update();
    Generation = 0;
    ShowGenerationText();
}

void FillCommands::ImageCRandomExecute()
{
    const auto now = std::uint32_t(std::time(nullptr));
    FillColorRandom(Picture(), AreaWidth(), AreaHeight(), nStretch, BackColor, Random, now);
    Image1->update();
    Generation = 0;
    ShowGenerationText();
}
