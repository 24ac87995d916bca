#include "results/design_cut_list.h"

std::vector<design_cut> free_design_cuts;

void delete_design_cut(int32_t n)
{
    if (n == -1) {
        free_design_cuts.clear();
        return;
    }
    if (n >= 0 && n < static_cast<int32_t>(free_design_cuts.size()))
        free_design_cuts.erase(free_design_cuts.begin() + n);
}
