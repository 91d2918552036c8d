// Splitting of ground layers by their high-pressure consolidation samples.
#pragma once

class CSoftSoilData;

// Most layers a calculation copy may hold.
inline constexpr int kMaxRelayeredLayers = 50;

// With the e-lgp method, gives copy a ground-layer list in which every layer
// whose samples carry different compression curves is split into sublayers,
// one per sample level, each holding the samples that lie in it. 1 (also when
// nothing is split); 0 when the list would exceed kMaxRelayeredLayers.
int RelayerByConsolidationSamples(const CSoftSoilData* item, CSoftSoilData* copy);
