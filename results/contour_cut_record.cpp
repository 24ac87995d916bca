#include "results/contour_cut_record.h"

#include <cstdlib>

void free_view_object(contour_cut_record* cut)
{
    if (!cut)
        return;
    std::free(cut->points);
    std::free(cut);
}
