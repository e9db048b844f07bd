#include "engine/backend/AllocatorSettings.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::AllocatorSettings {

void Apply() {
#if defined(__GLIBC__)
    // Blocks from this size on (pictures, stretched copies, surfaces) are mapped on their own and
    // go back to the system when freed.
    constexpr int MMAP_THRESHOLD = 128 * 1024;
    // A fixed threshold: glibc's own rises to the size of every large block freed, after which
    // such blocks come from the heap and their pages stay when they are freed (a visit to full
    // screen kept 16 MB that way).
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
    // One arena: the font lookup's worker thread otherwise gets an arena of its own, whose
    // pages stay after the thread has ended.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine::AllocatorSettings
