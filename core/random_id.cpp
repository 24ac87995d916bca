#include "core/random_id.h"

#include <ctime>
#include <random>

uint64_t random_u64()
{
    // Seeded on first use and never again, so every call in a run continues one sequence.
    static std::mt19937_64 generator((uint64_t) std::time(nullptr));
    return generator();
}
