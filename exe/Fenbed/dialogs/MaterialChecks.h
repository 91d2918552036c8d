// The design dialogs' three embankment options that exclude each other: a
// reinforced embankment, EPS fill and cast foamed lightweight soil.
#pragma once

class CSoftSoilData;

// Brings the three box values in line with the item's flags, in the order
// reinforced, EPS, foam: a box that differs takes the item's flag, and a box
// so set clears the other two.
void SyncExclusiveMaterialBoxes(int& reinforced, int& eps, int& foam, const CSoftSoilData& item);
