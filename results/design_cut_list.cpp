#include "results/design_cut_list.h"

std::vector<design_cut> free_design_cuts;
int32_t (*design_cut_deleted_hook)(int32_t n) = nullptr;

int32_t delete_design_cut(int32_t n)
{
    if (n == -1) {
        free_design_cuts.clear();
        return 0;
    }
    if (n < 0 || n >= static_cast<int32_t>(free_design_cuts.size()))
        return 0;
    free_design_cuts.erase(free_design_cuts.begin() + n);
    return design_cut_deleted_hook ? design_cut_deleted_hook(n) : 0;
}
