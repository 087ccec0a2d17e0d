// Clear and the two random fills of the active area.
#include "raster/FillCommands.h"

#include "raster/Fills.h"

#include <ctime>

void FillCommands::ImageClearExecute()
{
    FillClear(Picture(), AreaWidth(), AreaHeight(), BackColor);
    Image1->update();
    Generation.ResetGeneration();
}

void FillCommands::ImageRandomExecute()
{
    // Random is a member, so successive fills continue one sequence rather than starting it over.
    FillRandom(Picture(), AreaWidth(), AreaHeight(), nStretch, PenColor, BackColor, Random);
    Image1->update();
    Generation.ResetGeneration();
}

void FillCommands::ImageCRandomExecute()
{
    // The current time, cut to 32 bits, is the only input here that changes from run to run;
    // Random itself starts from a fixed state.
    const auto now = std::uint32_t(std::time(nullptr));
    FillColorRandom(Picture(), AreaWidth(), AreaHeight(), nStretch, BackColor, Random, now);
    Image1->update();
    Generation.ResetGeneration();
}
