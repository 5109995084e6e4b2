/*
 * Chooses at compile time between asking LeakSanitizer and a constant answer.
 */
#include "support/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESSERA_HAS_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSERA_HAS_LSAN 1
#endif
#endif

#ifdef TESSERA_HAS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace tsupport {

bool heapLeaks() {
#ifdef TESSERA_HAS_LSAN
    // The recoverable check returns instead of ending the process, so tests can repeat it.
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

}  // namespace tsupport
