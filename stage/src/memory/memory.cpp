#include "mv/stage/memory.hpp"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mv::stage {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  // A fixed threshold: glibc would otherwise raise it to the size of the first large block freed,
  // and later pictures would then sit in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace mv::stage
