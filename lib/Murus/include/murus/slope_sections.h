// Lines from a wall against the slope surface behind it (slope frame: origin at
// the top back corner, x toward the fill, y up; angles in radians from the
// upward vertical, positive toward the fill).
#pragma once

class CDTQ_Base;

// 1-based number of the first slope segment the 1000 m line from (x0, y0) at
// angle a meets, with the crossing; 0 when it meets none.
int GetJiaoDian_LineSection_PoMianXian(CDTQ_Base* model, float x0, float y0, float a, float& x, float& y);

// Area and centroid of the soil between the lines at a1 and a2 from (x0, y0)
// and the slope surface, the surcharges counted as soil (m2, m); Aw and (xw, yw)
// of its part below the water behind the wall. 1 when the region closes.
int Get_AreaCenter_2LineSection_And_PoMianXian(CDTQ_Base* model, float unused, float x0, float y0, float a1, float a2,
                                               float& A, float& Aw, float& xc, float& yc, float& xw, float& yw);
