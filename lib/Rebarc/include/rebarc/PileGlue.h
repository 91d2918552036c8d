// Round pile sections of pile-plate walls and anti-slide piles, designed with
// the pile classes of the 2002 and 2010 building codes from the pile data of
// the support calculation. The caller creates the design objects (unused ones
// null), calls Ini_HPZ_PJ_New once per pile and Cal_HPZ_PJ_New per section,
// reads the results from the object and deletes it. Edition 2010 uses the 2010
// objects, every other edition the 2002 ones; the highway code is not handled
// here.
#pragma once

#include "calcore/Column2002.h"
#include "calcore/Column2002Twist.h"
#include "calcore/Column2010.h"
#include "calcore/Column2010Asym.h"
#include "mfc/cstring.h"
#include "murmsh/ShuJu.h"

// seismic: the seismic grade handed to the design objects.
void Ini_HPZ_PJ_New(CPile_ShuJu* pile, PJ_PILE_2002* p2002, PJ_PILE_2010* p2010, PJ_PILE_FDC_2002* f2002,
                    PJ_PILE_FDC_2010* f2010, int seismic);

// M in N*mm and V in N (magnitudes); N in N with the column objects' sign:
// tension positive, compression negative (0 for walls and for the piles of the
// support calculations, which carry no axial force). message is kept for the
// callers' interface and left untouched. flag is the seismic-combination switch
// of the objects' set_value (0: no seismic combination).
void Cal_HPZ_PJ_New(CPile_ShuJu* pile, PJ_PILE_2002* p2002, PJ_PILE_2010* p2010, PJ_PILE_FDC_2002* f2002,
                    PJ_PILE_FDC_2010* f2010, float M, float N, float V, CString& message, int flag);

// Section radius (mm), computational length (mm) and a_s (mm) of the pile data.
float PileSectionRadius(const CPile_ShuJu& pile);
float PileComputationalLength(const CPile_ShuJu& pile);
int PileBarDistance(const CPile_ShuJu& pile);
