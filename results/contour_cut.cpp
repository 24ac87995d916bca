#include "results/contour_cut.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "analysis/frame_result_tables.h"
#include "analysis/plate_element_forces.h"
#include "files/fnd_results_file_store.h"
#include "results/cut_geometry.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr int32_t soil_pressure_component = 16;
constexpr double barycentric_margin = 0.05;

double distance(const double a[3], const double b[3])
{
    return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// Factor that turns a stored value of `component` into kips and inches.
double internal_factor(int32_t component)
{
    const double length = unit_factor_or_one(factor_slot_lengths);
    if (component <= 1 || (component >= 5 && component <= 7))
        return unit_factor_or_one(factor_slot_forces) / length;
    if (component <= 4)
        return unit_factor_or_one(factor_slot_moments) / length;
    if (component <= 15)
        return unit_factor_or_one(factor_slot_stresses);
    if (component == 16)
        return unit_factor_or_one(factor_slot_area_loads);
    if (component == 17)
        return unit_factor_or_one(factor_slot_forces);
    // The mesh keeps its point deflections in the length unit.
    return length;
}

// Barycentric coordinates of (x, y) in the triangle (p0, p1, p2); false for a degenerate one.
bool barycentric(const double p0[2], const double p1[2], const double p2[2], double x, double y, double l[3])
{
    const double det = (p1[1] - p2[1]) * (p0[0] - p2[0]) + (p2[0] - p1[0]) * (p0[1] - p2[1]);
    if (det == 0.0)
        return false;
    l[0] = ((p1[1] - p2[1]) * (x - p2[0]) + (p2[0] - p1[0]) * (y - p2[1])) / det;
    l[1] = ((p2[1] - p0[1]) * (x - p2[0]) + (p0[0] - p2[0]) * (y - p2[1])) / det;
    l[2] = 1.0 - l[0] - l[1];
    return true;
}

struct cut_frame {
    double v[3];        // view direction
    cut_plane plane;    // the cut plane: picked line and view direction
};

bool element_crosses(const contour_cut_element& e, const cut_plane& plane)
{
    for (int32_t k = 0; k < e.corner_count; ++k)
        if (vec3_compute(e.corners[k], e.corners[(k + 1) % e.corner_count], plane) != -1.0)
            return true;
    return false;
}

// The values of one element: per corner (and the centre last) [component][slot].
struct element_values {
    int32_t corners;
    int32_t slots;
    std::vector<double> data;  // (corners + 1) x 19 x slots
    double* at(int32_t corner, int32_t component)
    {
        return data.data() + (static_cast<size_t>(corner) * contour_component_count + component) * slots;
    }
};

void gather_values(const contour_cut_setup& s, const contour_cut& cut, int32_t index,
                   const contour_cut_element& e, const contour_corner_values& values, element_values& out)
{
    out.corners = e.corner_count;
    out.slots = cut.slot_count;
    out.data.assign(static_cast<size_t>(e.corner_count + 1) * contour_component_count * cut.slot_count, 0.0);
    double row[contour_component_count];
    for (int32_t k = 0; k < e.corner_count; ++k)
        for (int32_t c = 0; c < cut.combination_count; ++c) {
            const int32_t slot = cut.combination_slots[c];
            if (slot < 0)
                continue;
            std::memset(row, 0, sizeof row);
            values(index, k, c, row);
            for (int32_t q = 0; q < contour_component_count; ++q)
                out.at(k, q)[slot] = row[q];
        }
    // A quadrilateral's centre is the mean of its corners; a triangle's third corner stands in for it.
    const int32_t centre = e.corner_count;
    for (int32_t q = 0; q < contour_component_count; ++q)
        for (int32_t slot = 0; slot < cut.slot_count; ++slot) {
            double value;
            if (e.corner_count == 4) {
                value = 0.0;
                for (int32_t k = 0; k < 4; ++k)
                    value += out.at(k, q)[slot];
                value /= 4.0;
                if (s.no_negative_soil && q == soil_pressure_component && value < 0.0)
                    value = 0.0;
            } else {
                value = out.at(2, q)[slot];
            }
            out.at(centre, q)[slot] = value;
        }
}

void sample_element(const contour_cut_setup& s, const cut_frame& f, contour_cut& cut, const contour_cut_element& e,
                    element_values& ev)
{
    double centre[3] = {0.0, 0.0, 0.0};
    for (int32_t k = 0; k < e.corner_count; ++k)
        for (int32_t i = 0; i < 3; ++i)
            centre[i] += e.corners[k][i] / e.corner_count;
    // Ordinate: the cut-plane normal brought into the element's plane.
    const double n[3] = {f.plane.a, f.plane.b, f.plane.c};
    double t[3], w[3];
    vec3_cross(n, e.ez, t);
    vec3_cross(e.ez, t, w);
    vec3_normalize(w);
    double local[5][2] = {};
    for (int32_t k = 0; k < e.corner_count; ++k) {
        const double d[3] = {e.corners[k][0] - centre[0], e.corners[k][1] - centre[1], e.corners[k][2] - centre[2]};
        local[k][0] = vec3_dot(d, e.ex);
        local[k][1] = vec3_dot(d, e.ey);
    }
    double centre_local[2] = {0.0, 0.0};
    if (e.corner_count == 3)
        centre_local[0] = local[2][0], centre_local[1] = local[2][1];
    const double lx[4] = {local[0][0], local[1][0], local[2][0], local[3][0]};
    const double ly[4] = {local[0][1], local[1][1], local[2][1], local[3][1]};

    // Along the view direction the element's plane must be reachable; seen edge-on it takes nothing.
    const double along = -10.0 * vec3_dot(e.ez, f.v);
    if (std::fabs(along) < 1e-12)
        return;
    const double plane_offset = vec3_dot(e.ez, e.corners[0]);
    const int32_t triangles = e.corner_count == 4 ? 4 : 1;
    for (int32_t i = 0; i < cut.station_count; ++i) {
        cut_station& st = cut.stations[i];
        const double r = (plane_offset - vec3_dot(e.ez, st.point)) / along;
        const double q[3] = {st.point[0] - 10.0 * f.v[0] * r, st.point[1] - 10.0 * f.v[1] * r,
                             st.point[2] - 10.0 * f.v[2] * r};
        const double dq[3] = {q[0] - centre[0], q[1] - centre[1], q[2] - centre[2]};
        const double qx = vec3_dot(dq, e.ex), qy = vec3_dot(dq, e.ey);
        if (!point_in_polygon_tol(e.corner_count, lx, ly, qx, qy, s.merge_tolerance))
            continue;
        const double depth = distance(q, st.point);
        if (st.plate != -1 && !(depth < st.depth))
            continue;
        st.plate = e.plate;
        st.wall_panel = e.wall_panel;
        for (int32_t k = 0; k < 3; ++k)
            st.point[k] = st.diagram_point[k] = q[k];
        st.depth = depth;
        bool placed = false;
        for (int32_t tri = 0; tri < triangles && !placed; ++tri) {
            const int32_t c1 = triangles == 4 ? tri : 0, c2 = triangles == 4 ? (tri + 1) % 4 : 1;
            const int32_t c3 = triangles == 4 ? e.corner_count : 3;  // the centre
            const double* p3 = triangles == 4 ? centre_local : local[2];
            double l[3];
            if (!barycentric(local[c1], local[c2], p3, qx, qy, l))
                continue;
            bool inside = true;
            for (double x : l)
                inside = inside && x >= -barycentric_margin && x <= 1.0 + barycentric_margin;
            if (!inside)
                continue;
            for (double& x : l)
                x = x < 0.0 ? 0.0 : x;
            const double sum = l[0] + l[1] + l[2];
            if (sum <= 0.0)
                continue;
            for (double& x : l)
                x /= sum;
            for (int32_t comp = 0; comp < contour_component_count; ++comp) {
                const double* v1 = ev.at(c1, comp);
                const double* v2 = ev.at(c2, comp);
                const double* v3 = ev.at(triangles == 4 ? c3 : 2, comp);
                double* dst = st.values + static_cast<int64_t>(comp) * cut.slot_count;
                for (int32_t slot = 0; slot < cut.slot_count; ++slot) {
                    double value = l[0] * v1[slot] + l[1] * v2[slot] + l[2] * v3[slot];
                    if (s.no_negative_soil && comp == soil_pressure_component && value < 0.0)
                        value = 0.0;
                    dst[slot] = value;
                }
            }
            for (int32_t k = 0; k < 3; ++k)
                st.ordinate[k] = w[k];
            placed = true;
        }
        if (!placed) {
            st.plate = -1;
            st.wall_panel = -1;
        }
    }
}

// Drops the stations beyond the first and last on an element, and puts a run without element
// between two stations with elements on the straight line between them.
void trim_and_bridge(contour_cut& cut)
{
    int32_t first = -1, last = -1;
    for (int32_t i = 0; i < cut.station_count; ++i)
        if (cut.stations[i].plate != -1) {
            if (first < 0)
                first = i;
            last = i;
        }
    if (first != last) {
        for (int32_t i = first; i <= last; ++i)
            cut.stations[i - first] = cut.stations[i];
        cut.station_count = last - first + 1;
    }
    int32_t previous = -1;
    for (int32_t i = 0; i < cut.station_count; ++i) {
        if (cut.stations[i].plate == -1)
            continue;
        if (previous >= 0 && i - previous > 1) {
            const double* a = cut.stations[previous].point;
            const double* b = cut.stations[i].point;
            for (int32_t j = previous + 1; j < i; ++j) {
                const double f = static_cast<double>(j - previous) / (i - previous);
                for (int32_t k = 0; k < 3; ++k)
                    cut.stations[j].point[k] = cut.stations[j].diagram_point[k] = a[k] + (b[k] - a[k]) * f;
            }
        }
        previous = i;
    }
}

}  // namespace

int32_t contour_station_count(double length)
{
    return static_cast<int32_t>(std::floor(length / contour_station_spacing)) + 1;
}

contour_cut* build_contour_cut(const contour_cut_setup& s, const std::vector<contour_cut_element>& elements,
                               const contour_corner_values& values)
{
    auto* cut = static_cast<contour_cut*>(std::calloc(1, sizeof(contour_cut)));
    if (!cut)
        return nullptr;
    cut->component = s.component;
    cut->load_combination = s.load_combination;
    cut->combination_count = static_cast<int32_t>(s.solved.size());
    cut->combination_slots = static_cast<int32_t*>(std::calloc(s.solved.size() + 1, sizeof(int32_t)));
    if (!cut->combination_slots)
        return free_view_object(cut);
    for (int32_t c = 0; c < cut->combination_count; ++c)
        cut->combination_slots[c] = s.solved[static_cast<size_t>(c)] ? cut->slot_count++ : -1;

    const double length = distance(s.a, s.b);
    if (!std::isfinite(length) || length / contour_station_spacing > 1e8)
        return free_view_object(cut);
    const int32_t n = contour_station_count(length);
    const int64_t per_station = static_cast<int64_t>(contour_component_count) * cut->slot_count;
    cut->stations = static_cast<cut_station*>(std::calloc(static_cast<size_t>(n), sizeof(cut_station)));
    if (per_station > 0)
        cut->value_block = static_cast<double*>(std::calloc(static_cast<size_t>(n) * per_station, sizeof(double)));
    if (!cut->stations || (per_station > 0 && !cut->value_block))
        return free_view_object(cut);
    cut->station_count = n;
    for (int32_t i = 0; i < n; ++i) {
        cut_station& st = cut->stations[i];
        st.plate = st.wall_panel = -1;
        st.values = cut->value_block ? cut->value_block + i * per_station : nullptr;
        // A single station (picks under 3 inches apart) stands at the first pick.
        const double f = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        for (int32_t k = 0; k < 3; ++k)
            st.point[k] = st.diagram_point[k] = s.a[k] + (s.b[k] - s.a[k]) * f;
    }

    cut_frame f{};
    const double ab[3] = {s.b[0] - s.a[0], s.b[1] - s.a[1], s.b[2] - s.a[2]};
    const double ac[3] = {s.c[0] - s.a[0], s.c[1] - s.a[1], s.c[2] - s.a[2]};
    vec3_cross(ab, ac, f.v);
    vec3_normalize(f.v);
    double normal[3];
    vec3_cross(f.v, ab, normal);
    vec3_normalize(normal);
    f.plane = {normal[0], normal[1], normal[2], -vec3_dot(normal, s.a)};

    element_values ev;
    for (size_t i = 0; i < elements.size(); ++i) {
        const contour_cut_element& e = elements[i];
        if (e.corner_count < 3 || e.corner_count > 4 || !element_crosses(e, f.plane))
            continue;
        gather_values(s, *cut, static_cast<int32_t>(i), e, values, ev);
        sample_element(s, f, *cut, e, ev);
    }
    trim_and_bridge(*cut);
    return cut;
}

void fnd_contour_point_values(int32_t point, int32_t combination, double out[contour_component_count])
{
    for (int32_t q = 0; q < contour_component_count; ++q)
        out[q] = 0.0;
    if (combination < 0 || static_cast<size_t>(combination) >= fnd_results.combinations.size())
        return;
    const auto& rows = fnd_results.combinations[static_cast<size_t>(combination)].node_stresses;
    if (point < 1 || static_cast<size_t>(point) > rows.size())
        return;
    const double* v = rows[static_cast<size_t>(point - 1)].values;
    // Components 0-4: the two node shears, then the three node moments.
    const int32_t source[5] = {fnd_ns_shear_z, fnd_ns_shear_x, fnd_ns_mzz, fnd_ns_mxx, fnd_ns_mxz};
    for (int32_t q = 0; q < 5; ++q)
        out[q] = v[source[q]] * internal_factor(q);
    out[16] = v[fnd_ns_soil_pressure] * internal_factor(16);
    out[17] = v[fnd_ns_soil_reaction] * internal_factor(17);
    out[18] = v[fnd_ns_deflection] * internal_factor(18);
}

void frame_contour_joint_values(int32_t plate, int32_t joint, int32_t combination,
                                double out[contour_component_count])
{
    for (int32_t q = 0; q < contour_component_count; ++q)
        out[q] = 0.0;
    const frame_combination_tables* t = frame_results_of(combination);
    if (!t || joint < 1)
        return;
    // Frame node-stress values: Fx Fy Fxy Mx My Mxy Qx Qy, then the top and bottom stresses.
    const int32_t source[16] = {6, 7, 3, 4, 5, 0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15};
    const bool have_row = static_cast<size_t>(joint - 1) < t->node_stresses.size();
    for (int32_t q = 0; q < 16; ++q) {
        double value = 0.0;
        if (const corner_correction* c = find_corner_correction(t->stress_corrections, plate, joint - 1, q))
            value = c->value;
        else if (have_row)
            value = t->node_stresses[static_cast<size_t>(joint - 1)].values[source[q]];
        out[q] = value * internal_factor(q);
    }
}

namespace {

const char* const fnd_component_names[5] = {"Qz", "Qx", "Mz", "Mx", "Mxz"};
const char* const component_names[contour_component_count] = {
    "Qx",           "Qy",           "Mx",               "My",           "Mxy",          "Fx",
    "Fy",           "Fxy",          "Sigma1 Top",       "Sigma2 Top",   "Tau Top",      "Von Mises Top",
    "Sigma1 Bottom", "Sigma2 Bottom", "Tau Bottom",     "Von Mises Bottom", "Soil Pressure", "Spring Forces",
    "Displacement"};

void copy_text(char* out, size_t size, const char* text)
{
    std::snprintf(out, size, "%s", text);
}

// Unit texts, display factor and integral divisor of a component.
void set_component_units(contour_cut& cut, int32_t component, double* divisor)
{
    const double length = unit_factor_or_one(factor_slot_lengths);
    const char* length_label = units_labels[label_slot_lengths];
    const char* label;
    double factor;
    bool per_length;  // a per-length value integrates to its own unit
    if (component <= 1 || (component >= 5 && component <= 7))
        label = units_labels[label_slot_forces], factor = unit_factor_or_one(factor_slot_forces), per_length = true;
    else if (component <= 4)
        label = units_labels[label_slot_moments], factor = unit_factor_or_one(factor_slot_moments), per_length = true;
    else if (component <= 15)
        label = units_labels[label_slot_stresses], factor = unit_factor_or_one(factor_slot_stresses), per_length = false;
    else if (component == 16)
        label = units_labels[label_slot_area_loads], factor = unit_factor_or_one(factor_slot_area_loads),
        per_length = false;
    else if (component == 17)
        label = units_labels[label_slot_forces], factor = unit_factor_or_one(factor_slot_forces), per_length = false;
    else
        label = dimension_unit_label, factor = unit_factor_or_one(factor_slot_dimensions), per_length = false;
    copy_text(cut.length_unit, sizeof cut.length_unit, length_label);
    if (per_length) {
        std::snprintf(cut.value_unit, sizeof cut.value_unit, "%s/%s", label, length_label);
        copy_text(cut.integral_unit, sizeof cut.integral_unit, label);
        cut.display_factor = factor / length;
        *divisor = factor;
    } else {
        copy_text(cut.value_unit, sizeof cut.value_unit, label);
        std::snprintf(cut.integral_unit, sizeof cut.integral_unit, "%s-%s", label, length_label);
        cut.display_factor = factor;
        *divisor = factor * length;
    }
}

}  // namespace

contour_cut_diagram lay_out_contour_cut(contour_cut& cut, int32_t component, int32_t combination,
                                        const std::vector<char>& drawn, bool foundation_names)
{
    contour_cut_diagram out{0, -1, -1, 0.0, 0.0, 1.0};
    if (component < 0 || component >= contour_component_count)
        return out;
    auto is_drawn = [&](int32_t i) { return static_cast<size_t>(i) < drawn.size() && drawn[static_cast<size_t>(i)]; };
    auto value = [&](int32_t i) { return cut_station_value(cut, i, component, combination); };
    double low = 0.0, high = 0.0;
    for (int32_t i = 0; i < cut.station_count; ++i) {
        if (!is_drawn(i))
            continue;
        const double v = value(i);
        if (out.drawn_count++ == 0 || v < low)
            low = v, out.min_station = i;
        if (out.drawn_count == 1 || v > high)
            high = v, out.max_station = i;
    }
    if (out.drawn_count == 0)
        return out;

    cut.component = component;
    const char* name = foundation_names && component < 5 ? fnd_component_names[component] : component_names[component];
    copy_text(cut.component_name, sizeof cut.component_name, name);
    double divisor = 1.0;
    set_component_units(cut, component, &divisor);
    out.min_value = low / cut.display_factor;
    out.max_value = high / cut.display_factor;
    const double largest = std::max(std::fabs(out.min_value), std::fabs(out.max_value));
    out.scale = largest <= 1e-8 ? 1.0 : 48.0 / (largest * cut.display_factor);
    copy_text(cut.chart_title, sizeof cut.chart_title, "Contour Cut Distribution");
    copy_text(cut.vertical_title, sizeof cut.vertical_title, "Variation of the Component Along the Cut Line");
    copy_text(cut.horizontal_title, sizeof cut.horizontal_title, "Relative Location Along the Cut");
    copy_text(cut.chart_component, sizeof cut.chart_component, cut.component_name);

    for (int32_t i = 0; i < cut.station_count; ++i) {
        if (!is_drawn(i))
            continue;
        cut_station& st = cut.stations[i];
        for (int32_t k = 0; k < 3; ++k)
            st.diagram_point[k] = st.point[k] + value(i) * out.scale * st.ordinate[k];
    }
    double total = 0.0, positive = 0.0, negative = 0.0;
    for (int32_t i = 0; i + 1 < cut.station_count; ++i) {
        if (!is_drawn(i) || !is_drawn(i + 1))
            continue;
        const double c = (value(i) + value(i + 1)) / 2.0 * distance(cut.stations[i].point, cut.stations[i + 1].point);
        total += c;
        (c > 0.0 ? positive : negative) += c;
    }
    cut.total_integral = total / divisor;
    cut.positive_integral = positive / divisor;
    cut.negative_integral = negative / divisor;
    return out;
}
