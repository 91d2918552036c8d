// Primary compression of one computation layer and the stress factor of the
// soil between the columns of a treated zone.
#pragma once

class CSoftSoilData;

// Compression (m) of ground layer k of thickness h (m) when the vertical
// pressure at its middle grows from p1 to p2 (kPa), by the item's settlement
// method (0 e-p, 1 e-lgp, 2 compression modulus, 3 compressibility
// coefficient). Both modulus outputs are always set (kPa); e1, e2 and av
// (1/kPa) only where the method computes them.
float LayerCompression(CSoftSoilData* item, int k, float p1, float p2, float h, float& e1, float& e2, float& Es,
                       float& Es2, float& av);

// Factor (0 ... 1) on the additional stress at depth z (m) under x: 0 above the
// tips of rigid piles, 1/((n - 1) m + 1) within a column zone, 1 elsewhere.
float CompositeStressFactor(CSoftSoilData* item, float x, float z);
