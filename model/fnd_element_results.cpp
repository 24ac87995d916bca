#include "model/fnd_element_results.h"

std::vector<pile_cap_check> fnd_pile_cap_results;

namespace {

// The records start without results, as after a clear.
const bool cleared_at_start = (clear_fnd_element_results(), true);

} // namespace

void clear_fnd_element_results()
{
    fnd_pile_cap_results.clear();
}
