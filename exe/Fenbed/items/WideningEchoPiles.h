// The widening item's own echo of an embankment's deep treatment: zone tables
// with the values each zone carries, since a widening embankment may change
// its piles from zone to zone.
#pragma once

#include <cstdio>

class CSoftSoilData;

// The first active deep treatment of embankment e: drains, granular piles,
// cement-soil piles, then rigid piles (road items) or pipe piles (others).
// Writes nothing when e has a shallow treatment. Returns 1.
int EchoWideningDeepTreatment(const CSoftSoilData& e, bool roadItem, FILE* fp);
