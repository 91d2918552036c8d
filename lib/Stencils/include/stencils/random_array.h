// Random permutations of 0 .. n-1.
#pragma once

// Writes a random permutation of 0 .. n-1 into out; 0. The C run-time
// generator is seeded from the clock (whole seconds) at every call, so two
// calls within one second give the same permutation. Nothing is written for
// n below 1 or a null out.
int RandomArray(int n, int* out);
