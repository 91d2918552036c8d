// Work shared among the machine's cores with a result that does not depend on
// how many there are: the parts are numbered in the order a one-thread run
// takes them, each part's result is kept under its number, and the caller
// combines them in that order afterwards.
#pragma once

#include <functional>

// How many threads a calculation's searches may use: the environment
// variable SEARCH_THREADS when it holds a positive number (1: one core, as
// the searches ran before), else the machine's cores.
int SearchThreads();

// Runs part(index, worker) for every index 0 .. count - 1 on up to `workers`
// threads (worker 0 is the calling thread, the others numbered 1 ..). Indices
// are handed out in ascending order, each exactly once, unless stop()
// (asked on the calling thread between its parts) returns true: then no
// further index is handed out. Returns when every part begun has ended.
void ParallelParts(int count, int workers, const std::function<void(int index, int worker)>& part,
                   const std::function<bool()>& stop = {});
