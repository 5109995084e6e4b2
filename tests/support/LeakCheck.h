#pragma once
// LeakSanitizer's check of the heap as it is now, for the tests of reference cycles. CTest runs
// the suites named *LeakCheck* with leak detection on and the end-of-process check off, so a
// test sees only what it asked about; every other test runs with leak detection off.
namespace tsupport {

// Whether heap blocks that nothing reachable points at exist now (it prints them). False in a
// build without LeakSanitizer or a run with leak detection off.
bool heapLeaks();

}  // namespace tsupport
