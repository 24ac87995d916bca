// The detail page of a pedestal: its data, a sketch of its section with the designed bars, the
// envelope shear checks about both plan axes, the biaxial bending check, the compression
// development length of its bars, and the punching shear check of the slab or footing under it,
// which ends the page. The page never breaks pages; one footer at its end when printing.
#include "reports/detail_page/foundation/pedestal_page.h"
#include "reports/detail_page/foundation/pedestal_section.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/design_cut_flexure.h"
#include "design/punching_records.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "model/section_lookup.h"
#include "reports/detail_page/foundation_pages.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"
#include "reports/unity_text.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "sparse_solver/skyline_neighbours.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

pedestal_values_source values_source = pedestal_report_values_of;

std::string with_unit(double value, int32_t slot)
{
    return value_with_unit(format_spread_number(value), page_unit_label(slot));
}

std::string capacity(double value, int32_t slot)
{
    return value < 0.0 ? std::string("NA") : with_unit(value, slot);
}

std::string bar_name(int32_t bar)
{
    if (bar < 0 || bar >= rebar_data_capacity)
        return "";
    std::string name = rebar_data[bar].name;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

// The crossed circle that stands for phi in a label's four leading blanks.
void draw_phi(detail_page& page, int32_t x, int32_t y)
{
    HPEN pen = CreatePen(PS_SOLID, 1, report_black);
    HGDIOBJ old = SelectObject(page.hdc, pen);
    HGDIOBJ old_brush = SelectObject(page.hdc, GetStockObject(NULL_BRUSH));
    Ellipse(page.hdc, x, y, x + 12, y + 12);
    MoveToEx(page.hdc, x + 9, y - 1, nullptr);
    LineTo(page.hdc, x + 3, y + 13);
    SelectObject(page.hdc, old_brush);
    SelectObject(page.hdc, old);
    DeleteObject(pen);
}

struct pedestal_page_context {
    detail_page& page;
    const pedestal_report_values& v;
    void label(int32_t dx, int32_t y, const std::string& t) { page.text(report_label_font, page.left + dx, y, t, report_black); }
    void value(int32_t dx, int32_t y, const std::string& t, COLORREF c = report_dark_blue)
    {
        page.text(report_value_font, page.left + dx, y, t, c);
    }
};

std::string ratio_text(double ratio)
{
    if (ratio < 0.001)
        ratio = 0.0;
    return format_spread_number(ratio);
}

void shear_rows(pedestal_page_context& c, int32_t code)
{
    detail_page& page = c.page;
    const struct {
        const char* labels[4];
        double vc, vs, vu, vn;
    } rows[2] = {{{"Along xx Vcx", "Vsx", "Vux", "Vux/    Vnx"}, c.v.vcx, c.v.vsx, c.v.vux, c.v.vnx},
                 {{"Along zz Vcz", "Vsz", "Vuz", "Vuz/    Vnz"}, c.v.vcz, c.v.vsz, c.v.vuz, c.v.vnz}};
    for (const auto& r : rows) {
        c.label(10, page.y, r.labels[0]);
        c.label(235, page.y, r.labels[1]);
        c.label(362, page.y, r.labels[2]);
        c.label(460, page.y, r.labels[3]);
        if (code != 7 && code != 14)
            draw_phi(page, page.left + 480, page.y + 2);
        c.value(95, page.y, with_unit(r.vc, label_slot_forces));
        c.value(265, page.y, with_unit(r.vs, label_slot_forces));
        c.value(392, page.y, with_unit(r.vu, label_slot_forces));
        const double ratio = r.vn <= zero_tolerance ? 0.0 : r.vu / (r.vn * phi_factors[4]);
        c.value(523, page.y, ratio_text(ratio), ratio >= 1.0 ? report_dark_red : report_dark_blue);
        page.y += page.line_height;
    }
}

void bending_rows(pedestal_page_context& c, int32_t code, const section_props& section, int32_t kind)
{
    detail_page& page = c.page;
    const pedestal_report_values& v = c.v;
    const int32_t h = page.line_height;
    const bool pca = code == 1 || code == 2 || code == 3 || code == 15;
    c.label(10, page.y, pca ? "Bending Check Results (PCA Load Contour Method for Biaxial)" : "Bending Check Results");
    page.y += h;
    c.label(10, page.y, "Unity Check");
    c.value(95, page.y, format_spread_number(v.bending_unity), v.bending_unity >= 1.0 ? report_dark_red : report_dark_blue);
    if (code != 14) {
        c.label(235, page.y, code == 7 ? "afl" : "Phi");
        c.value(335, page.y, format_spread_number(v.bending_phi));
    }
    if (code != 10 && code != 14) {
        c.label(462, page.y, "Parme Beta");
        c.value(562, page.y, format_spread_number(global_params.fnd_parme_beta));
    }
    page.y += h;
    c.label(10, page.y, "Pu");
    c.value(95, page.y, with_unit(v.pu, label_slot_forces));
    c.label(235, page.y, "Mux");
    c.value(335, page.y, with_unit(v.mux, label_slot_moments));
    c.label(462, page.y, "Muz");
    c.value(562, page.y, with_unit(-v.muz, label_slot_moments));
    page.y += h;
    c.label(10, page.y, "Pn");
    c.value(95, page.y, with_unit(v.pn, label_slot_forces));
    c.label(235, page.y, "Mnx");
    c.value(335, page.y, capacity(v.mnx, label_slot_moments));
    c.label(462, page.y, "Mnz");
    c.value(562, page.y, capacity(v.mnz, label_slot_moments));
    page.y += h;
    c.label(10, page.y, "Gov LC");
    c.value(95, page.y, page_format("%d", v.bending_gov_lc));
    if (code != 10 && code != 14) {
        c.label(235, page.y, "Mnox");
        c.value(335, page.y, capacity(v.mnox, label_slot_moments));
        c.label(462, page.y, "Mnoz");
        c.value(562, page.y, capacity(v.mnoz, label_slot_moments));
    }
    page.y += h;
    c.label(10, page.y, "Long. Bars");
    c.value(95, page.y, page_format("%d %s ", v.bar_count, bar_name(v.bar_size).c_str()));
    c.label(235, page.y, "% Steel");
    const double bar_area = v.bar_size >= 0 && v.bar_size < rebar_data_capacity ? rebar_data[v.bar_size].area : 0.0;
    const double steel = v.bar_count * bar_area;  // square inches
    const double d1 = section.dimensions[0], d2 = section.dimensions[1];
    const double gross = kind == shape_concrete_round ? M_PI * d1 * d1 / 4.0 : d1 * d2;
    c.value(335, page.y, format_spread_number(gross > 0.0 ? 100.0 * steel / gross : 0.0));
    if (steel < v.as_min)
        c.value(375, page.y, "(Min Requirement Failed)", report_dark_red);
}

void punching_check_block(pedestal_page_context& c, int32_t code)
{
    detail_page& page = c.page;
    const pedestal_report_values& v = c.v;
    const int32_t h = page.line_height;
    const bool none = v.punch_location == 0;
    auto nc = [&](const std::string& text) { return none ? std::string("NC") : text; };
    c.value(10, page.y, "Punching Shear Check Results", report_black);
    page.y += h;
    c.label(10, page.y, "Punching Shear Values");
    page.y += h;

    c.label(10, page.y, "Unity Check");
    double ratio = v.punch_capacity == 0.0 ? 0.0 : v.punch_stress / v.punch_capacity;
    const std::string ratio_shown = ratio > 9.999 ? std::string("9.999+") : std::string(format_browse_number(ratio));
    c.value(95, page.y, nc(ratio_shown), !none && ratio >= 1.0 ? report_dark_red : report_dark_blue);
    c.label(235, page.y, "Vuy");
    c.value(335, page.y, nc(with_unit(v.punch_vuy, label_slot_forces)));
    c.label(462, page.y, "Total Stress");
    c.value(562, page.y, nc(with_unit(v.punch_stress, label_slot_stresses)));
    page.y += h;
    static const char* const locations[5] = {"NC", "INTERIOR", "EDGE", "CORNER", "EDGE"};
    c.label(10, page.y, "Location");
    c.value(95, page.y, v.punch_location >= 0 && v.punch_location <= 4 ? locations[v.punch_location] : "NC");
    c.label(235, page.y, "Mux");
    c.value(335, page.y, nc(with_unit(v.punch_mux, label_slot_moments)));
    c.label(462, page.y, "    vny");
    if (code != 14)
        draw_phi(page, page.left + 462, page.y + 2);
    c.value(562, page.y, nc(with_unit(v.punch_capacity, label_slot_stresses)));
    page.y += h;
    c.label(10, page.y, "Gov LC");
    c.value(95, page.y, nc(page_format("%d", v.punch_gov_lc)));
    c.label(235, page.y, "Muz");
    c.value(335, page.y, nc(with_unit(-v.punch_muz, label_slot_moments)));
    page.y += 2 * h;

    page.select(report_heading_font);
    if (v.punch_flags & 1) {
        page.text(page.left + 10, page.y, "No Punching Shear Check For Pedestals On Beams", report_dark_red);
        page.y += h;
    }
    if (v.punch_flags & 2) {
        page.text(page.left + 10, page.y, "Couldn't Find Punching Shear Perimeter, No Punching Shear Check", report_dark_red);
        page.y += h;
    }
    const char* dims = page_unit_label(label_slot_dimensions);
    c.label(10, page.y, "Punching Shear Geometries");
    page.y += h;
    c.label(10, page.y, "Effective depth");
    c.value(95, page.y, with_unit(v.punch_depth, label_slot_dimensions));
    page.y += h;
    c.label(10, page.y, "L1 along zz");
    c.value(95, page.y, nc(with_unit(v.punch_l1, label_slot_dimensions)));
    c.label(235, page.y, "Polar Moment Ixx");
    c.value(335, page.y, nc(page_format("%s %s^4", format_spread_number(v.punch_jxx), dims)));
    c.label(462, page.y, "Gamma xx");
    c.value(562, page.y, nc(format_spread_number(v.punch_gamma_xx)));
    page.y += h;
    c.label(10, page.y, "L2 along xx");
    c.value(95, page.y, nc(with_unit(v.punch_l2, label_slot_dimensions)));
    c.label(235, page.y, "Polar Moment Izz");
    c.value(335, page.y, nc(page_format("%s %s^4", format_spread_number(v.punch_jzz), dims)));
    c.label(462, page.y, "Gamma zz");
    c.value(562, page.y, nc(std::string(format_spread_number(v.punch_gamma_zz)) + " "));
}

}  // namespace

pedestal_values_source set_pedestal_values_source(pedestal_values_source source)
{
    pedestal_values_source previous = values_source;
    values_source = source ? source : pedestal_report_values_of;
    return previous;
}

pedestal_report_values pedestal_report_values_of(int32_t row)
{
    pedestal_report_values v;
    if (row < 0 || row >= static_cast<int32_t>(fnd_pedestal_results.size()))
        return v;
    const pedestal_result& r = fnd_pedestal_results[static_cast<size_t>(row)];
    const pedestal_design_envelope& e = r.envelope;
    v.bending_unity = e.unity;
    v.bending_gov_lc = e.governing;
    v.bar_count = e.bar_count;
    v.bar_size = e.bar_size;
    v.tie_spacing = static_cast<int32_t>(e.tie_spacing);
    v.vcx = e.vc[0];
    v.vsx = e.vs[0];
    v.vnx = e.vn[0];
    v.vux = e.vu[0];
    v.vcz = e.vc[1];
    v.vsz = e.vs[1];
    v.vnz = e.vn[1];
    v.vuz = e.vu[1];
    v.bending_phi = e.phi;
    v.pu = e.pu;
    v.pn = e.pn;
    v.mux = e.mux;
    v.muz = e.muz;
    v.mnx = e.mnx;
    v.mnz = e.mnz;
    v.mnox = e.mnox;
    v.mnoz = e.mnoz;
    v.as_min = r.design_values[0];
    v.ld_required = r.design_values[1];
    v.ld_provided = r.design_values[2];
    const design_rule_record& rule = slab_design_rule(row < fnd_pedestal_count ? fnd_pedestals[row].design_rule : -1);
    v.tie_size = rule.rebar_ints[6];
    v.punch_location = r.block.perimeter_kind;
    v.punch_stress = r.stress;
    v.punch_capacity = r.capacity;
    v.punch_vuy = r.Vu;
    v.punch_mux = r.M1;
    v.punch_muz = r.M2;
    v.punch_gov_lc = r.block.governing;
    v.punch_depth = r.block.d;
    v.punch_l1 = r.block.b1;
    v.punch_l2 = r.block.b2;
    v.punch_jxx = r.Jc1;
    v.punch_jzz = r.Jc2;
    v.punch_gamma_xx = r.gamma_v1;
    v.punch_gamma_zz = r.gamma_v2;
    v.punch_flags = r.block.flags;
    return v;
}

void pedestal_page(detail_page& page, const detail_request& request)
{
    const int32_t row = request.index;
    page.start_footer_gap();
    page.y = page.top + 15;
    page.page_number = 1;
    if (row < 0 || row >= fnd_pedestal_count) {
        page.text(report_heading_font, page.text_x, page.top + 15, "Error in generating report", report_dark_red);
        page.set_height(detail_notice_height);
        return;
    }
    const fnd_pedestal& ped = fnd_pedestals[row];
    const pedestal_report_values v = values_source(row);
    section_props section{};
    int32_t kind = 0, family = 0;
    get_shape_props(ped.shape, &kind, &family, &section, 0.0);
    const design_rule_record& rule = slab_design_rule(ped.design_rule);
    const int32_t code = global_params.fnd_concrete_code;
    pedestal_page_context c{page, v};

    const bool point_ok = ped.point >= 1 && ped.point <= fnd_point_count;
    c.label(10, page.y, "Pedestal:");
    c.value(95, page.y, point_ok ? trim_copy(fnd_points[ped.point - 1].label, 2) : "", report_dark_red);
    page.y += page.line_height;
    page.use_font(report_label_font);
    const int32_t h = page.line_height, y1 = page.y;

    const double dim = section_dimension_factor;
    const std::string d1 = format_fixed_number(section.dimensions[0] / dim, 2);
    const std::string d2 = format_fixed_number(section.dimensions[1] / dim, 2);
    const std::string shape = kind == shape_concrete_rectangle ? "CRECT" + d1 + "X" + d2 : "CRND" + d1;
    char material[64] = {};
    get_material_label(material, ped.material, 5);
    const concrete_material* m = mat_conc_data && ped.material >= 0 && ped.material < mat_conc_count
                                     ? &mat_conc_data[ped.material]
                                     : nullptr;
    c.label(10, y1, "Shape:");
    c.value(95, y1, shape);
    c.label(235, y1, "Tension Bar Fy:");
    c.value(335, y1, m ? with_unit(m->fy_flexure, label_slot_stresses) : std::string());
    c.label(462, y1, "Stress Block:");
    c.value(562, y1, global_params.fnd_stress_block == 2 ? "Parabolic" : "Rectangular");
    c.label(10, y1 + h, "Material:");
    c.value(95, y1 + h, material);
    c.label(235, y1 + h, "Shear Bar Fy:");
    c.value(335, y1 + h, m ? with_unit(m->fy_shear, label_slot_stresses) : std::string());
    c.label(462, y1 + h, "Design Rule:");
    c.value(562, y1 + h, ped.design_rule < 0 ? std::string("DEFAULT") : std::string(rule.label));
    c.label(10, y1 + 2 * h, "Height:");
    c.value(95, y1 + 2 * h, value_with_unit(format_browse_number(ped.height), page_unit_label(label_slot_dimensions)));
    c.label(235, y1 + 2 * h, "Pedestal Cover:");
    c.value(335, y1 + 2 * h, value_with_unit(format_browse_number(rule.rebar_value_c), page_unit_label(label_slot_dimensions)));
    c.label(462, y1 + 2 * h, "Design Code:");
    c.value(562, y1 + 2 * h, fnd_code_name());
    c.label(10, y1 + 3 * h, "Location:");
    if (point_ok) {
        const fnd_point& p = fnd_points[ped.point - 1];
        const std::string z = format_fixed_number(p.z, 2);
        c.value(95, y1 + 3 * h, "(" + z + " , " + format_fixed_number(p.x, 2) + ") " + page_unit_label(label_slot_lengths));
    }
    c.label(235, y1 + 3 * h, "Rebar Set:");
    c.value(335, y1 + 3 * h, rebar_set_name(global_params.fnd_rebar_set));

    page.y = y1 + 10 * h;
    draw_pedestal_section(page.hdc, page.left + 50, page.y, &page.y, row, section, rule, 32 * h, 24 * h);
    page.y += 2 * h;
    c.value(10, page.y, "Design Results", report_black);
    page.y += h;
    c.label(10, page.y, "Shear Check Results (Envelope)");
    page.y += h;
    shear_rows(c, code);
    c.label(10, page.y, "Shear Ties");
    c.value(95, page.y, page_format("%s @ %d %s ", bar_name(v.tie_size).c_str(), v.tie_spacing,
                                    page_unit_label(label_slot_dimensions)));
    page.y += 2 * h;
    bending_rows(c, code, section, kind);
    page.y += 2 * h;
    c.label(10, page.y, "Compression Development Length for Longitudinal Bars");
    page.y += h;
    c.label(10, page.y, "Lrequired");
    c.value(95, page.y, with_unit(v.ld_required, label_slot_dimensions));
    c.label(235, page.y, "Lprovided");
    c.value(335, page.y, with_unit(v.ld_provided, label_slot_dimensions));
    c.label(462, page.y, "Lreq./Lpro.");
    const double ld_ratio = v.ld_provided <= zero_tolerance ? 0.0 : v.ld_required / v.ld_provided;
    c.value(562, page.y, format_spread_number(ld_ratio), ld_ratio >= 1.0 ? report_dark_red : report_dark_blue);
    page.y += h;
    page.use_font(report_label_font);
    page.y += page.line_height;

    punching_check_block(c, code);
    page.footer(1);
    page.set_height(page.y + 2 * page.line_height);
}
