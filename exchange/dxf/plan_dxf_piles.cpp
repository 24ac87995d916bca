// Pile caps and single piles on the foundation plot plan, and their schedules.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/progress.h"
#include "design/bar_size_table.h"
#include "design/design_cut_flexure.h"
#include "design/punching_records.h"
#include "exchange/dxf/dxf_tables.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/plan_dxf_parts.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "model/small_geometry.h"
#include "units/unit_labels.h"
#include "walls/rounding_helpers.h"

namespace {

// Steel layers of a pile cap result.
constexpr int32_t bottom_z = 0, bottom_x = 1, top_z = 2, top_x = 3;

int32_t support_cap_definition(int32_t definition)
{
    const int32_t k = definition - fnd_footing_def_count - fnd_pile_def_count;
    return definition >= 0 && k >= 0 && k < fnd_pilecap_def_count ? k : -1;
}

const pile_def* pile_of(int32_t k) { return k >= 0 && k < fnd_pile_def_count ? &fnd_pile_defs[k] : nullptr; }

// The four corners of the square of half side h about q, turned clockwise by the support angle.
void turned_square(plan_point q, double hx, double hy, double angle, plan_point* corners)
{
    const double sx[] = {-1, -1, 1, 1}, sy[] = {-1, 1, 1, -1};
    for (int k = 0; k < 4; ++k) {
        corners[k] = {q.x + sx[k] * hx, q.y + sy[k] * hy};
        rotate_point_about(&corners[k].x, &corners[k].y, q.x, q.y, -angle * M_PI / 180.0);
    }
}

// The first corner, replaced by each later one right of it and below p (or whenever it lies above p).
plan_point anchor(const plan_point* corners, int32_t n, plan_point p, bool above_too)
{
    plan_point k = corners[0];
    for (int32_t i = 1; i < n; ++i)
        if ((corners[i].x > k.x && corners[i].y < p.y) || (above_too && k.y > p.y))
            k = corners[i];
    return k;
}

bool any_support(bool (*test)(int32_t definition))
{
    for (int32_t row = 0; row < fnd_point_support_count; ++row)
        if (test(fnd_point_supports[row].definition))
            return true;
    return false;
}

std::string bar_name(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_count ? trimmed(rebar_data[bar].name) : std::string();
}

std::string fixed1(double value) { return format_fixed_number(value, 1); }

double bar_area(int32_t bar) { return bar >= 0 && bar < rebar_data_count ? rebar_data[bar].area : 0.0; }

// "%s@%d %s" for the bars of `area` (dimension units squared) across W inches, "-" for none.
std::string cap_bar_cell(double area, int32_t bar, double W, double cover, double DF)
{
    const double one = bar_area(bar) / (DF * DF);
    const int32_t n = one > 0 ? static_cast<int32_t>(area / one + 0.499999) : 0;
    if (n < 1)
        return "-";
    const double s = n == 1 ? W / 2 / DF : (W - 2 * cover * DF) / (n - 1) / DF;
    char text[64];
    std::snprintf(text, sizeof text, "%s@%d %s", bar_name(bar).c_str(),
                  static_cast<int>(round_to_ten_thousandth(s)), dimension_unit_label);
    return text;
}

}  // namespace

int32_t support_pile_definition(int32_t definition)
{
    const int32_t k = definition - fnd_footing_def_count;
    return definition >= 0 && k >= 0 && k < fnd_pile_def_count ? k : -1;
}

int32_t count_pile_placements(int32_t k)
{
    int32_t count = 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const int32_t definition = fnd_point_supports[row].definition;
        if (support_pile_definition(definition) == k)
            ++count;
        const int32_t cap = support_cap_definition(definition);
        if (cap >= 0 && fnd_pilecap_defs[cap].pile_def == k)
            count += fnd_pilecap_defs[cap].pile_count + 2;
    }
    return count;
}

void write_dxf_pile_caps(plan_drawing& d)
{
    int32_t caps = 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row)
        caps += support_cap_definition(fnd_point_supports[row].definition) >= 0;
    progress().set_text(progress_line::step, "Writing Pile Cap Data...");
    progress().begin_stage(caps + 1);
    const double sec = d.DF * d.U * d.S;
    int32_t mark = 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& support = fnd_point_supports[row];
        const int32_t def = support_cap_definition(support.definition);
        if (def < 0)
            continue;
        progress().step();
        const pile_cap_def& D = fnd_pilecap_defs[def];
        double cz[pile_work_size], cx[pile_work_size], pz[pile_work_size], px[pile_work_size];
        double lz = 0, lx = 0, tip = 0, back = 0;
        int32_t nc = 0, np = 0;
        pile_cap_geometry(def, support.point, row, cz, cx, &lz, &lx, &tip, &back, &nc, pz, px, &np, 0);
        nc = std::clamp(nc, 0, pile_work_size);
        np = std::clamp(np, 0, pile_work_size);
        if (nc == 0)
            continue;
        const plan_point P = d.point(support.point);
        plan_point outline[pile_work_size];
        for (int32_t k = 0; k < nc; ++k) {
            outline[k] = {cx[k] * d.F, cz[k] * d.F};
            d.lower_to(outline[k].x, outline[k].y);
        }
        const plan_point K = anchor(outline, nc, P, true);
        if (d.on(dxf_layer_pilecap)) {
            const char* layer = d.layer(dxf_layer_pilecap);
            write_closed_polyline(d.file, layer, nc, outline, 2);
            plan_point corners[4];
            turned_square(P, D.ped_x / 2 * sec, D.ped_z / 2 * sec, support.angle, corners);
            write_closed_polyline(d.file, layer, 4, corners, 2);
            if (const pile_def* E = pile_of(D.pile_def))
                for (int32_t k = 0; k < np; ++k) {
                    const plan_point Q{px[k] * d.F, pz[k] * d.F};
                    const double h = E->diameter / 2 * sec;
                    if (E->shape != 0) {
                        turned_square(Q, h, h, support.angle, corners);
                        write_closed_polyline(d.file, layer, 4, corners, 2);
                    } else {
                        write_dxf_circle(d.file, layer, Q.x, Q.y, 0, 1, h, 0, 0);
                    }
                }
        }
        if (!d.on(dxf_layer_pilecap_callout))
            continue;
        const char* layer = d.layer(dxf_layer_pilecap_callout);
        const double t = clean_angle_radians(support.angle);
        write_axis_symbol(d, layer, P, {std::sin(t), std::cos(t)}, "x", {-std::cos(t), std::sin(t)}, "z", d.arrow);
        const plan_point at{K.x + d.diamond_hw, K.y - d.diamond_hh};
        write_dxf_insert(d.file, layer, "DIAMOND_BUBBLE", at.x, at.y, 0.6 * d.S, 0.6 * d.S);
        char text[32];
        std::snprintf(text, sizeof text, "PC%d", ++mark);
        write_dxf_text(d.file, layer, at.x, at.y, 0, 0, text, 4.5, 0.8, 1, 2);
    }
}

void write_dxf_piles(plan_drawing& d)
{
    int32_t piles = 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row)
        piles += support_pile_definition(fnd_point_supports[row].definition) >= 0;
    progress().set_text(progress_line::step, "Writing Pile Data...");
    progress().begin_stage(piles + 1);
    const double sec = d.DF * d.U * d.S;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& support = fnd_point_supports[row];
        const int32_t k = support_pile_definition(support.definition);
        if (k < 0)
            continue;
        progress().step();
        const pile_def& E = fnd_pile_defs[k];
        const plan_point P = d.point(support.point);
        const double h = E.diameter / 2 * sec;
        plan_point K{P.x + h, P.y - h};
        if (E.shape != 0) {
            plan_point corners[4];
            turned_square(P, h, h, support.angle, corners);
            K = anchor(corners, 4, P, false);
            if (d.on(dxf_layer_pile))
                write_closed_polyline(d.file, d.layer(dxf_layer_pile), 4, corners, 2);
        } else if (d.on(dxf_layer_pile)) {
            write_dxf_circle(d.file, d.layer(dxf_layer_pile), P.x, P.y, 0, 1, h, 0, 0);
        }
        if (!d.on(dxf_layer_pile_callout))
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "PL%d", k + 1);
        write_dxf_text(d.file, d.layer(dxf_layer_pile_callout), K.x - h, K.y + h, 0, 0, text, 4, 0.8, 1, 2);
    }
}

void write_dxf_pile_cap_schedule(plan_drawing& d, double left_x, double& y)
{
    if (!any_support([](int32_t def) { return support_cap_definition(def) >= 0; }) ||
        !d.on(dxf_layer_pilecap_callout))
        return;
    const char* layer = d.layer(dxf_layer_pilecap_callout);
    const double h = 0.6 * d.th, R = 0.9 * d.th;
    progress().set_text(progress_line::step, "Writing Pile Cap Schedule...");
    progress().begin_stage(1);
    dxf_cell_list row(0.6 * d.th);
    const auto next_row = [&] {
        y -= R;
        write_dxf_cell_row(d.file, layer, row.count(), h, R, left_x, y, row.cells());
        row.clear();
    };
    const char* L = units_labels[label_slot_lengths];
    const char* Dl = dimension_unit_label;
    char text[160];
    row.add("Pile Cap Schedule", 113).add("Pile Cap Pedestal Schedule", 51);
    next_row();
    std::snprintf(text, sizeof text, "Pile Cap Size (%s x %s x %s)", L, L, Dl);
    row.add(" ", 5).add(" ", 4).add(text, 26).add("Pile", 10).add("x-bars", 34).add("z-bars", 34);
    row.add(" ", 12).add(" ", 14).add(" ", 10).add(" ", 15);
    next_row();
    char height[40], size[60];
    std::snprintf(height, sizeof height, "Height (%s)", Dl);
    std::snprintf(size, sizeof size, "Size (%s x %s)", Dl, Dl);
    row.add("Mark", 5).add("No.", 4).add("(X Width x Z Width x Thk)", 26).add("Type", 10).add("Top", 17);
    row.add("Bottom", 17).add("Top", 17).add("Bottom", 17).add(height, 12).add(size, 14).add("Flex. Bars", 10);
    row.add("Ties", 15);
    next_row();
    const std::vector<int32_t> rows = pile_cap_support_rows();
    bool footnote = false;
    int32_t number = 0;
    for (size_t k = 0; k < pile_cap_results.size(); ++k) {
        const pile_cap_record& r = pile_cap_results[k];
        if (r.definition < 0 || r.definition >= fnd_pilecap_def_count)
            continue;
        const pile_cap_def& D = fnd_pilecap_defs[r.definition];
        const design_rule_record& rule = slab_design_rule(D.design_rule);
        double cz[pile_work_size], cx[pile_work_size], pz[pile_work_size], px[pile_work_size];
        double Wx = 0, Wz = 0, tip = 0, back = 0;
        int32_t nc = 0, np = 0;
        const int32_t support = k < rows.size() ? rows[k] : -1;
        pile_cap_geometry(r.definition, r.point, support, cz, cx, &Wx, &Wz, &tip, &back, &nc, pz, px, &np, 0);
        char mark[16];
        std::snprintf(mark, sizeof mark, "PC%d", ++number);
        row.add(mark, 5).add("1", 4);
        if (nc < 5) {
            row.add((fixed1(r.plan[1]) + " x " + fixed1(r.plan[0]) + " x " + fixed1(D.thickness)).c_str(), 26);
        } else {
            footnote = true;
            row.add((fixed1(r.plan[1]) + " (" + fixed1(r.plan[3]) + ") x " + fixed1(r.plan[0]) + " (" +
                     fixed1(r.plan[2]) + ") x " + fixed1(D.thickness))
                        .c_str(),
                    26);
        }
        const pile_def* E = pile_of(D.pile_def);
        row.add(E ? trimmed(E->label).c_str() : "", 10);
        const int32_t top = rule.rebar_ints[3], bottom = rule.rebar_ints[4];
        const double C = rule.cover_bottom;
        row.add(cap_bar_cell(r.required_steel[top_x], top, Wx, C, d.DF).c_str(), 17);
        row.add(cap_bar_cell(r.required_steel[bottom_x], bottom, Wx, C, d.DF).c_str(), 17);
        row.add(cap_bar_cell(r.required_steel[top_z], top, Wz, C, d.DF).c_str(), 17);
        row.add(cap_bar_cell(r.required_steel[bottom_z], bottom, Wz, C, d.DF).c_str(), 17);
        row.add(format_spread_number(D.ped_height), 12);
        row.add((fixed1(D.ped_z) + " x " + fixed1(D.ped_x)).c_str(), 14);
        if (r.pedestal_designed) {
            std::snprintf(text, sizeof text, "%d - %s", r.pedestal.bar_count, bar_name(r.pedestal.bar_size).c_str());
            row.add(text, 10);
            std::snprintf(text, sizeof text, "%s@%d %s", bar_name(rule.rebar_ints[6]).c_str(),
                          static_cast<int>(round_to_ten_thousandth(r.pedestal.tie_spacing)), Dl);
            row.add(text, 15);
        } else {  // no pedestal design: no bars to list
            row.add("-", 10).add("-", 15);
        }
        next_row();
    }
    if (footnote) {
        write_dxf_text(d.file, layer, left_x, y - R / 2, 0, 0,
                       "*Dimensions in parentheses are secondary dimensions of that pile cap", h, 1, 0, 2);
        y -= R;
    }
    y -= 20;
}

void write_dxf_pile_schedule(plan_drawing& d, double left_x, double& y)
{
    if (!any_support([](int32_t def) { return support_pile_definition(def) >= 0 || support_cap_definition(def) >= 0; }) ||
        !d.on(dxf_layer_pile_callout))
        return;
    const char* layer = d.layer(dxf_layer_pile_callout);
    const double h = 0.6 * d.th, R = 0.9 * d.th;
    std::vector<char> written(static_cast<size_t>(std::max(fnd_pile_def_count, 0)) + 5, 0);
    progress().set_text(progress_line::step, "Writing Pile Schedule...");
    progress().begin_stage(1);
    dxf_cell_list row(0.6 * d.th);
    const auto next_row = [&] {
        y -= R;
        write_dxf_cell_row(d.file, layer, row.count(), h, R, left_x, y, row.cells());
        row.clear();
    };
    row.add("Pile Schedule", 87);
    next_row();
    char side[60], embed[60];
    std::snprintf(side, sizeof side, "Diameter/Side (%s)", dimension_unit_label);
    std::snprintf(embed, sizeof embed, "Pile Embed (%s)", dimension_unit_label);
    row.add("Mark", 5).add("No.", 4).add("Shape", 26).add(side, 26).add(embed, 26);
    next_row();
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        const int32_t definition = fnd_point_supports[s].definition;
        int32_t k = support_pile_definition(definition);
        const int32_t cap = support_cap_definition(definition);
        if (cap >= 0)
            k = fnd_pilecap_defs[cap].pile_def;
        const pile_def* E = pile_of(k);
        if (!E || written[static_cast<size_t>(k)])
            continue;
        written[static_cast<size_t>(k)] = 1;
        char mark[16], count[16];
        std::snprintf(mark, sizeof mark, "PL%d", k + 1);
        std::snprintf(count, sizeof count, "%d", count_pile_placements(k));
        row.add(mark, 5).add(count, 4).add(E->shape != 0 ? "Square" : "Round", 26);
        row.add(format_fixed_number(E->diameter, 1), 26);
        row.add(format_fixed_number(E->embed, 1), 26);
        next_row();
    }
    y -= 20;
}
