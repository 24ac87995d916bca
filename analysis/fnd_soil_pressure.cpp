#include "analysis/fnd_soil_pressure.h"

#include "analysis/fnd_plan_outlines.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/fnd_boundary_records.h"
#include "analysis/frame_solution_state.h"
#include "analysis/plate_element_forces.h"
#include "analysis/solution_progress.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"
#include "floor/plan_polygon_predicates.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"
#include "model/member_geometry.h"
#include "settings/global_params.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

fnd_soil_pressure_points fnd_max_soil_prs_points;

namespace {

constexpr double no_ratio_yet = -1.0E+32;
constexpr double on_beam_tolerance = 0.001;

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

// The combination's rows with deflections and node records for every point; null otherwise.
fnd_combination_results* rows_of(int32_t combination)
{
    if (combination < 0 || combination >= static_cast<int32_t>(fnd_results.combinations.size()))
        return nullptr;
    fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(combination)];
    const size_t points = fnd_point_count > 0 ? static_cast<size_t>(fnd_point_count) : 0;
    if (lc.deflections.size() != points || lc.node_stresses.size() != points)
        return nullptr;
    return &lc;
}

const boundary_record* boundary_of(int32_t point)
{
    int32_t position = -1;
    find_joint_boundary(point - 1, &position, 1);
    return position >= 0 ? &fnd_boundary_codes[position] : nullptr;
}

void trimmed(const char* text, size_t width, char* out, size_t size)
{
    const size_t n = std::min(width, size - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
    size_t end = std::strlen(out);
    while (end > 0 && out[end - 1] == ' ')
        out[--end] = 0;
}

void warn_bearing_exceeded(int32_t point)
{
    char combination[fnd_combination_label_size + 1] = "", label[label_size + 1] = "";
    if (fnd_LC_data)
        trimmed(fnd_LC_data[current_combination].label, fnd_combination_label_size, combination,
                sizeof combination);
    trimmed(fnd_points[point - 1].label, label_size, label, sizeof label);
    char text[200];
    std::snprintf(text, sizeof text, "%s: The soil pressure exceeds the allowable bearing at node %s",
                  combination, label);
    add_warning_message(text);
}

// Step 1 and 2: downward deflections, cleared pressures and the compression-only reactions.
void prepare_records(fnd_combination_results& lc)
{
    for (size_t i = 0; i < lc.deflections.size(); ++i) {
        double* values = lc.node_stresses[i].values;
        values[fnd_ns_soil_pressure] = values[fnd_ns_allowable] = values[fnd_ns_soil_reaction] = 0.0;
        double& dy = lc.deflections[i].values[1];
        values[fnd_ns_deflection] = -dy;
        dy = -dy;
    }
    for (const reaction_result& row : lc.reactions) {
        if (row.item == reaction_total_number || !valid_point(row.item))
            continue;
        const boundary_record* b = boundary_of(row.item);
        if (b && b->codes[1] == boundary_compression_spring)
            lc.node_stresses[static_cast<size_t>(row.item - 1)].values[fnd_ns_soil_reaction] =
                row.values[1];
    }
}

// Step 3 for one supported point.
void point_pressure(int32_t point, const boundary_record& b, const fnd_load_combination* combination,
                    node_stress_result& record)
{
    record.counts[fnd_ns_supported] = 1;
    record.counts[fnd_ns_link] = -1;
    if (b.footing >= 0) {
        record.values[fnd_ns_soil_pressure] = record.values[fnd_ns_allowable] = no_soil_pressure;
        return;
    }
    const fnd_point& p = fnd_points[point - 1];
    const int32_t region = find_plan_item_at(plan_item_soil_region, p.z, p.x, plan_filter_all);
    double modulus = global_params.subgrade_modulus, allowable = global_params.allowable_bearing;
    if (region >= 1 && region <= fnd_soil_region_count) {
        modulus = fnd_soil_regions[region - 1].subgrade_modulus;
        allowable = fnd_soil_regions[region - 1].allowable_bearing;
    }
    const double unit = area_load_unit_factor;
    const double pressure =
        modulus * (record.values[fnd_ns_deflection] * length_unit_factor) * density_unit_factor;
    allowable *= unit * (combination ? combination->abif : 1.0);
    if (allowable < pressure && combination && combination->service == 1)
        warn_bearing_exceeded(point);
    record.values[fnd_ns_soil_pressure] = pressure / unit;
    record.values[fnd_ns_allowable] = allowable / unit;
}

// The inverse-distance mean of the corner pressures of the plate that holds the point.
void interpolate_pressure(int32_t point, std::vector<node_stress_result>& records)
{
    if (!valid_point(point) || !fnd_plate_data)
        return;
    const fnd_point& p = fnd_points[point - 1];
    static const int32_t outline[4] = {1, 0, 3, 2};  // B, A, D, C
    const int32_t m = plate_holding_point(point - 1);
    if (m >= 0) {
        int32_t corners[4];
        double zs[4], xs[4];
        for (int32_t c = 0; c < 4; ++c) {
            corners[c] = fnd_plate_data[m].corners[outline[c]];
            zs[c] = fnd_points[corners[c] - 1].z;
            xs[c] = fnd_points[corners[c] - 1].x;
        }
        double sum = 0.0, weight = 0.0;
        for (int32_t c = 0; c < 4; ++c) {
            const double value = records[static_cast<size_t>(corners[c] - 1)].values[fnd_ns_soil_pressure];
            const double d = std::hypot(zs[c] - p.z, xs[c] - p.x);
            if (d <= 0.0) {
                sum = value;
                weight = 1.0;
                break;
            }
            sum += value / d;
            weight += 1.0 / d;
        }
        records[static_cast<size_t>(point - 1)].values[fnd_ns_soil_pressure] = sum / weight;
    }
}

void interpolate_load_points(std::vector<node_stress_result>& records)
{
    for (int32_t i = 0; i < fnd_pedestal_count; ++i)
        interpolate_pressure(fnd_pedestals[i].point, records);
    for (int32_t i = 0; i < fnd_point_load_count; ++i)
        interpolate_pressure(fnd_point_loads[i].point, records);
    for (int32_t i = 0; i < fnd_line_load_count; ++i) {
        interpolate_pressure(fnd_line_loads[i].start_point, records);
        interpolate_pressure(fnd_line_loads[i].end_point, records);
    }
    for (int32_t i = 0; i < fnd_area_load_count; ++i)
        for (int32_t k = 0; k < fnd_area_loads[i].point_count && k < fnd_polygon_size; ++k)
            interpolate_pressure(fnd_area_loads[i].points[k], records);
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        for (int32_t k = 0; k < fnd_soil_regions[i].point_count && k < fnd_polygon_size; ++k)
            interpolate_pressure(fnd_soil_regions[i].points[k], records);
}

void start_progress(size_t rows)
{
    begin_solution_step("Calculate Soil Pressure...", static_cast<int>(rows / 10));
}

bool combination_counts(int32_t c)
{
    return fnd_LC_data && fnd_LC_data[c].solve && fnd_LC_data[c].service == 1;
}

// The governing point of one combination among the points `member` accepts; 0 when none.
template <typename Accept>
int32_t governing_point(int32_t combination, Accept member)
{
    const fnd_combination_results* lc = rows_of(combination);
    if (!lc)
        return 0;
    double largest = no_ratio_yet, ratio = 0.0;
    int32_t entry = 0;
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        if (!member(fnd_points[i]))
            continue;
        const double* v = lc->node_stresses[static_cast<size_t>(i)].values;
        const double pressure = v[fnd_ns_soil_pressure], allowable = v[fnd_ns_allowable];
        if (pressure != no_soil_pressure && pressure >= 0.0 && allowable != 0.0)
            ratio = pressure / allowable;
        if (ratio > largest) {
            largest = ratio;
            entry = i;
        }
    }
    return entry;
}

double distance_to_segment(double z, double x, const fnd_point& a, const fnd_point& b)
{
    const double dz = b.z - a.z, dx = b.x - a.x;
    const double len2 = dz * dz + dx * dx;
    double t = len2 > 0.0 ? ((z - a.z) * dz + (x - a.x) * dx) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(z - (a.z + t * dz), x - (a.x + t * dx));
}

void slab_entries(int32_t slab, std::vector<int32_t>& entries)
{
    int32_t count = 0;
    polygon_record* outline = calc_soil(plan_item_slab, &count, slab, plan_filter_row);
    if (!outline)
        return;
    const int32_t flags = polygon_turn_flags(outline);
    concave_scan* scan = flags == 3 ? prep_concave3(outline) : nullptr;
    auto inside = [&](const fnd_point& p) {
        return point_in_polygon(p.z, p.x, outline, flags, scan, nullptr) != 0;
    };
    for (int32_t c = 0; c < static_cast<int32_t>(entries.size()); ++c)
        if (combination_counts(c))
            entries[static_cast<size_t>(c)] = governing_point(c, inside);
    free_concave_scan(scan);
    free_polygon_list(outline);
}

void beam_entries(int32_t beam, std::vector<int32_t>& entries)
{
    const int32_t s = fnd_beams[beam].start_point, e = fnd_beams[beam].end_point;
    if (!valid_point(s) || !valid_point(e))
        return;
    const fnd_point& a = fnd_points[s - 1];
    const fnd_point& b = fnd_points[e - 1];
    auto on_beam = [&](const fnd_point& p) {
        return distance_to_segment(p.z, p.x, a, b) <= on_beam_tolerance;
    };
    for (int32_t c = 0; c < static_cast<int32_t>(entries.size()); ++c)
        if (combination_counts(c))
            entries[static_cast<size_t>(c)] = governing_point(c, on_beam);
}

}  // namespace

void calc_soil_pressure()
{
    // Every point is looked up in the same slab and soil-region outlines.
    plan_item_lookup_scope outlines;
    fnd_combination_results* lc = rows_of(current_combination);
    if (!lc)
        return;
    prepare_records(*lc);
    const fnd_load_combination* combination =
        fnd_LC_data && current_combination < combination_rows_allocated ? &fnd_LC_data[current_combination]
                                                                      : nullptr;
    start_progress(lc->reactions.size());
    for (size_t r = 0; r < lc->reactions.size(); ++r) {
        const reaction_result& row = lc->reactions[r];
        if (row.item == reaction_total_number)
            continue;
        if (r % 10 == 0) {
            progress().step();
            if (progress().cancelled())
                return;
        }
        const boundary_record* b = valid_point(row.item) ? boundary_of(row.item) : nullptr;
        if (b)
            point_pressure(row.item, *b, combination, lc->node_stresses[static_cast<size_t>(row.item - 1)]);
    }
    interpolate_load_points(lc->node_stresses);
}

void cal_max_soil_prs_point_offset()
{
    const size_t combinations = fnd_LC_count > 0 ? static_cast<size_t>(fnd_LC_count) : 0;
    auto rebuild = [combinations](std::vector<std::vector<int32_t>>& arrays, int32_t count) {
        arrays.assign(count > 0 ? static_cast<size_t>(count) : 0, std::vector<int32_t>(combinations, 0));
    };
    rebuild(fnd_max_soil_prs_points.slabs, fnd_slab_count);
    rebuild(fnd_max_soil_prs_points.beams, fnd_beam_count);
    for (int32_t s = 0; s < fnd_slab_count; ++s)
        slab_entries(s, fnd_max_soil_prs_points.slabs[static_cast<size_t>(s)]);
    for (int32_t b = 0; b < fnd_beam_count; ++b)
        beam_entries(b, fnd_max_soil_prs_points.beams[static_cast<size_t>(b)]);
}
