// Counts the program's heap allocations through operator new, so a benchmark can tell whether a
// loop allocates. Linking AllocationCounter.cpp replaces the global operator new and delete.
#pragma once

namespace bench {

long AllocationCount();

}  // namespace bench
