// The bar records' lines are read with the beam section's line reader.
#pragma once

#include <cstdio>

#include "calcore/LiangJM.h"
#include "liangjm_io.h"
