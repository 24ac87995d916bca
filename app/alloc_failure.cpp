#include "app/alloc_failure.h"

#include <cstdio>
#include <cstdlib>

#include "model/frame_tables.h"

void alloc_failure_exit(const char* name)
{
    std::fprintf(stderr, " Problem allocating %s (Out of memory?).\n The program will be shut down.\n",
                 name ? name : "");
    // The closing program must not ask to save a model it can no longer hold.
    model_saved = 1;
    std::exit(0);
}
