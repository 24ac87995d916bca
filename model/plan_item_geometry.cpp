#include "model/plan_item_geometry.h"

#include <cmath>
#include <limits>

#include "model/element_geometry.h"

void member_end_coords(int32_t wall, double* first, double* heights, double* second)
{
    // The footing rectangle of the wall as it is drawn, so that checks and drawing agree.
    double X[retaining_wall_outline_points], Y[retaining_wall_outline_points], Z[retaining_wall_outline_points];
    X[8] = std::numeric_limits<double>::quiet_NaN();
    retaining_wall_outline(wall, X, Y, Z);
    if (std::isnan(X[8]))
        return;
    for (int32_t k = 8; k < 12; ++k) {
        first[k] = Z[k];
        second[k] = X[k];
        if (heights)
            heights[k] = Y[k];
    }
}
