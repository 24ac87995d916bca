#include "model/fnd_element_results.h"

pedestal_results fnd_pedestal_results[fnd_pedestal_capacity];
std::vector<slab_stability> slab_stability_results[fnd_slab_capacity];
std::vector<pile_check_result> fnd_pile_results;
std::vector<pile_cap_check> fnd_pile_cap_results;
std::vector<retaining_wall_check> fnd_retaining_wall_results;

namespace {

// The records start without results, as after a clear.
const bool cleared_at_start = (clear_fnd_element_results(), true);

} // namespace

void clear_fnd_element_results()
{
    for (pedestal_results& r : fnd_pedestal_results) {
        r = {};
        r.punching.combination = -1;
        r.design.combination = -1;
        r.design.bar_size = -1;
        r.design.tie_size = -1;
    }
    for (auto& slab : slab_stability_results)
        slab.clear();
    fnd_pile_results.clear();
    fnd_pile_cap_results.clear();
    fnd_retaining_wall_results.clear();
}
