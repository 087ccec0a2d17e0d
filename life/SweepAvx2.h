#pragma once
// The AVX2 kernels. Call only where the processor has AVX2.
#include "life/Sweep.h"

SweepKernels Avx2Kernels();
