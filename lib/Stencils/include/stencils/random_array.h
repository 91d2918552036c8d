// Random permutations of 0 .. n-1 from an engine of the library's own, so
// that no caller's use of the C run-time generator is disturbed and a test
// can fix the sequence.
#pragma once

#include <cstdint>

// Writes a random permutation of 0 .. n-1 into out; 0. Nothing is written
// for n below 1 or a null out. Successive calls give fresh permutations.
int RandomArray(int n, int* out);
// The same from an engine started with `seed`: equal seeds, equal permutations.
int RandomArray(int n, int* out, std::uint32_t seed);
// Restarts the library's engine with `seed` (a test's fixed sequence).
void SetRandomArraySeed(std::uint32_t seed);
