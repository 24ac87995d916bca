#include "view/contour_ranges.h"

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "design/design_all_footings.h"
#include "design/footing_solution.h"
#include "files/fnd_results_file.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/fnd_definitions.h"
#include "model/point_finders.h"
#include "view/deflected_plates.h"
#include "view/plate_contours.h"
#include "view/results_choice.h"
#include "view/view_colours.h"
#include "view/view_record.h"

double plate_band_values[11];
double solid_band_values[11];
double plate_band_step = 0.0;
double solid_band_step = 0.0;

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_3d = 2;
constexpr int32_t variant_fnd = 3;
constexpr double zero_tolerance = 1e-8;
constexpr double open_top = 999.99;
constexpr double open_bottom = -999.99;
constexpr COLORREF navy = 0x800000;

double truncated(double value)
{
    integer_part_by_digits(&value);
    return value;
}

// e = log10(x) - offset, one more when positive, truncated toward zero.
double decade(double x, double offset)
{
    double e = std::log10(x) - offset;
    if (e > 0)
        e += 1;
    return truncated(e);
}

struct value_range {
    bool started = false;
    double max = 1.0, min = -1.0;
    void take(double v)
    {
        if (!started) {
            started = true, max = min = v;
            return;
        }
        max = v > max ? v : max;
        min = v < min ? v : min;
    }
};

// Top and bottom from the scan or the user range, then the boundaries and the levels.
double set_bands(const value_range& r, int32_t user, double user_max, double user_min, bool pinned, double out[11],
                 double levels[contour_level_count])
{
    double top = r.max, bottom = r.min;
    bool above = false, below = false;
    if (user == 1) {
        top = user_max, bottom = user_min;
        if (top == bottom)
            top = 1.0, bottom = -1.0;
        else if (top < bottom)
            std::swap(top, bottom);
        above = r.max > top;
        below = r.min < bottom;
        pinned = false;
    } else if (pinned) {
        bottom = 0.0;
    }
    const double step = contour_band_boundaries(top, bottom, above, below, pinned, out);
    for (int32_t k = 0; k < contour_level_count; ++k)
        levels[k] = out[k + 1];
    if (pinned)
        plate_band_colours[10] = 0xFFFFFF;
    return step;
}

constexpr int32_t soil_pressure = 16;

double point_pressure(int32_t combination, int32_t point, bool* found)
{
    double value = 0.0;
    *found = plate_corner_value(combination, 0, point, soil_pressure, &value);
    return value;
}

// Soil pressure also runs along the foundation beams (their points after the start point) and
// under the footings (largest and smallest corner pressure of the combination).
void take_beam_and_footing_pressures(value_range& r, int32_t combination)
{
    bool found = false;
    if (fnd_plate_count <= 0) {
        // The start value: the first beam's start point, else the first footing's point.
        double start = 0.0;
        if (fnd_beam_count > 0)
            start = point_pressure(combination, fnd_beams[0].start_point, &found);
        else if (fnd_footing_solution_count > 0 && fnd_footing_solutions[0])
            start = point_pressure(combination, fnd_footing_solutions[0]->support_index + 1, &found);
        if (found)
            r.take(start);
    }
    std::vector<int32_t> list(static_cast<size_t>(fnd_point_count > 0 ? fnd_point_count : 0) + 2);
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        int32_t listed = 0;
        find_points_on_segment(variant_fnd, fnd_beams[b].start_point, fnd_beams[b].end_point, fnd_point_count,
                               list.data(), static_cast<int32_t>(list.size()), &listed, 0);
        for (int32_t k = 1; k < listed; ++k) {
            const double value = point_pressure(combination, list[static_cast<size_t>(k)], &found);
            if (found)
                r.take(value);
        }
    }
    // The combination's slot among the combinations that have results.
    if (!fnd_LC_data || combination < 0 || combination >= fnd_LC_count || !fnd_LC_data[combination].solved)
        return;
    int32_t slot = 0;
    for (int32_t c = 0; c < combination; ++c)
        slot += fnd_LC_data[c].solved ? 1 : 0;
    if (slot >= footing_combination_capacity)
        return;
    for (int32_t k = 0; k < fnd_footing_solution_count; ++k)
        if (const footing_solution* f = fnd_footing_solutions[k]) {
            r.take(f->max_bearing[slot]);
            r.take(f->bearing_2[slot]);
        }
}

}  // namespace

double contour_band_boundaries(double top, double bottom, bool above, bool below, bool pinned, double out[11])
{
    if ((top - bottom) * (top - bottom) < zero_tolerance)
        top += 1.0, bottom -= 1.0;
    const int32_t n = (pinned ? 9 : 10) - (above ? 1 : 0) - (below ? 1 : 0);
    const double raw = std::fabs(top - bottom) / n;
    const double e = decade(raw, 1.999999);
    const double step = (truncated(raw / std::pow(10.0, e)) + 1) * std::pow(10.0, e);
    double first;
    if (pinned) {
        first = step * n;
    } else {
        const double mid = (step * n - (top - bottom)) * 0.5 + top;
        const double f = mid == 0.0 ? 0.0 : decade(std::fabs(mid), 2.999999);
        first = (truncated(mid / std::pow(10.0, f)) + 1) * std::pow(10.0, f);
    }
    int32_t k = 0, last = 10;
    if (above)
        out[k++] = open_top;
    if (below)
        out[last--] = open_bottom;
    for (int32_t i = 0; k <= last; ++k, ++i)
        out[k] = first - i * step;
    if (pinned) {
        out[9] = 0.001;
        out[10] = 0.0;
    }
    return step;
}

void plate_contour_range()
{
    if (!current_view || product_variant == variant_floor)
        return;
    plate_band_colours[10] = navy;
    view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    const bool foundation = product_variant == variant_fnd;
    const bool results = foundation ? fnd_results_available != 0 : frame_solution_done && !envelope_solution_done;
    if (results && !results_shown_for_view())
        return;
    if (!((o.plate_draw == 1 && o.plate_contours == 1) || (o.plate_draw == 2 && o.plate_color_basis == 3)))
        return;
    const plate_record* plates = foundation ? fnd_plate_data : plate_data;
    const int32_t count = foundation ? fnd_plate_count : plate_count;
    const bool soil = foundation && o.contour_value == soil_pressure;
    const bool other_items = soil && (fnd_beam_count > 0 || fnd_footing_solution_count > 0);
    if (!results || ((!plates || count <= 0) && !other_items))
        return;
    value_range r;
    for (int32_t p = 0; plates && p < count; ++p) {
        const int32_t* c = plates[p].corners;
        const int32_t distinct = c[3] == 0 || c[3] == c[0] || c[3] == c[2] ? 3 : 4;
        for (int32_t k = 0; k < distinct; ++k) {
            double value;
            if (plate_corner_value(v.results_combination, p, c[k], o.contour_value, &value))
                r.take(value);
        }
    }
    if (soil)
        take_beam_and_footing_pressures(r, v.results_combination);
    // The frame programs' corner corrections of the quantity count too.
    if (const frame_combination_tables* t = foundation ? nullptr : frame_results_of(v.results_combination))
        for (const corner_correction& c : t->stress_corrections)
            if (c.component == o.contour_value)
                r.take(c.value);
    const bool pinned = foundation && (o.contour_value == 16 || o.contour_value == 17);
    plate_band_step = set_bands(r, o.contour_user_range, v.contour_max, v.contour_min, pinned, plate_band_values,
                                contour_level_bounds);
}

void solid_contour_range()
{
    if (!current_view || product_variant != variant_3d)
        return;
    view_record& v = *current_view;
    const display_options_block& o = v.display_options;
    const bool results = frame_solution_done && !envelope_solution_done;
    if (results && !results_shown_for_view())
        return;
    if (!((o.solid_draw == 1 && o.solid_contours == 1) || (o.solid_draw == 2 && o.solid_color_basis == 2)))
        return;
    const frame_combination_tables* t = frame_results_of(v.results_combination);
    if (!results || !t || solid_count <= 0)
        return;
    value_range r;
    if (o.solid_value >= 0 && o.solid_value < 10)
        for (const solid_node_stress& s : t->solid_stresses)
            r.take(s.values[o.solid_value]);
    solid_band_step = set_bands(r, o.solid_user_range, v.solid_contour_max, v.solid_contour_min, false,
                                solid_band_values, solid_contour_level_bounds);
}
