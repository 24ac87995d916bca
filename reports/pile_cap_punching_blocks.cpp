// Pedestal punching, pile punching and punching geometry of the pile cap report.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "design/concrete_code_factors.h"
#include "design/punching_records.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "reports/pile_cap_report_blocks.h"
#include "reports/pile_cap_report_data.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "units/unit_choices.h"
#include "settings/fnd_mesh_settings.h"

namespace {

constexpr double no_perimeter = -999.0;

bool no_perimeter_stress(double stress) { return std::fabs(stress - no_perimeter) < 1e-6; }

std::string location_of(int32_t code)
{
    char text[16];
    punching_location_text(code, text);
    return text;
}

void phi_line(HDC dc, int32_t left, int32_t y, int32_t code, double phi)
{
    if (code != code_csa_a23_3_04)
        label_value(dc, "Phi", spread_text(phi).c_str(), left + 10, left + 50, y);
}

void text_line(HDC dc, int32_t x, int32_t y, const char* text, HFONT font, COLORREF colour)
{
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    report_text(dc, x, y, text);
    SetTextColor(dc, report_black);
}

void see_expanded_notes(HDC dc, int32_t left, int32_t* y, int32_t L, const char* second)
{
    text_line(dc, left + 10, *y, "Note: See Expanded View for information for each individual pile for each load combination",
              report_label_font, report_black);
    *y += L;
    text_line(dc, left + 43, *y, second, report_label_font, report_black);
}

}  // namespace

void punching_location_text(int32_t code, char* text)
{
    const char* name = code == 1 ? "INTERIOR" : code == 2 || code == 4 ? "EDGE" : code == 3 ? "CORNER" : "NC";
    std::strcpy(text, name);
}

void draw_pedestal_punching_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                  int32_t support, int32_t results, const design_rule_record&, int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 7, "Pedestal Punching Shear Check"))
        return;
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    const int32_t L = b.L;
    phi_line(dc, left, *y, in.code, phi_factors[4]);
    *y += L;
    static const int32_t centres[] = {40, 120, 200, 280, 360, 440, 520, 600};
    const std::string shear = unit_heading(label_slot_forces), moment = unit_heading(label_slot_moments);
    const std::string muz = "Muz " + moment, mux = "Mux " + moment;
    const std::string stress = "Stress " + unit_heading(label_slot_stresses);
    const std::string vny = "Vny " + unit_heading(label_slot_material_strengths);
    const std::string shear_line = "Shear " + shear;
    const bool csa = in.code == code_csa_a23_3_04;
    const char* const line1[] = {"", "", "Punching Shear", "Punching", "", "", "Total", csa ? "" : "Phi *"};
    const char* const line2[] = {"Gov LC", "UC", "Location", shear_line.c_str(), muz.c_str(), mux.c_str(),
                                 stress.c_str(), vny.c_str()};
    table_heading_line(dc, left, *y, 8, centres, line1);
    table_heading_line(dc, left, *y + L, 8, centres, line2);
    *y += 2 * L;
    const pile_cap_record* r = in.results;
    const bool missing = r && no_perimeter_stress(r->ped_stress);
    if (r && strength_combination_solved()) {
        table_grid(dc, left, *y, 1, L, 8, centres);
        const int32_t at = *y + 1;
        table_value(dc, left + centres[0], at, governing_text(r->ped_comb).c_str());
        if (missing)
            table_value(dc, left + centres[1], at, "NA");
        else
            table_unity_value(dc, left + centres[1], at, unity_check(r->ped_stress, r->ped_capacity));
        table_value(dc, left + centres[2], at, missing ? "NA" : "INTERIOR");
        table_value(dc, left + centres[3], at, spread_text(r->ped_Vu).c_str());
        table_value(dc, left + centres[4], at, spread_text(r->ped_M2).c_str());
        table_value(dc, left + centres[5], at, spread_text(r->ped_M1).c_str());
        table_value(dc, left + centres[6], at, missing ? "NA" : spread_text(r->ped_stress).c_str());
        table_value(dc, left + centres[7], at, missing ? "NA" : spread_text(r->ped_capacity).c_str());
        *y += L;
    }
    if (missing) {
        *y += L;
        text_line(dc, left + 10, *y, "The pedestal has no punching shear perimeter. No punching shear check done",
                  report_heading_font, report_dark_red);
        *y += L;
    }
    *y += 2 * L;
}

void draw_pile_punching_block(HDC dc, int32_t expanded, int32_t left, int32_t top, int32_t right, int32_t* y,
                              int32_t definition, int32_t support, int32_t results, const design_rule_record&,
                              int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    const int32_t n = in.pile_count;
    if (!open_block(b, expanded ? n + 18 : 19, "Pile Punching Shear Check"))
        return;
    const int32_t L = b.L;
    const pile_cap_record* r = in.results;
    // Without top steel the cap resists pile punching as plain concrete.
    const bool plain = r && r->design_steel[2] < small_value_threshold && r->design_steel[3] < small_value_threshold;
    phi_line(dc, left, *y, in.code, plain ? 0.55 : phi_factors[4]);
    *y += L;
    static const int32_t centres[] = {40, 120, 200, 280, 360, 440};
    const std::string force = unit_heading(label_slot_forces);
    const std::string cap_line = "Shear Cap " + force, shear_line = "Shear " + force;

    if (!expanded) {
        const char* const line1[] = {"", "", "Punching Shear", "Punching", "Punching", "Punching"};
        const char* const line2[] = {"Gov LC", "Gov Pile", "Location", cap_line.c_str(), shear_line.c_str(), "Shear UC"};
        table_heading_line(dc, left, *y, 6, centres, line1);
        table_heading_line(dc, left, *y + L, 6, centres, line2);
        *y += 2 * L;
        const int32_t pile = r ? r->punching_pile : -1;
        if (r && strength_combination_solved() && pile >= 0) {
            table_grid(dc, left, *y, 1, L, 6, centres);
            const int32_t at = *y + 1;
            const bool known = pile >= 1 && pile <= pile_cap_max_piles;
            const pile_check_record* p = known ? &r->piles[pile - 1] : nullptr;
            table_value(dc, left + centres[0], at, governing_text(r->punching_comb).c_str());
            table_value(dc, left + centres[1], at, governing_text(pile).c_str());
            table_value(dc, left + centres[2], at, location_of(p ? p->block.perimeter_kind : 0).c_str());
            table_value(dc, left + centres[3], at, spread_text(p ? p->punching_capacity : 0.0).c_str());
            table_value(dc, left + centres[4], at, spread_text(p ? p->punching_load : 0.0).c_str());
            table_unity_value(dc, left + centres[5], at,
                              unity_check(p ? p->punching_load : 0.0, p ? p->punching_capacity : 0.0));
            *y += L;
        }
        see_expanded_notes(dc, left, y, L, "Punching shear checks are only given for Strength LC's");
        *y += 3 * L;
        return;
    }

    const char* const line1[] = {"", "", "Punching", "Punching Shear", "Punching", "Punching"};
    const char* const line2[] = {"LC", "Pile", "Shear UC", "Location", cap_line.c_str(), shear_line.c_str()};
    auto headings = [&] {
        table_heading_line(dc, left, *y, 6, centres, line1);
        table_heading_line(dc, left, *y + L, 6, centres, line2);
        *y += 2 * L;
    };
    headings();
    for (int32_t j = 0; r && j < fnd_LC_count && j < static_cast<int32_t>(r->lc.size()); ++j) {
        const fnd_load_combination& lc = fnd_LC_data[j];
        const pilecap_pile_LC_result* forces = r->lc[static_cast<size_t>(j)].get();
        if (!lc.solve || lc.service == 1 || !forces)
            continue;
        const int32_t check = block_page_check(b, n);
        if (check < 0)
            return;
        if (check > 0)
            headings();
        table_grid(dc, left, *y, 1, n * L, 6, centres);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t at = *y + 1 + i * L;
            const pile_check_record& p = r->piles[i];
            const double shear = forces->values[pile_lc_punching][i];
            if (i == 0)
                table_value(dc, left + centres[0], at, std::to_string(j + 1).c_str());
            table_value(dc, left + centres[1], at, std::to_string(i + 1).c_str());
            table_unity_value(dc, left + centres[2], at, unity_check(shear, p.punching_capacity));
            table_value(dc, left + centres[3], at, location_of(p.block.perimeter_kind).c_str());
            table_value(dc, left + centres[4], at, spread_text(p.punching_capacity).c_str());
            table_value(dc, left + centres[5], at, spread_text(shear).c_str());
        }
        *y += n * L;
    }
    text_line(dc, left + 10, *y, "Note: Punching shear checks are only given for strength LCs", report_label_font,
              report_black);
    *y += 3 * L;
}

void draw_punching_geometry_block(HDC dc, int32_t expanded, int32_t left, int32_t top, int32_t right, int32_t* y,
                                  int32_t definition, int32_t support, int32_t results, const design_rule_record&,
                                  int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    const int32_t n = in.pile_count;
    if (!open_block(b, expanded ? n + 13 : 14, "Punching Shear Geometry"))
        return;
    if (!in.cap)
        return;
    const int32_t L = b.L;
    char text[96];
    std::snprintf(text, sizeof text, "CRECT%gX%g", in.cap->ped_x, in.cap->ped_z);
    label_value(dc, "Pedestal Shape", text, left + 10, left + 110, *y);
    std::snprintf(text, sizeof text, "%s/%g", in.pile && in.pile->shape != 0 ? "Square" : "Round",
                  in.pile ? in.pile->diameter : 0.0);
    const int32_t c3 = column_x(b, 3);
    label_value(dc, "Pile Shape", text, c3 - 100, c3, *y);
    *y += 2 * L;

    static const int32_t summary[] = {40, 110, 172, 229, 286, 351, 421, 483, 545};
    static const int32_t full[] = {40, 112, 174, 231, 288, 353, 423, 485, 547};
    const int32_t* centres = expanded ? full : summary;
    const std::string dim = unit_heading(label_slot_dimensions);
    const std::string l1 = word_unit_heading("L1", label_slot_dimensions), l2 = word_unit_heading("L2", label_slot_dimensions);
    const std::string polar = unit_heading(label_slot_dimensions, "^4");
    const char* const line1[] = {"", "", "Effective", "", "", "Polar", "Polar", "", ""};
    const char* const line2[] = {expanded ? "Pile/" : "Gov Pile/", "", "Depth", "", "", "Moment-xx", "Moment-zz", "", ""};
    const char* const line3[] = {"Pedestal", "Location", dim.c_str(), l1.c_str(), l2.c_str(), polar.c_str(),
                                 polar.c_str(), "Gamma-x", "Gamma-z"};
    table_heading_line(dc, left, *y, 9, centres, line1);
    table_heading_line(dc, left, *y + L, 9, centres, line2);
    table_heading_line(dc, left, *y + 2 * L, 9, centres, line3);
    *y += 3 * L + L;

    const pile_cap_record* r = in.results;
    table_grid(dc, left, *y, 1, expanded ? (n + 1) * L : L, 9, centres);
    auto draw_row = [&](int32_t at, const std::string& name, const std::string& location, double depth,
                        const std::string* values) {
        table_value(dc, left + centres[0], at, name.c_str());
        table_value(dc, left + centres[1], at, location.c_str());
        table_value(dc, left + centres[2], at, spread_text(depth).c_str());
        for (int32_t k = 0; k < 6; ++k)
            table_value(dc, left + centres[3 + k], at, values[k].c_str());
    };
    if (r) {
        const std::string pedestal[6] = {spread_text(r->ped_b1x),   spread_text(r->ped_b1z),
                                         spread_text(r->ped_Jc[0]), spread_text(r->ped_Jc[1]),
                                         spread_text(r->ped_gamma_v[0]), spread_text(r->ped_gamma_v[1])};
        draw_row(*y + 1, "Pedestal", "INTERIOR", r->bottom_depth, pedestal);
    }
    // The pile records keep the perimeter's sides but not its polar moments or moment fractions.
    auto pile_values = [](const pile_check_record& p, std::string* values) {
        values[0] = spread_text(p.block.b1), values[1] = spread_text(p.block.b2);
        values[2] = values[3] = values[4] = values[5] = "NC";
    };
    const pile_check_record* last = nullptr;
    if (!expanded) {
        *y += L;
        const int32_t pile = r ? r->punching_pile : -1;
        if (r && pile >= 1 && pile <= pile_cap_max_piles) {
            table_grid(dc, left, *y, 1, L, 9, centres);
            last = &r->piles[pile - 1];
            std::string values[6];
            pile_values(*last, values);
            draw_row(*y + 1, std::to_string(pile), location_of(last->block.perimeter_kind), r->pile_depth, values);
            *y += L;
        }
        text_line(dc, left + 10, *y, "Note:", report_label_font, report_black);
        text_line(dc, left + 43, *y, "See Expanded View for information for each individual pile for each load combination",
                  report_label_font, report_black);
        *y += L;
    } else {
        for (int32_t i = 0; r && i < n; ++i) {
            last = &r->piles[i];
            std::string values[6];
            pile_values(*last, values);
            draw_row(*y + 1 + (i + 1) * L, std::to_string(i + 1), location_of(last->block.perimeter_kind), r->pile_depth,
                     values);
        }
        *y += (n + 1) * L;
    }
    if (last && (last->block.flags & punching_flag_group_overlap)) {
        text_line(dc, left + 10, *y, "Piles with overlapping punching shear perimeters.  No group punching shear check done.",
                  report_heading_font, report_dark_red);
        *y += L;
    }
    *y += 2 * L;
}
