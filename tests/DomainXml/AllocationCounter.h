#pragma once
// The bytes allocated through operator new, which AllocationCounter.cpp replaces: an executable
// that links that source counts each block it allocates and frees (as malloc sizes it) and can
// tell the peak of what it held at once while something ran. Only for executables of their own
// (a benchmark, a test of what something costs), so that nothing else runs under this allocator.

namespace allocation_counter {

// Starts a measure: from now on the peak is taken from the bytes allocated now.
void startPeak();
// The most bytes held at once since startPeak, beyond those held then.
long long peakSinceStart();

} // namespace allocation_counter
