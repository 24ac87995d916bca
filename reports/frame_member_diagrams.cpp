// The frame member page after its header: the station diagrams of the shown combination (the
// envelopes for a concrete member), the member's smallest length-to-deflection ratio, and the
// hand-over to the code-check block of its material.
#include "reports/frame_member_page.h"

#include "analysis/frame_station_results.h"
#include "analysis/member_deflection_ratios.h"
#include "app/drawing_resources.h"
#include "core/product_variant.h"
#include "design/conc_design_records.h"
#include "model/frame_tables.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"
#include "reports/member_diagrams.h"
#include "reports/unity_text.h"
#include "results/member_station_rows.h"
#include "units/unit_choices.h"
#include "view/drawing_primitives.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double half_height = 89.0;
constexpr double scale_share = 0.7;
constexpr COLORREF axial_colour = RGB(0, 0, 255);
constexpr COLORREF shear_colour = RGB(255, 255, 0);
constexpr COLORREF moment_colour = RGB(0, 255, 0);
constexpr COLORREF deflection_colour = RGB(0, 128, 128);
constexpr COLORREF stress_colour = RGB(255, 0, 255);

int32_t station_count()
{
    return std::clamp(member_result_stations, 1, station_row_length);
}

double group_scale(int32_t n, const double* a, const double* b, const double* c, const double* a_min = nullptr,
                   const double* b_min = nullptr, const double* c_min = nullptr)
{
    double scale = 1.0;
    detail_diagram_row(n, station_count(), a, b, c, a_min, b_min, c_min, half_height, &scale);
    return scale * scale_share;
}

// A single angle bending about its principal axes: compression-flange and torsional unbraced
// lengths both entered.
bool principal_axis_angle(const frame_member_state& s)
{
    if (s.shape_type != 7 && s.shape_type != 457)
        return false;
    if (!aisc_parms)
        return false;
    const aisc_parms_record& p = aisc_parms[s.member];
    const double lcomp_top = p.values_before_k[2], lcomp_bot = p.values_before_k[3], l_torque = p.values_before_k[4];
    return (lcomp_top != 0.0 || lcomp_bot != 0.0) && l_torque != 0.0;
}

struct box {
    int32_t column;  // 0, 1, 2
    int32_t row;     // 0 .. 3
    const double* values;
    const double* min_values;
    const char* label;
    int32_t unit_slot;
    COLORREF colour;
    double scale;
    int32_t filled;
};

void draw_boxes(detail_page& page, const frame_member_state& s, const box* boxes, size_t count,
                const diagram_capacity* capacity)
{
    for (size_t i = 0; i < count; ++i) {
        const box& b = boxes[i];
        draw_member_diagram(page.hdc, s.column_x[b.column], s.row_y[b.row], b.values, b.min_values, station_count(),
                            b.label, page_unit_label(b.unit_slot), b.colour, b.scale, half_height, b.filled,
                            s.clear_length, 0, capacity);
    }
}

void steel_diagrams(detail_page& page, const detail_request& request, frame_member_state& s)
{
    const auto& r = request.station_rows;
    const double forces = group_scale(3, r[row_axial], r[row_shear_y], r[row_shear_z]);
    const double moments = group_scale(3, r[row_torsion], r[row_moment_y], r[row_moment_z]);
    const double deflections = group_scale(2, r[row_deflection_y], r[row_deflection_z], nullptr);
    const double stresses = group_scale(3, r[row_fa], r[row_fc], r[row_ft]);
    const int32_t f = label_slot_forces, m = label_slot_moments, d = label_slot_deflections, st = label_slot_stresses;
    if (s.two_d) {
        const box boxes[] = {
            {1, 0, r[row_axial], nullptr, "A", f, axial_colour, forces, 1},
            {0, 1, r[row_fa], nullptr, "fa", st, stress_colour, stresses, 1},
            {1, 1, r[row_shear_y], nullptr, "V", f, shear_colour, forces, 1},
            {0, 2, r[row_fc], nullptr, "fc", st, stress_colour, stresses, 1},
            {1, 2, r[row_moment_z], nullptr, "M", m, moment_colour, moments, 1},
            {0, 3, r[row_ft], nullptr, "ft", st, stress_colour, stresses, 1},
            {1, 3, r[row_deflection_y], nullptr, "D", d, deflection_colour, deflections, 0},
        };
        draw_boxes(page, s, boxes, std::size(boxes), nullptr);
        return;
    }
    const bool primed = principal_axis_angle(s);
    const box boxes[] = {
        {1, 0, r[row_deflection_y], nullptr, "Dy", d, deflection_colour, deflections, 0},
        {2, 0, r[row_deflection_z], nullptr, "Dz", d, deflection_colour, deflections, 0},
        {0, 1, r[row_axial], nullptr, "A", f, axial_colour, forces, 1},
        {1, 1, r[row_shear_y], nullptr, "Vy", f, shear_colour, forces, 1},
        {2, 1, r[row_shear_z], nullptr, "Vz", f, shear_colour, forces, 1},
        {0, 2, r[row_torsion], nullptr, "T", m, moment_colour, moments, 1},
        {1, 2, r[row_moment_z], nullptr, primed ? "Mz'" : "Mz", m, moment_colour, moments, 1},
        {2, 2, r[row_moment_y], nullptr, primed ? "My'" : "My", m, moment_colour, moments, 1},
        {0, 3, r[row_fa], nullptr, "fa", st, stress_colour, stresses, 1},
        {1, 3, r[row_fc], nullptr, "fc", st, stress_colour, stresses, 1},
        {2, 3, r[row_ft], nullptr, "ft", st, stress_colour, stresses, 1},
    };
    draw_boxes(page, s, boxes, std::size(boxes), nullptr);
}

void concrete_diagrams(detail_page& page, frame_member_state& s)
{
    if (!bm_terms)
        return;
    const bm_term& t = bm_terms[s.member];
    if (!t.paxial_max || !t.pshear_y_max)
        return;
    const bool beam = s.member_kind == kind_beam;
    double forces = group_scale(3, t.paxial_max, t.pshear_y_max, t.pshear_z_max, t.paxial_min, t.pshear_y_min,
                                t.pshear_z_min);
    double moments = group_scale(3, t.ptorque_max, t.pmoment_zz_max, t.pmoment_yy_max, t.ptorque_min,
                                 t.pmoment_zz_min, t.pmoment_yy_min);
    if (beam && s.flex_layout_found && t.pmoment_top_capacity)
        moments = std::min(moments, group_scale(2, t.pmoment_top_capacity, t.pmoment_bot_capacity, nullptr));
    moments *= scale_share;
    // The shear boxes of a beam with a shear layout also hold its capacity curve.
    const bool shear_capacity = beam && s.shear_layout_found && t.pshear_capacity;
    const double shear_y = shear_capacity ? group_scale(2, t.pshear_y_max, t.pshear_capacity, nullptr, t.pshear_y_min)
                                          : forces;
    const double shear_z = shear_capacity ? group_scale(2, t.pshear_z_max, t.pshear_capacity, nullptr, t.pshear_z_min)
                                          : forces;
    diagram_capacity capacity;
    capacity.moment_top = t.pmoment_top_capacity;
    capacity.moment_bottom = t.pmoment_bot_capacity;
    capacity.shear = t.pshear_capacity;
    capacity.face_marks = true;
    const diagram_capacity* overlay = beam ? &capacity : nullptr;
    const int32_t f = label_slot_forces, m = label_slot_moments, d = label_slot_deflections;
    if (s.two_d) {
        const double deflections = group_scale(2, t.y_defl_max, nullptr, nullptr, t.y_defl_min);
        const box boxes[] = {
            {0, 1, t.paxial_max, t.paxial_min, "A", f, axial_colour, forces, 1},
            {1, 1, t.pshear_y_max, t.pshear_y_min, "V", f, shear_colour, shear_y, 1},
            {0, 2, t.y_defl_max, t.y_defl_min, "D", d, deflection_colour, deflections, 0},
            {1, 2, t.pmoment_zz_max, t.pmoment_zz_min, "M", m, moment_colour, moments, 1},
        };
        draw_boxes(page, s, boxes, std::size(boxes), overlay);
        return;
    }
    const box boxes[] = {
        {0, 1, t.paxial_max, t.paxial_min, "A", f, axial_colour, forces, 1},
        {1, 1, t.pshear_y_max, t.pshear_y_min, "Vy", f, shear_colour, shear_y, 1},
        {2, 1, t.pshear_z_max, t.pshear_z_min, "Vz", f, shear_colour, shear_z, 1},
        {0, 2, t.ptorque_max, t.ptorque_min, "T", m, moment_colour, moments, 1},
        {1, 2, t.pmoment_zz_max, t.pmoment_zz_min, "Mz", m, moment_colour, moments, 1},
        {2, 2, t.pmoment_yy_max, t.pmoment_yy_min, "My", m, moment_colour, moments, 1},
    };
    draw_boxes(page, s, boxes, std::size(boxes), overlay);
}

bool rotation_is(double rotation, double angle)
{
    return std::fabs(rotation - angle) < 1e-9;
}

// The smallest ratio of the member's stations in the shown combination, rounded half up: the
// blocks print its whole part, so a ratio of 359.5 reads L/360.
double smallest_deflection_ratio(const frame_member_state& s)
{
    double e = no_deflection_ratio;
    const std::vector<member_deflection_ratio>* list = deflection_ratios_of(s.combination);
    if (list && s.deflection_entry >= 0) {
        const double rotation = bm_data[s.member].rotate;
        const size_t first = static_cast<size_t>(s.deflection_entry) * static_cast<size_t>(member_result_stations);
        for (size_t k = first; k < first + static_cast<size_t>(member_result_stations) && k < list->size(); ++k) {
            const member_deflection_ratio& r = (*list)[k];
            if (!s.two_d)
                e = std::min({e, r.ratio_y, r.ratio_z});
            else if (rotation_is(rotation, 0.0) || rotation_is(rotation, 180.0))
                e = std::min(e, r.ratio_y);
            else if (rotation_is(rotation, 90.0) || rotation_is(rotation, 270.0))
                e = std::min(e, r.ratio_z);
        }
    }
    return std::floor(e + 0.5);
}

// The end of the page: concrete members end below their last line with the footer; the others
// take the lowest line drawn.
void page_close(detail_page& page, const frame_member_state& s)
{
    if (s.material_type == 5 || s.seismic_report_drawn) {
        page.footer(page.page_number);
        page.set_height(page.y + 50);
        return;
    }
    page.set_height(std::max(s.lowest_y, page.y) - page.top + 10);
}

}  // namespace

void frame_member_diagrams(detail_page& page, detail_request& request, frame_member_state& s)
{
    s.max_deflection_ratio = no_deflection_ratio;
    if (!request.tlr_detail_options.diagrams) {
        page.y += 2 * page.line_height;
    } else {
        if (s.material_type == 5)
            concrete_diagrams(page, s);
        else
            steel_diagrams(page, request, s);
        page.y = page.top + (s.material_type == 5 ? 440 : 600);
    }
    s.lowest_y = std::max(s.lowest_y, page.y);
    s.max_deflection_ratio = smallest_deflection_ratio(s);

    if (!request.tlr_detail_options.design_results) {
        page_close(page, s);
        return;
    }
    if (s.material_type == 1 || s.material_type == 2) {
        frame_steel_code_check(page, s);
    } else if (s.material_type == 5 && s.member_kind != kind_beam && s.member_kind != kind_column) {
        page.text(report_label_font, page.left + 10, page.y,
                  "No Results to Display for Member Type 'None', 'HBrace', or 'VBrace'.", report_black);
        page.set_height(page.y > 450 ? page.y + 50 : 500);
        return;
    }
    // The wood, aluminum and concrete code-check blocks follow here when they are built.
    s.lowest_y = std::max(s.lowest_y, page.y);
    page_close(page, s);
}
