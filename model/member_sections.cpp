#include "model/member_sections.h"

#include "core/product_variant.h"
#include "settings/global_params.h"

#include <algorithm>

int32_t internal_section_count = 100;
int32_t internal_sections = 0;
int32_t member_stations = 0;

namespace {

constexpr int32_t section_choice_counts[internal_section_choices] = {5, 10, 20, 40, 60, 80,
                                                                      100, 150, 200};
constexpr int32_t last_choice = internal_section_choices - 1;
// No more shown sections than the largest internal count: the stations then stay within the 210
// every per-member design array holds, whatever a file says.
constexpr int32_t most_shown_sections = 200;

}  // namespace

void set_member_sections()
{
    const bool foundation = product_variant == 3;
    int32_t& choice = foundation ? global_params.fnd_internal_sections_index
                                 : global_params.internal_sections_index;
    int32_t& shown = foundation ? global_params.fnd_num_sections : global_params.num_sections;
    shown = std::clamp(shown, 1, most_shown_sections);
    // A choice outside the list would index past it.
    if (choice > last_choice)
        choice = last_choice;
    if (choice < 0)
        choice = 0;
    while (section_choice_counts[choice] < 2 * shown - 1 && choice < last_choice)
        ++choice;
    internal_section_count = section_choice_counts[choice];
    if (shown != 1)
        internal_sections = (internal_section_count - shown) / (shown - 1);
    member_stations = shown + (shown - 1) * internal_sections;
}
