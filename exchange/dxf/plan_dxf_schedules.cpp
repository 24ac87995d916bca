// The footing, pedestal and grade beam schedules below the foundation plot plan.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/number_format.h"
#include "core/progress.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/design_all_footings.h"
#include "design/design_cut_flexure.h"
#include "reports/report_drawing.h"
#include "design/punching_records.h"
#include "exchange/dxf/dxf_tables.h"
#include "exchange/dxf/plan_dxf_parts.h"
#include "files/fnd_results_file.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/member_geometry.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "walls/rounding_helpers.h"

namespace {

// Largest footing bar spacing, inches, before three times the thickness governs.
constexpr double footing_max_bar_spacing = 18.0;

std::string number(double value) { return format_spread_number(value); }

std::string bar_name(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_count ? trimmed(rebar_data[bar].name) : std::string();
}

// Draws the row's cells at y and empties it.
struct table {
    const plan_drawing& d;
    const char* layer;
    double x;
    dxf_cell_list row{0.6 * d.th};
    double h() const { return 0.6 * d.th; }
    double R() const { return 0.9 * d.th; }
    void draw(double y)
    {
        write_dxf_cell_row(d.file, layer, row.count(), h(), R(), x, y, row.cells());
        row.clear();
    }
};

struct footing_bar_input {
    double W;          // width across the bars, length units
    double LF, DF, C;  // inches per length and dimension unit, cover (dimension units)
    double thickness;  // dimension units
};

std::string na_cell(const std::string& bar, bool x_bars)
{
    return bar + " @ NA" + (x_bars ? " " : "");
}

// "%s @ %s max" for n bars over the width, or the "NA" form.
std::string spaced_cell(const std::string& bar, int32_t n, const footing_bar_input& in, bool x_bars)
{
    if (n < 2)
        return na_cell(bar, x_bars);
    const double s = (in.W * in.LF - 2 * in.C * in.DF) / (n - 1) / in.DF;
    if (!(s > 0))
        return na_cell(bar, x_bars);
    const double shown = std::atof(format_fixed_number(s, 2));
    return bar + " @ " + format_length_fraction(shown, 2) + " max";
}

std::string top_bar_cell(const footing_solution& r, int32_t count, const std::string& bar,
                         const footing_bar_input& in, bool x_bars)
{
    if (!r.has_top_bars || count <= 0)
        return "-";
    int32_t n = count;
    const double clear = in.W * in.LF - 2 * in.C * in.DF;
    const double t1 = n == 1 ? in.W * in.LF : clear / (n - 1);
    const double s_max = std::min(footing_max_bar_spacing, 3 * in.thickness * in.DF);
    if (t1 > s_max && s_max > 0)
        n = static_cast<int32_t>(std::floor(clear / s_max)) + 1;
    return spaced_cell(bar, n, in, x_bars);
}

std::string bottom_bar_cell(const footing_solution& r, int32_t count, const std::string& bar,
                            const footing_bar_input& in, bool x_bars)
{
    const int32_t direction = x_bars ? 1 : 2;
    if (r.controlling_direction != direction)
        return spaced_cell(bar, count, in, x_bars);
    const int32_t n = r.region_bar_count[1];
    if (n < 2)
        return na_cell(bar, x_bars);
    // The z bars' band width is taken without the division by the dimension factor.
    const double s = x_bars ? r.region_width[1] / (n - 1) / in.DF : r.region_width[1] / (n - 1);
    if (!(s > 0))
        return na_cell(bar, x_bars);
    return bar + " @ " + format_length_fraction(std::atof(format_fixed_number(s, 2)), 2) + " max";
}

double write_footing_table(plan_drawing& d, footing_mark_state& marks, double Q, double& a7, double& w7, double& t)
{
    const double R = 0.9 * d.th;
    double y = Q - R;
    if (fnd_footing_solution_count <= 0 || !d.on(dxf_layer_footing_label))
        return y;
    t = 20;
    a7 = 3 * R;
    w7 = 159 * 0.6 * d.th;
    table tab{d, d.layer(dxf_layer_footing_label), d.schedule_left()};
    const char* L = units_labels[label_slot_lengths];
    const char* Dl = dimension_unit_label;
    char text[120];
    tab.row.add("Footing Pad Schedule", 107).add("Footing Pedestal Schedule", 52);
    tab.draw(y);
    std::snprintf(text, sizeof text, "Footing Size (%s x %s x %s)", L, L, Dl);
    tab.row.add(" ", 5).add(" ", 4).add(text, 26).add("x-bars", 36).add("z-bars", 36);
    tab.row.add(" ", 12).add(" ", 14).add(" ", 10).add(" ", 16);
    tab.draw(y -= R);
    char height[40], size[60];
    std::snprintf(height, sizeof height, "Height (%s)", Dl);
    std::snprintf(size, sizeof size, "Size (%s x %s)", Dl, Dl);
    tab.row.add("Mark", 5).add("No.", 4).add("(X Width x Z Width x Thk)", 26).add("Top", 18).add("Bottom", 18);
    tab.row.add("Top", 18).add("Bottom", 18).add(height, 12).add(size, 14).add("Flex. Bars", 10).add("Ties", 16);
    tab.draw(y -= R);
    int32_t written = 0;
    for (int32_t k = 0; k < fnd_footing_solution_count; ++k) {
        const footing_solution* r = fnd_footing_solutions[k];
        if (!r || r->designed != 1 || r->footing_def_index < 0 || r->footing_def_index >= fnd_footing_def_count)
            continue;
        const int32_t def = r->footing_def_index;
        const footing_def& D = fnd_footing_defs[def];
        if (D.option_d && marks.count[static_cast<size_t>(def)] == 0)
            continue;
        progress().step();
        ++written;
        char mark[24], count[24];
        if (D.option_d) {
            std::snprintf(mark, sizeof mark, "F%d", marks.mark[static_cast<size_t>(def)]);
            std::snprintf(count, sizeof count, "%d", marks.count[static_cast<size_t>(def)]);
            marks.count[static_cast<size_t>(def)] = 0;
        } else {
            std::snprintf(mark, sizeof mark, "F%d", written);
            std::snprintf(count, sizeof count, "1");
        }
        const std::string dims = number(r->width) + " x " + number(r->length) + " x " + number(r->thickness);
        tab.row.add(mark, 5).add(count, 4).add(dims.c_str(), 26);
        const design_rule_record& rule = slab_design_rule(D.design_rule);
        const std::string top = bar_name(rule.rebar_ints[3]), bottom = bar_name(rule.rebar_ints[4]);
        const double LF = length_unit_factor > 0 ? length_unit_factor : 1.0;
        const footing_bar_input across_x{r->length, LF, d.DF, rule.cover_bottom, r->thickness};
        const footing_bar_input across_z{r->width, LF, d.DF, rule.cover_bottom, r->thickness};
        tab.row.add(top_bar_cell(*r, r->top_bar_count_x, top, across_x, true).c_str(), 18);
        tab.row.add(bottom_bar_cell(*r, r->bottom_bar_count_x, bottom, across_x, true).c_str(), 18);
        tab.row.add(top_bar_cell(*r, r->top_bar_count_z, top, across_z, false).c_str(), 18);
        tab.row.add(bottom_bar_cell(*r, r->bottom_bar_count_z, bottom, across_z, false).c_str(), 18);
        if (r->has_pedestal) {
            const std::string ped = number(D.ped_x) + " x " + number(D.ped_z);
            tab.row.add(number(D.ped_height).c_str(), 12).add(ped.c_str(), 14);
            std::snprintf(text, sizeof text, "%d - %s ", r->pedestal_bar_count, bar_name(rule.rebar_ints[5]).c_str());
            tab.row.add(text, 10);
            std::snprintf(text, sizeof text, "%s @ %d %s max", bar_name(rule.rebar_ints[6]).c_str(),
                          static_cast<int>(round_to_ten_thousandth(r->pedestal_tie_spacing)), Dl);
            tab.row.add(text, 16);
        } else {
            tab.row.add("-", 12).add("-", 14).add("-", 10).add("-", 16);
        }
        tab.draw(y -= R);
        a7 += R;
    }
    return y;
}

double write_pedestal_table(plan_drawing& d, double a7, double& w7, double t)
{
    const double R = 0.9 * d.th;
    double y = d.schedule_lowest() - a7 - 2 * d.overhang - t - R;
    table tab{d, d.layer(dxf_layer_pedestal_callout), d.schedule_left() + d.overhang};
    if (w7 == 0)
        w7 = d.overhang + 116 * 0.6 * d.th;
    const char* Dl = dimension_unit_label;
    char height[40], size[60], text[120];
    tab.row.add("Pedestal Schedule", 116);
    tab.draw(y);
    std::snprintf(height, sizeof height, "Height (%s)", Dl);
    std::snprintf(size, sizeof size, "Size (%s x %s)", Dl, Dl);
    tab.row.add("Mark", 5).add("No.", 4).add(height, 26).add(size, 27).add("Flex. Bars", 27).add("Shear Ties", 27);
    tab.draw(y -= R);
    for (int32_t i = 0; i < fnd_pedestal_count; ++i) {
        progress().step();
        const fnd_pedestal& p = fnd_pedestals[i];
        char mark[24], count[24];
        std::snprintf(mark, sizeof mark, "P%d", i + 1);
        std::snprintf(count, sizeof count, "%d", i + 1);
        int32_t type = -1, family = -1;
        section_props props{};
        get_shape_props(p.shape, &type, &family, &props, 0.0);
        const std::string dims = type == shape_concrete_round
                                     ? number(props.dimensions[0] / d.DF)
                                     : number(props.dimensions[0] / d.DF) + " x " + number(props.dimensions[1] / d.DF);
        tab.row.add(mark, 5).add(count, 4).add(number(p.height).c_str(), 26).add(dims.c_str(), 27);
        const pedestal_design_envelope* e =
            static_cast<size_t>(i) < fnd_pedestal_results.size() ? &fnd_pedestal_results[static_cast<size_t>(i)].envelope
                                                                 : nullptr;
        if (p.height * d.DF > 1e-8 && e) {
            const design_rule_record& rule = slab_design_rule(p.design_rule);
            std::snprintf(text, sizeof text, "%d - %s ", e->bar_count, bar_name(rule.rebar_ints[5]).c_str());
            tab.row.add(text, 27);
            std::snprintf(text, sizeof text, "%s @ %s %s max", bar_name(rule.rebar_ints[6]).c_str(),
                          format_fixed_number(e->tie_spacing, 2), Dl);
            tab.row.add(text, 27);
        } else {
            tab.row.add("-", 27).add("-", 27);
        }
        tab.draw(y -= R);
    }
    return y;
}

template <typename T>
int32_t chain_length(const T* head)
{
    int32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

std::string bars_cell(const int32_t bars[2])
{
    if (bars[0] < 1 || bars[1] < 0)
        return "-";
    return std::to_string(bars[0]) + " - " + bar_name(bars[1]);
}

// One grade beam's block; returns its bottom.
double write_beam_block(plan_drawing& d, int32_t row, double x, double O, int32_t k)
{
    const double R = 0.9 * d.th, ch = 0.6 * d.th, h = 0.6 * d.th;
    const char* layer = d.layer(dxf_layer_beam_text);
    const char* L = units_labels[label_slot_lengths];
    const fnd_bm_term* term = fnd_bm_terms ? &fnd_bm_terms[row] : nullptr;
    const cur_tenstl_term* flex =
        term && term->tenstl ? static_cast<const cur_tenstl_term*>(term->tenstl->head) : nullptr;
    const shrstl_term* shear = term && term->shrstl ? static_cast<const shrstl_term*>(term->shrstl->head) : nullptr;
    const int32_t N = std::max(chain_length(flex), 1);
    double length = 0;
    beam_plan_length(row, &length);
    const int32_t sections = global_params.fnd_num_sections > 1 ? global_params.fnd_num_sections : 2;
    const double q = length / (sections - 1);
    const double bottom = O - k * R * N;

    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(fnd_beams[row].shape, &type, &family, &props, 0.0);
    dxf_cell_list cells(ch);
    const std::string size = number(props.dimensions[1] / d.DF) + " x " + number(props.dimensions[0] / d.DF);
    cells.add(trimmed(fnd_beams[row].label).c_str(), 8).add(size.c_str(), 16);
    write_dxf_cell_row(d.file, layer, cells.count(), h, k * R * N, x, bottom, cells.cells());

    double span_y = O - k * R;
    double y = O;
    const cur_tenstl_term* span = flex;
    const shrstl_term* regions = shear;
    for (int32_t s = 0; s < N; ++s) {
        cells.clear();
        char text[120];
        if (N == 1)
            std::snprintf(text, sizeof text, "1");
        else
            std::snprintf(text, sizeof text, "%d(%s ~ %s %s)", N, number(span ? span->span_start : 0).c_str(),
                          number(span ? span->span_end : 0).c_str(), L);
        cells.add(text, 14);
        write_dxf_cell_column(d.file, layer, 1, h, k * R, x + 24 * ch, span_y, cells.cells());
        span_y -= k * R;
        // Rows: bars at the start, middle and end, each with the shear region it shows.
        const int32_t regions_shown[4] = {1, k == 4 ? 2 : 4, k == 4 ? 3 : 0, 4};
        const int32_t bound_pairs[5][2] = {{0, 0}, {0, 1}, {1, 2}, {3, 4}, {4, 5}};
        const char* locations[4] = {"Start", "Middle", "End", " "};
        for (int32_t r = 0; r < k; ++r) {
            cells.clear();
            cells.add(locations[r], 8);
            if (r < 3 && span) {
                cells.add(bars_cell(span->bars[2 * r]).c_str(), 10);
                cells.add(bars_cell(span->bars[2 * r + 1]).c_str(), 10);
            } else if (r < 3) {
                cells.add("-", 10).add("-", 10);
            } else {
                cells.add(" ", 10).add(" ", 10);
            }
            const int32_t region = regions_shown[r];
            if (region == 0) {
                cells.add(" ", 8).add(" ", 15).add(" ", 15);
            } else {
                const int32_t i = region - 1;
                if (regions && regions->spaces[i] >= 1 && regions->bar[i] >= 0) {
                    const int32_t* b = bound_pairs[region];
                    const std::string bounds =
                        number(regions->bounds[b[0]] * q) + " ~ " + number(regions->bounds[b[1]] * q) + " " + L;
                    const std::string spacing = number(regions->spacing_value[i]) + " " + dimension_unit_label;
                    cells.add(bar_name(regions->bar[i]).c_str(), 8).add(bounds.c_str(), 15).add(spacing.c_str(), 15);
                } else {
                    cells.add("-", 8).add("-", 15).add("-", 15);
                }
            }
            y -= R;
            write_dxf_cell_row(d.file, layer, cells.count(), h, R, x + 38 * ch, y, cells.cells());
        }
        span = span ? span->next : nullptr;
        regions = regions ? regions->next : nullptr;
    }
    return bottom;
}

double write_grade_beam_table(plan_drawing& d, double Q, double w7)
{
    const double R = 0.9 * d.th;
    table tab{d, d.layer(dxf_layer_beam_text), d.schedule_left() + w7 + d.overhang};
    double y = Q - R;
    char size[60];
    tab.row.add("Grade Beam Schedule", 104);
    tab.draw(y);
    std::snprintf(size, sizeof size, "Size(%s x %s)", dimension_unit_label, dimension_unit_label);
    tab.row.add(" ", 8).add(size, 16).add(" ", 14).add(" ", 8).add("Flex Reinforcing", 20).add("Shear Ties", 38);
    tab.draw(y -= R);
    tab.row.add("Mark", 8).add("(Width x Depth)", 16).add("Span", 14).add("Location", 8).add("Top", 10);
    tab.row.add("Bottom", 10).add("Size", 8).add("Region", 15).add("Max. Spacing", 15);
    tab.draw(y -= R);
    const int32_t k = std::max(global_params.fnd_shear_region_count, 3) == 4 ? 4 : 3;
    double O = y;
    for (int32_t row = 0; row < fnd_beam_count; ++row) {
        progress().step();
        O = write_beam_block(d, row, tab.x, O, k);
    }
    return O;
}

}  // namespace

double write_dxf_plan_schedules(plan_drawing& d, footing_mark_state& marks)
{
    const double R = 0.9 * d.th;
    const double Q = d.schedule_lowest() - 2 * d.overhang;
    double a7 = 0, w7 = 0, t = 0;
    double last = Q - R;
    const int32_t range = fnd_footing_solution_count + fnd_beam_count + fnd_pedestal_count + 1;
    progress().set_text(progress_line::step, "Writing Schedules...");
    progress().begin_stage(range);
    last = std::min(last, write_footing_table(d, marks, Q, a7, w7, t));
    progress().set_text(progress_line::step, "Writing Schedules...");
    progress().begin_stage(range);
    if (fnd_pedestal_count > 0 && d.on(dxf_layer_pedestal_callout))
        last = std::min(last, write_pedestal_table(d, a7, w7, t));
    if (fnd_beam_count > 0 && d.on(dxf_layer_beam_text) && fnd_results_available)
        last = std::min(last, write_grade_beam_table(d, Q, w7) - R);
    return last - t;
}
