#include "mesh/slab_boundary_check.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/edge_crossing.h"
#include "core/progress.h"
#include "model/fnd_tables.h"

namespace {

constexpr double crossing_tolerance = 0.001;

bool polygon_known(const fnd_slab& slab)
{
    if (slab.point_count < 3 || slab.point_count > fnd_polygon_size)
        return false;
    for (int32_t i = 0; i < slab.point_count; ++i)
        if (slab.points[i] < 1 || slab.points[i] > fnd_point_count)
            return false;
    return true;
}

bool boundary_crosses(const fnd_slab& slab)
{
    const int32_t n = slab.point_count;
    auto at = [&](int32_t i) -> const fnd_point& { return fnd_points[slab.points[i % n] - 1]; };
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 1; j < n; ++j) {
            const fnd_point &a = at(i), &b = at(i + 1), &c = at(j), &d = at(j + 1);
            double x = 0.0, z = 0.0;
            const int32_t code = edge_crossing(a.z, a.x, b.z, b.x, c.z, c.x, d.z, d.x, &z, &x, crossing_tolerance);
            if (code == edges_cross || code == edges_touch)
                return true;
        }
    return false;
}

std::string trimmed_label(const char* label)
{
    std::string text(label, strnlen(label, 32));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int32_t check_slab_boundary(int32_t row, int32_t adding)
{
    if (row >= 0 && row < fnd_slab_capacity) {
        const fnd_slab& slab = fnd_slabs[row];
        if (polygon_known(slab) && !boundary_crosses(slab))
            return 0;
    }
    char text[200];
    if (adding)
        std::snprintf(text, sizeof text, "Slab has one or more intersecting boundary. Can not add it!");
    else
        std::snprintf(text, sizeof text, "Slab labeled as %s has one or more intersecting boundary. No solution!",
                      row >= 0 && row < fnd_slab_capacity ? trimmed_label(fnd_slabs[row].label).c_str() : "");
    progress().error(text, "Error");
    return 1;
}
