// Equation ordering of the analysis model.
#pragma once

class CFemBase;

// Renumbers the model's equations by reverse Cuthill-McKee when that gives a
// smaller skyline profile than the numbering the nodes already carry.
void ReorderEquations(CFemBase& fem, int N);

// Skyline entries (sum of column heights) of the model's current numbering,
// as 64-bit because large meshes overflow 32 bits.
long long ProfileOf(CFemBase& fem, const int* relabel);
