#include "canalaides/drawhelpers.h"

#include "drawkit3d/base_sgt.h"

