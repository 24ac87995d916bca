#include "analysis/fnd_point_merge.h"

#include <algorithm>
#include <cmath>

#include "analysis/fnd_solution_steps.h"
#include "files/fnd_row_deletes.h"
#include "model/fnd_definitions.h"
#include "model/fnd_plate_delete.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/tolerance_compare.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

int32_t merged_point_count = 0;

namespace {

int32_t find_in(const int32_t* points, int32_t count, int32_t point)
{
    for (int32_t k = 0; k < count && k < fnd_polygon_size; ++k)
        if (points[k] == point)
            return k;
    return -1;
}

void remove_at(int32_t* points, int32_t& count, int32_t at)
{
    std::copy(points + at + 1, points + count, points + at);
    --count;
}

bool ends_collapse(int32_t start, int32_t end, int32_t a, int32_t b)
{
    return (start == a && end == b) || (start == b && end == a);
}

// A slab may give up a corner that would repeat its neighbour, as long as a triangle remains.
bool slab_can_merge(const fnd_slab& slab, int32_t a, int32_t b)
{
    const int32_t n = slab.point_count;
    const int32_t ia = find_in(slab.points, n, a);
    const int32_t ib = find_in(slab.points, n, b);
    if (ia < 0 || ib < 0)
        return true;
    const int32_t gap = std::abs(ia - ib);
    return n > 3 && (gap == 1 || gap == n - 1);
}

bool merge_allowed(int32_t a, int32_t b)
{
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        if (ends_collapse(fnd_beams[i].start_point, fnd_beams[i].end_point, a, b))
            return false;
    for (int32_t i = 0; i < fnd_line_load_count; ++i)
        if (ends_collapse(fnd_line_loads[i].start_point, fnd_line_loads[i].end_point, a, b))
            return false;
    for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count; ++i)
        if (ends_collapse(fnd_retainingwall_values[i].start_point, fnd_retainingwall_values[i].end_point, a, b))
            return false;
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        if (!slab_can_merge(fnd_slabs[i], a, b))
            return false;
    auto both = [a, b](const int32_t* points, int32_t count) {
        return find_in(points, count, a) >= 0 && find_in(points, count, b) >= 0;
    };
    for (int32_t i = 0; i < fnd_area_load_count; ++i)
        if (both(fnd_area_loads[i].points, fnd_area_loads[i].point_count))
            return false;
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        if (both(fnd_soil_regions[i].points, fnd_soil_regions[i].point_count))
            return false;
    return true;
}

void move_ref(int32_t& reference, int32_t a, int32_t b)
{
    if (reference == a)
        reference = b;
}

void move_polygon_refs(int32_t* points, int32_t count, int32_t a, int32_t b)
{
    for (int32_t k = 0; k < count && k < fnd_polygon_size; ++k)
        move_ref(points[k], a, b);
}

void move_slab_refs(int32_t a, int32_t b, int32_t* slab_changed)
{
    for (int32_t i = 0; i < fnd_slab_count; ++i) {
        fnd_slab& slab = fnd_slabs[i];
        const int32_t ia = find_in(slab.points, slab.point_count, a);
        if (ia < 0)
            continue;
        if (find_in(slab.points, slab.point_count, b) >= 0)
            remove_at(slab.points, slab.point_count, ia);
        else
            slab.points[ia] = b;
        *slab_changed = 1;
    }
}

// Pedestals and design strips would otherwise be deleted with the merged point.
void move_other_refs(int32_t a, int32_t b)
{
    for (int32_t i = 0; i < fnd_pedestal_count; ++i)
        move_ref(fnd_pedestals[i].point, a, b);
    for (int32_t i = 0; i < fnd_strip_count; ++i) {
        fnd_strip& strip = fnd_strips[i];
        if (find_in(strip.points, strip.point_count, b) < 0)
            move_polygon_refs(strip.points, strip.point_count, a, b);
    }
}

void apply_merge(int32_t a, int32_t b, int32_t* slab_changed)
{
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        move_ref(fnd_beams[i].start_point, a, b);
        move_ref(fnd_beams[i].end_point, a, b);
    }
    for (int32_t i = 0; i < fnd_line_load_count; ++i) {
        move_ref(fnd_line_loads[i].start_point, a, b);
        move_ref(fnd_line_loads[i].end_point, a, b);
    }
    for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count; ++i) {
        move_ref(fnd_retainingwall_values[i].start_point, a, b);
        move_ref(fnd_retainingwall_values[i].end_point, a, b);
    }
    move_slab_refs(a, b, slab_changed);
    for (int32_t i = 0; i < fnd_area_load_count; ++i)
        move_polygon_refs(fnd_area_loads[i].points, fnd_area_loads[i].point_count, a, b);
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        move_polygon_refs(fnd_soil_regions[i].points, fnd_soil_regions[i].point_count, a, b);
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        move_ref(fnd_point_supports[i].point, a, b);
    for (int32_t i = 0; i < fnd_point_load_count; ++i)
        move_ref(fnd_point_loads[i].point, a, b);
    for (int32_t i = 0; fnd_plate_data && i < fnd_plate_count; ++i)
        for (int32_t& corner : fnd_plate_data[i].corners)
            move_ref(corner, a, b);
    move_other_refs(a, b);
}

// Drops corners equal to their predecessor, the closing pair included. False when fewer than
// 3 corners remain.
bool drop_repeated_corners(int32_t* points, int32_t& count)
{
    for (int32_t k = 1; k < count;)
        if (points[k] == points[k - 1])
            remove_at(points, count, k);
        else
            ++k;
    while (count > 1 && points[count - 1] == points[0])
        --count;
    return count >= 3;
}

bool coincide(const fnd_point& p, const fnd_point& q)
{
    const double f = units_factors[factor_slot_lengths];
    auto close = [f](double u, double v) {
        u *= f;
        v *= f;
        return is_within_tol(u, v, global_params.fnd_merge_tolerance + tiny_relative_tolerance(u, v)) != 0;
    };
    return close(p.x, q.x) && close(p.z, q.z);
}

// Merges point i into point g (rows from 0) when allowed; true when point i is gone.
bool try_merge(int32_t i, int32_t g)
{
    int32_t slab_changed = 0;
    if (!coincide(fnd_points[g], fnd_points[i]) || !merge_point_refs(i, g, &slab_changed))
        return false;
    model_saved = 0;
    delete_point_row(i);
    ++merged_point_count;
    return true;
}

void merge_all_pairs()
{
    for (int32_t g = 0; g < fnd_point_count; ++g) {
        const int32_t merged_before = merged_point_count;
        for (int32_t i = g + 1; i < fnd_point_count;)
            if (!try_merge(i, g))
                ++i;
        // Only a merge degenerates items; the first pass clears what came in degenerate.
        if (g == 0 || merged_point_count != merged_before)
            remove_degenerate_items();
    }
}

void merge_one_point(int32_t point)
{
    int32_t g = point - 1;
    if (g < 0 || g >= fnd_point_count)
        return;
    for (int32_t i = 0; i < fnd_point_count;) {
        if (i == g || !try_merge(i, g)) {
            ++i;
            continue;
        }
        if (i < g)
            --g;
    }
    remove_degenerate_items();
}

void snap_points_to_slabs()
{
    const double tolerance = global_params.fnd_merge_tolerance / units_factors[factor_slot_lengths];
    double xs[fnd_polygon_size];
    double zs[fnd_polygon_size];
    for (int32_t p = 0; p < fnd_point_count; ++p) {
        fnd_point& point = fnd_points[p];
        for (int32_t s = 0; s < fnd_slab_count; ++s) {
            const fnd_slab& slab = fnd_slabs[s];
            int32_t n = 0;
            for (int32_t k = 0; k < slab.point_count && k < fnd_polygon_size; ++k) {
                const int32_t corner = slab.points[k];
                if (corner < 1 || corner > fnd_point_count)
                    continue;
                xs[n] = fnd_points[corner - 1].x;
                zs[n++] = fnd_points[corner - 1].z;
            }
            double cx = point.x;
            double cz = point.z;
            if (!nearest_outline_point(point.x, point.z, xs, zs, n, tolerance, &cx, &cz))
                continue;
            if (std::fabs(cx - point.x) > small_value_threshold ||
                std::fabs(cz - point.z) > small_value_threshold) {
                point.x = cx;
                point.z = cz;
                model_saved = 0;
                break;
            }
        }
    }
}

template <typename Row, typename Delete>
void delete_degenerate_polygons(Row* table, int32_t& count, Delete remove)
{
    for (int32_t i = count - 1; i >= 0; --i)
        if (!drop_repeated_corners(table[i].points, table[i].point_count))
            remove(i);
}

}  // namespace

int32_t merge_point_refs(int32_t from, int32_t into, int32_t* slab_changed)
{
    const int32_t a = from + 1;
    const int32_t b = into + 1;
    if (a == b || !merge_allowed(a, b))
        return 0;
    int32_t changed = 0;
    apply_merge(a, b, &changed);
    if (changed && slab_changed)
        *slab_changed = 1;
    return 1;
}

void remove_degenerate_items()
{
    for (int32_t i = fnd_beam_count - 1; i >= 0; --i)
        if (fnd_beams[i].start_point == fnd_beams[i].end_point)
            delete_beam_row(i + 1);
    for (int32_t i = fnd_retaining_wall_count - 1; fnd_retainingwall_values && i >= 0; --i)
        if (fnd_retainingwall_values[i].start_point == fnd_retainingwall_values[i].end_point)
            delete_retaining_wall_row(i);
    delete_degenerate_polygons(fnd_slabs, fnd_slab_count, delete_slab_row);
    delete_degenerate_polygons(fnd_area_loads, fnd_area_load_count,
                               [](int32_t row) { delete_area_load_row(row, 1); });
    delete_degenerate_polygons(fnd_soil_regions, fnd_soil_region_count, delete_soil_region_row);
    for (int32_t i = fnd_line_load_count - 1; i >= 0; --i)
        if (fnd_line_loads[i].start_point == fnd_line_loads[i].end_point)
            delete_line_load_row(i, 1);
    for (int32_t i = fnd_plate_count - 1; fnd_plate_data && i >= 0; --i) {
        const int32_t* c = fnd_plate_data[i].corners;
        if (c[0] == c[1] || c[0] == c[2] || c[0] == c[3])
            delete_fnd_plate(i + 1);
    }
}

int32_t nearest_outline_point(double px, double pz, const double* xs, const double* zs, int32_t n,
                              double tolerance, double* cx, double* cz)
{
    double best = -1.0;
    for (int32_t k = 0; k < n; ++k) {
        // Near a corner the point is the corner's business, not an edge's.
        if (std::hypot(px - xs[k], pz - zs[k]) <= tolerance)
            return 0;
    }
    for (int32_t k = 0; k < n; ++k) {
        const double ax = xs[k], az = zs[k];
        const double bx = xs[(k + 1) % n], bz = zs[(k + 1) % n];
        const double ex = bx - ax, ez = bz - az;
        const double length2 = ex * ex + ez * ez;
        if (length2 <= 0.0)
            continue;
        const double t = ((px - ax) * ex + (pz - az) * ez) / length2;
        if (t <= 0.0 || t >= 1.0)
            continue;
        const double fx = ax + t * ex, fz = az + t * ez;
        const double d = std::hypot(px - fx, pz - fz);
        if (d <= tolerance && (best < 0.0 || d < best)) {
            best = d;
            *cx = fx;
            *cz = fz;
        }
    }
    return best >= 0.0 ? 1 : 0;
}

void merge_coincident_points(int32_t single_point, int32_t point)
{
    merged_point_count = 0;
    if (fnd_point_count < 2)
        return;
    if (single_point == 1)
        merge_one_point(point);
    else
        merge_all_pairs();
    snap_points_to_slabs();
}

void merge_coincident_points()
{
    merge_coincident_points(0, 0);
}
