// The span results of the foundation beam page: span information, soil bearing, bending steel and
// bending span results, shear steel and shear span results, and the end of the results part.
#include "reports/detail_page/foundation/fnd_beam_page.h"

#include "analysis/fnd_soil_pressure.h"
#include "analysis/plate_element_forces.h"
#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "model/design_rules.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "reports/detail_page/page_state.h"
#include "reports/unity_text.h"
#include "settings/global_params.h"
#include "sparse_solver/skyline_neighbours.h"
#include "units/unit_labels.h"

#include <vector>

namespace {

constexpr double no_pressure = -0.99;

struct column {
    int32_t from, to;
};

void header_row(detail_page& page, std::initializer_list<std::pair<std::string, column>> cells)
{
    page.select(report_label_font);
    for (const auto& [text, c] : cells)
        page.centred(text, page.left + c.from, page.left + c.to, page.y, report_black);
    page.y += page.line_height + page.line_height / 4;
    page.select(report_value_font);
}

void cell(detail_page& page, const std::string& text, column c)
{
    page.centred(text, page.left + c.from, page.left + c.to, page.y, report_dark_blue);
}

void title(detail_page& page, const char* text)
{
    page.text(report_value_font, page.left + 10, page.y, text, report_black);
    page.y += page.line_height;
}

std::string lu(const char* format, int32_t slot)
{
    return page_format(format, page_unit_label(slot));
}

// Positions of the six bending rows: top-left, bottom-left, top-middle, bottom-middle, top-right,
// bottom-right; bar callouts in that order, blocks and required steel by face then zone.
struct bending_row {
    const char* location;
    const char* face;
    int32_t bars;   // index into bars[]
    int32_t block;  // tenstl_region
};
constexpr bending_row bending_rows[6] = {
    {"Left", "T", 0, region_top_left},  {"", "B", 1, region_bot_left},   {"Mid", "T", 2, region_top_middle},
    {"", "B", 3, region_bot_middle},    {"Right", "T", 4, region_top_right}, {"", "B", 5, region_bot_right},
};

int32_t row_station(const cur_tenstl_term& t, int32_t row)
{
    switch (row) {
    case 0:
    case 1: return t.blocks[region_top_left].station;
    case 2: return t.blocks[region_top_middle].station;
    case 3: return t.blocks[region_bot_middle].station;
    default: return t.blocks[region_top_right].station;
    }
}

bool span_information(detail_page& page, const fnd_beam_page_state& state)
{
    if (page.page_break((state.span_count + 2) * page.line_height))
        return false;
    title(page, "Span Information");
    bool first = true;
    for (const cur_tenstl_term* t : bending_spans(state)) {
        if (first)
            header_row(page, {{"Span", {10, 70}},
                              {lu("Span Length (%s)", label_slot_lengths), {70, 180}},
                              {lu("I-Face Dist. (%s)", label_slot_dimensions), {180, 290}},
                              {lu("J-Face Dist. (%s)", label_slot_dimensions), {290, 400}}});
        first = false;
        cell(page, page_format("%d", t->span), {10, 70});
        std::string start = format_fixed_number(t->span_start, 1);
        cell(page, start + " - " + format_fixed_number(t->span_end, 1), {70, 180});
        cell(page, "0", {180, 290});
        cell(page, "0", {290, 400});
        page.y += page.line_height;
    }
    page.y += page.line_height;
    return true;
}

bool bending_tables(detail_page& page, const fnd_beam_page_state& state)
{
    const std::vector<const cur_tenstl_term*> spans = bending_spans(state);
    for (size_t k = 0; k < spans.size(); ++k) {
        if (page.page_break((k == 0 ? 10 : 6) * page.line_height))
            return false;
        if (k == 0) {
            title(page, "Bending Steel");
            header_row(page, {{"Span", {10, 70}}, {"Loc", {70, 130}}, {"Top/Bot", {130, 190}}, {"Bars Provided", {190, 280}}});
        }
        const cur_tenstl_term& t = *spans[k];
        for (int32_t r = 0; r < 6; ++r) {
            const bending_row& row = bending_rows[r];
            cell(page, r == 0 ? page_format("%d", t.span) : std::string(), {10, 70});
            cell(page, row.location, {70, 130});
            cell(page, row.face, {130, 190});
            std::string bars = format_rebar_text(t.bars[row.bars][0], t.bars[row.bars][1], 0, 0);
            cell(page, bars.empty() ? "-" : bars, {190, 280});
            page.y += page.line_height;
        }
        page.y += page.line_height / 4;
    }
    page.y += page.line_height;
    for (size_t k = 0; k < spans.size(); ++k) {
        if (page.page_break((k == 0 ? 10 : 6) * page.line_height))
            return false;
        if (k == 0) {
            title(page, "Bending Span Results");
            const std::string dims = page_unit_label(label_slot_dimensions);
            header_row(page, {{"Span", {10, 70}},
                              {lu("Loc (%s)", label_slot_lengths), {70, 130}},
                              {"Top/Bot", {130, 190}},
                              {lu("Mnz (%s)", label_slot_moments), {190, 280}},
                              {"Rho Min", {280, 370}},
                              {"Rho Max", {340, 430}},
                              {"Rho", {400, 490}},
                              {"As Prvd (" + dims + "^2)", {460, 550}},
                              {"As Reqd (" + dims + "^2)", {560, 650}}});
        }
        const cur_tenstl_term& t = *spans[k];
        for (int32_t r = 0; r < 6; ++r) {
            const bending_row& row = bending_rows[r];
            const tenstl_region_block& b = t.blocks[row.block];
            const double location = row_station(t, r) * state.station_spacing;
            cell(page, r == 0 ? page_format("%d", t.span) : std::string(), {10, 70});
            cell(page, location < zero_tolerance ? std::string("-") : std::string(format_fixed_number(location, 1)), {70, 130});
            cell(page, row.face, {130, 190});
            cell(page, format_browse_number(b.capacity), {190, 280});
            cell(page, format_fixed_number(b.min_steel_ratio, 4), {280, 370});
            cell(page, format_fixed_number(b.max_steel_ratio, 4), {340, 430});
            cell(page, format_fixed_number(b.steel_ratio, 4), {400, 490});
            cell(page, format_browse_number(b.area_provided), {460, 550});
            const double required = t.area_required[row.block];
            cell(page, required < 0.0 ? std::string("NA") : std::string(format_browse_number(required)), {550, 640});
            page.y += page.line_height;
        }
        page.y += page.line_height / 4;
    }
    return true;
}

// The region rows of a span: regions 1 to 4, or 1 and 4 with two regions per span. Bounds of
// region k: b0-b1, b1-b2, b3-b4, b4-b5.
std::vector<int32_t> shown_regions()
{
    if (global_params.fnd_shear_region_count == 2)
        return {0, 3};
    return {0, 1, 2, 3};
}

std::string region_text(const shrstl_term& t, int32_t region, double spacing)
{
    static const int32_t first[4] = {0, 1, 3, 4};
    const double a = t.bounds[first[region]] * spacing, b = t.bounds[first[region] + 1] * spacing;
    if (a < 0.0 || b < 0.0)
        return " - ";
    std::string start = format_fixed_number(a, 1);
    return start + " - " + format_fixed_number(b, 1);
}

bool shear_tables(detail_page& page, const fnd_beam_page_state& state)
{
    const std::vector<const shrstl_term*> spans = shear_spans(state);
    for (size_t k = 0; k < spans.size(); ++k) {
        if (page.page_break((k == 0 ? 8 : 4) * page.line_height))
            return false;
        if (k == 0) {
            title(page, "Shear Steel");
            header_row(page, {{"Span", {10, 70}}, {lu("Region (%s)", label_slot_lengths), {70, 160}}, {"Bars Provided", {160, 250}}});
        }
        const shrstl_term& t = *spans[k];
        bool first = true;
        for (int32_t region : shown_regions()) {
            cell(page, first ? page_format("%d", t.span) : std::string(), {10, 70});
            cell(page, region_text(t, region, state.station_spacing), {70, 160});
            cell(page, format_rebar_text(state.rule->legs_per_stirrup, t.bar[region], t.spacing[region], 1), {160, 250});
            page.y += page.line_height;
            first = false;
        }
        page.y += page.line_height / 4;
    }
    page.y += page.line_height;
    for (size_t k = 0; k < spans.size(); ++k) {
        if (page.page_break((k == 0 ? 8 : 4) * page.line_height))
            return false;
        if (k == 0) {
            title(page, "Shear Span Results");
            const std::string dims = page_unit_label(label_slot_dimensions);
            header_row(page, {{"Span", {10, 70}},
                              {lu("Region (%s)", label_slot_lengths), {70, 160}},
                              {lu("Vn (%s)", label_slot_forces), {160, 250}},
                              {lu("Vc (%s)", label_slot_forces), {250, 340}},
                              {lu("Vs (%s)", label_slot_forces), {340, 430}},
                              {"As Reqd (" + dims + "^2)", {430, 520}},
                              {"As Prvd (" + dims + "^2)", {520, 610}}});
        }
        const shrstl_term& t = *spans[k];
        bool first = true;
        for (int32_t region : shown_regions()) {
            cell(page, first ? page_format("%d", t.span) : std::string(), {10, 70});
            cell(page, region_text(t, region, state.station_spacing), {70, 160});
            cell(page, format_browse_number(t.vn[region]), {160, 250});
            cell(page, format_browse_number(t.vc[region]), {250, 340});
            cell(page, format_browse_number(t.vs[region]), {340, 430});
            cell(page, format_browse_number(t.avs_required[region]), {430, 520});
            cell(page, format_browse_number(t.avs_provided[region]), {520, 610});
            page.y += page.line_height;
            first = false;
        }
        page.y += page.line_height / 4;
    }
    return true;
}

}  // namespace

std::vector<const cur_tenstl_term*> bending_spans(const fnd_beam_page_state& state)
{
    std::vector<const cur_tenstl_term*> spans;
    const conc_result_row* row = state.term ? state.term->tenstl : nullptr;
    for (const cur_tenstl_term* t = row ? static_cast<const cur_tenstl_term*>(row->head) : nullptr;
         t && static_cast<int32_t>(spans.size()) < state.span_count; t = t->next)
        spans.push_back(t);
    return spans;
}

std::vector<const shrstl_term*> shear_spans(const fnd_beam_page_state& state)
{
    std::vector<const shrstl_term*> spans;
    const conc_result_row* row = state.term ? state.term->shrstl : nullptr;
    for (const shrstl_term* t = row ? static_cast<const shrstl_term*>(row->head) : nullptr;
         t && static_cast<int32_t>(spans.size()) < state.span_count; t = t->next)
        spans.push_back(t);
    return spans;
}

beam_soil_bearing governing_soil_bearing(const beam_soil_entry* entries, int32_t count)
{
    beam_soil_bearing result;
    double largest = -1e32, last = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const beam_soil_entry& e = entries[i];
        if (e.pressure != no_pressure && e.pressure >= 0.0 && e.allowable != 0.0)
            last = e.pressure / e.allowable;
        if (last > largest) {
            largest = last;
            result.found = true;
            result.governing = e;
            result.ratio = last;
        }
    }
    return result;
}

int32_t fnd_beam_soil_entries(int32_t row, beam_soil_entry* entries, int32_t capacity)
{
    const auto& points = fnd_max_soil_prs_points.beams;
    if (row < 0 || static_cast<size_t>(row) >= points.size() || !fnd_LC_data)
        return 0;
    int32_t n = 0;
    for (int32_t c = 0; c < fnd_LC_count && n < capacity; ++c) {
        if (!fnd_LC_data[c].solve || !fnd_LC_data[c].service)
            continue;
        if (static_cast<size_t>(c) >= points[row].size() || static_cast<size_t>(c) >= fnd_results.combinations.size())
            continue;
        const int32_t point = points[row][static_cast<size_t>(c)];
        const auto& stresses = fnd_results.combinations[static_cast<size_t>(c)].node_stresses;
        if (point < 0 || point >= fnd_point_count || static_cast<size_t>(point) >= stresses.size())
            continue;
        beam_soil_entry& e = entries[n++];
        e.combination = c;
        e.pressure = stresses[static_cast<size_t>(point)].values[fnd_ns_soil_pressure];
        e.allowable = stresses[static_cast<size_t>(point)].values[fnd_ns_allowable];
        e.point_label = fnd_points[point].label;
    }
    return n;
}

void draw_soil_bearing(detail_page& page, const beam_soil_bearing& bearing)
{
    if (!bearing.found)
        return;
    title(page, "Soil Bearing");
    header_row(page, {{"Span", {10, 70}},
                      {lu("Pressure (%s)", label_slot_area_loads), {70, 180}},
                      {lu("Allowable (%s)", label_slot_area_loads), {180, 290}},
                      {"Point", {290, 400}},
                      {"UC", {400, 510}}});
    cell(page, "1", {10, 70});
    cell(page, format_fixed_number(bearing.governing.pressure, 3), {70, 180});
    cell(page, format_fixed_number(bearing.governing.allowable, 3), {180, 290});
    cell(page, trim_copy(bearing.governing.point_label, 1), {290, 400});
    cell(page, page_format("%.3f", bearing.ratio), {400, 510});
    page.y += 2 * page.line_height;
}

bool fnd_beam_span_results(detail_page& page, const fnd_beam_page_state& state)
{
    if (!span_information(page, state))
        return false;
    std::vector<beam_soil_entry> entries(static_cast<size_t>(fnd_LC_count > 0 ? fnd_LC_count : 0));
    const int32_t n = fnd_beam_soil_entries(state.row, entries.data(), static_cast<int32_t>(entries.size()));
    draw_soil_bearing(page, governing_soil_bearing(entries.data(), n));
    if (!state.flex_layout && !bending_tables(page, state))
        return false;
    page.y += page.line_height;
    if (!state.shear_layout_found && !shear_tables(page, state))
        return false;
    return true;
}

void fnd_beam_results_end(detail_page& page)
{
    page.footer(page.page_number);
    page.set_height(page.y + 50);
}
