#include "model/floor_polygon_lists.h"

floor_polygon_set floor_polygon_sets[2];

namespace {

int32_t append_corners(std::vector<double>& xs, std::vector<double>& ys, int32_t count, const double* x,
                       const double* y)
{
    const int32_t first = static_cast<int32_t>(xs.size());
    for (int32_t i = 0; i < count; ++i) {
        xs.push_back(x[i]);
        ys.push_back(y[i]);
    }
    return first;
}

void free_set(floor_polygon_set& set)
{
    // Swapping with empty vectors gives the memory back, which clear() would keep.
    std::vector<floor_slab_polygon_row>().swap(set.slab_rows);
    std::vector<double>().swap(set.slab_x);
    std::vector<double>().swap(set.slab_y);
    std::vector<floor_opening_polygon_row>().swap(set.opening_rows);
    std::vector<double>().swap(set.opening_x);
    std::vector<double>().swap(set.opening_y);
    set.slab_count = 0;
    set.opening_count = 0;
}

}  // namespace

int32_t append_floor_slab_polygon(int32_t which, int32_t slab_id, int32_t inactive, double elevation,
                                  int32_t count, const double* x, const double* y)
{
    floor_polygon_set& set = floor_polygon_sets[which == 1 ? 1 : 0];
    floor_slab_polygon_row row{};
    row.corner_count = count;
    row.inactive = inactive;
    row.slab_id = slab_id;
    row.elevation = elevation;
    for (double& e : row.eccentricities)
        e = -5.0;
    row.first_corner = append_corners(set.slab_x, set.slab_y, count, x, y);
    set.slab_rows.push_back(row);
    set.slab_count = static_cast<int32_t>(set.slab_rows.size());
    return set.slab_count - 1;
}

int32_t append_floor_opening_polygon(int32_t which, int32_t slab_row, double elevation, int32_t count,
                                     const double* x, const double* y)
{
    floor_polygon_set& set = floor_polygon_sets[which == 1 ? 1 : 0];
    floor_opening_polygon_row row{};
    row.corner_count = count;
    row.slab_row = slab_row;
    row.elevation = elevation;
    row.first_corner = append_corners(set.opening_x, set.opening_y, count, x, y);
    set.opening_rows.push_back(row);
    set.opening_count = static_cast<int32_t>(set.opening_rows.size());
    return set.opening_count - 1;
}

void free_floor_polygon_lists(int32_t which)
{
    if (which != 1)
        free_set(floor_polygon_sets[0]);
    if (which != 0)
        free_set(floor_polygon_sets[1]);
}
