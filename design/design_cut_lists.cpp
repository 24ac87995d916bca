#include "design/design_cut_lists.h"

void free_design_cut_list(std::vector<design_cut>& list)
{
    std::vector<design_cut>().swap(list);  // clear() alone would keep the storage
}
