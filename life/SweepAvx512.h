#pragma once
// The AVX-512 kernels. Call only where the processor has AVX-512BW and VL.
#include "life/Sweep.h"

SweepKernels Avx512Kernels();
