// The geometry value classes: points, drawing pieces, polygon vertices,
// polygons and the world-to-device mapping.
#pragma once

#include "calcore/FCoor.h"
#include "calcore/FPoint.h"
#include "calcore/FPointList.h"
#include "calcore/FRegion.h"
#include "calcore/FShape.h"
#include "calcore/FShoot.h"
