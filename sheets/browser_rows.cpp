#include "sheets/browser_rows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/dynamic_results.h"
#include "analysis/fnd_boundary_records.h"
#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "analysis/fnd_results_recovery.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/conc_design_records.h"
#include "design/design_all_footings.h"
#include "design/member_check_results.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/dynamics_settings.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/result_sort.h"
#include "results/solution_flags.h"
#include "sheets/results_browser.h"
#include "results/design_cut_list.h"

namespace {

constexpr int32_t listed = 1;

// One line of a combination table: the combination, the item, the item's group key and the sort
// position of its result row in that combination.
struct combination_line {
    int32_t combination;
    int32_t item;
    int32_t group;
    int32_t position;
    int32_t station;
};

bool combination_solved(int32_t k, bool service_only)
{
    if (k < 0 || k >= fnd_LC_count || !fnd_LC_data[k].solved)
        return false;
    return !service_only || fnd_LC_data[k].service;
}

int32_t solved_combination_count(bool service_only)
{
    const int32_t stored = static_cast<int32_t>(fnd_results.combinations.size());
    int32_t n = 0;
    for (int32_t k = 0; k < fnd_LC_count && k < stored; ++k)
        n += combination_solved(k, service_only);
    return n;
}

bool beam_has_results(int32_t b)
{
    return (fnd_beams[b].member_flags & 0x12) == 0x12;
}

// Sections shown per foundation beam and the solved stations between two of them.
int32_t beam_sections()
{
    return fnd_results.num_sections_display > 0 ? fnd_results.num_sections_display : 0;
}

// The record shown at position i of a combination: its place in the sheet's display order.
int32_t shown_record(const std::vector<int32_t>* order, int32_t i)
{
    return order && i < static_cast<int32_t>(order->size()) ? (*order)[static_cast<size_t>(i)] : i;
}

// Beams whose section records a combination holds.
int32_t stored_beams(const fnd_combination_results& lc)
{
    const int32_t s = fnd_results.num_sections;
    return s > 0 ? std::min(fnd_beam_count, static_cast<int32_t>(lc.beam_forces.size()) / s) : 0;
}

// Reaction records before the totals line.
int32_t reactions_before_total(const fnd_combination_results& lc)
{
    const auto n = static_cast<int32_t>(lc.reactions.size());
    return n > 0 && lc.reactions.back().item == reaction_total_number ? n - 1 : n;
}

// The listed result lines of a combination table in walk order (combination outside, item inside;
// the items of a combination in the sheet's display order).
std::vector<combination_line> combination_lines(int32_t table_id)
{
    std::vector<combination_line> lines;
    const bool service_only = table_id == 30103;
    const int32_t stored = static_cast<int32_t>(fnd_results.combinations.size());
    for (int32_t k = 0; k < fnd_LC_count && k < stored; ++k) {
        if (!combination_solved(k, service_only))
            continue;
        const fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
        switch (table_id) {
        case 30103: {
            // Every reaction row but the total: the soil pressure of its point.
            const int32_t n = static_cast<int32_t>(lc.reactions.size()) - 1;
            const std::vector<int32_t>* order = display_order(table_id, k, reactions_before_total(lc));
            const std::vector<int32_t>* ranks = soil_pressure_ranks(k);
            for (int32_t i = 0; i < n; ++i) {
                const int32_t r = shown_record(order, i);
                const reaction_result& row = lc.reactions[static_cast<size_t>(r)];
                const int32_t point = row.item - 1;
                const int32_t rank = ranks && r < static_cast<int32_t>(ranks->size()) ? (*ranks)[static_cast<size_t>(r)] : -1;
                if (row.state == listed && point >= 0 && point < static_cast<int32_t>(lc.node_stresses.size()))
                    lines.push_back({k, point, r, rank, 0});
            }
            break;
        }
        case 30110: {
            const std::vector<int32_t>* order = display_order(table_id, k, reactions_before_total(lc));
            for (int32_t i = 0; i < static_cast<int32_t>(lc.reactions.size()); ++i) {
                const int32_t r = shown_record(order, i);
                if (lc.reactions[static_cast<size_t>(r)].state == listed)
                    lines.push_back({k, r, r, lc.reactions[static_cast<size_t>(r)].rank, 0});
            }
            break;
        }
        case 30109: {
            const auto n = static_cast<int32_t>(lc.deflections.size());
            const std::vector<int32_t>* order = display_order(table_id, k, n);
            for (int32_t i = 0; i < n; ++i) {
                const int32_t p = shown_record(order, i);
                if (lc.deflections[static_cast<size_t>(p)].header.state == listed)
                    lines.push_back({k, p, p, lc.deflections[static_cast<size_t>(p)].header.rank, 0});
            }
            break;
        }
        case 30114:
        case 30115: {
            // The corner forces are listed with their plates and ranked in their own records.
            const bool corners = table_id == 30115;
            const auto n = static_cast<int32_t>(lc.elements.size());
            const std::vector<int32_t>* order =
                display_order(table_id, k, corners ? static_cast<int32_t>(lc.corner_forces.size()) : n);
            for (int32_t i = 0; i < n; ++i) {
                const int32_t p = shown_record(order, i);
                if (p >= n)
                    continue;
                const result_header& h = lc.elements[static_cast<size_t>(p)].header;
                if (h.state != listed)
                    continue;
                const int32_t rank = corners && p < static_cast<int32_t>(lc.corner_forces.size())
                                         ? lc.corner_forces[static_cast<size_t>(p)].header.rank
                                         : h.rank;
                for (int32_t corner = 0; corner < (corners ? 4 : 1); ++corner)
                    lines.push_back({k, p, p, rank, corner});
            }
            break;
        }
        case 30104: {
            const int32_t n = beam_sections();
            const int32_t stride = fnd_results.num_sections_display > 0 ? fnd_results.num_sections_between + 1 : 1;
            const std::vector<int32_t>* order = display_order(table_id, k, stored_beams(lc));
            for (int32_t i = 0; i < fnd_beam_count; ++i) {
                const int32_t b = shown_record(order, i);
                const size_t first = static_cast<size_t>(b) * static_cast<size_t>(fnd_results.num_sections);
                if (!beam_has_results(b) || first >= lc.beam_forces.size() || lc.beam_forces[first].header.state != listed)
                    continue;
                for (int32_t s = 0; s < n; ++s)
                    lines.push_back({k, b, b, lc.beam_forces[first].header.rank, s * stride});
            }
            break;
        }
        default:
            break;
        }
    }
    return lines;
}

bool is_combination_table(int32_t table_id)
{
    return table_id == 30103 || table_id == 30104 || table_id == 30109 || table_id == 30110 || table_id == 30114 ||
           table_id == 30115;
}

// The (beam, span) rows of the beam reinforcement tables: one per span of each beam's bending
// (30106) or shear (30107) design chain.
std::vector<std::pair<int32_t, int32_t>> beam_span_rows(int32_t table_id)
{
    std::vector<std::pair<int32_t, int32_t>> rows;
    if (!fnd_bm_terms)
        return rows;
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        const conc_result_row* chain = table_id == 30106 ? fnd_bm_terms[b].tenstl : fnd_bm_terms[b].shrstl;
        if (!chain || !chain->head)
            continue;
        int32_t span = 0;
        if (table_id == 30106) {
            for (auto* t = static_cast<const cur_tenstl_term*>(chain->head); t; t = t->next)
                rows.emplace_back(b, span++);
        } else {
            for (auto* t = static_cast<const shrstl_term*>(chain->head); t; t = t->next)
                rows.emplace_back(b, span++);
        }
    }
    return rows;
}

// Tables of every slab, beam or footing solution for each solved service combination.
int32_t per_service_items(int32_t table_id)
{
    switch (table_id) {
    case 30141: case 30142: case 30143: return fnd_slab_count;
    case 30144: return fnd_beam_count;
    case 30145: return fnd_footing_solution_count;
    default: return -1;
    }
}

// Tables whose cell routine maps the row to its item directly.
int32_t item_count(int32_t table_id)
{
    if (table_id >= 900 && table_id <= 904)
        return fnd_footing_solution_count;
    switch (table_id) {
    case 30147: return fnd_footing_solution_count;
    case 30102: return static_cast<int32_t>(free_design_cuts.size());
    case 30105: return fnd_beam_count;
    case 30108: return fnd_strip_count;
    case 30120: case 30121: case 30123: return fnd_pedestal_count;
    case 30126: case 30127: case 30129: return fnd_placed_pile_count;
    case 30131: case 30132: case 30133: case 30134: case 30135: return fnd_placed_pilecap_count;
    case 30161: case 30162: case 30163: case 30164: case 30165: case 30166: return fnd_retaining_wall_count;
    default: return -1;
    }
}

// Writes the look-up entries of a combination table in display order.
void build_combination_lut(result_grid_def& def, const std::vector<combination_line>& lines, bool by_item)
{
    const size_t rows = static_cast<size_t>(def.row_count);
    const bool stations = def.grid.table_id == 30104 || def.grid.table_id == 30115;
    def.row_key1.assign(rows, -1);
    def.row_key2.assign(rows, -1);
    def.row_group_start.assign(rows, 0);
    if (stations)
        def.row_key3.assign(rows, 0);
    auto put = [&](size_t at, const combination_line& line) {
        if (at >= rows)
            return;
        def.row_key1[at] = line.combination;
        def.row_key2[at] = line.item;
        if (stations)
            def.row_key3[at] = line.station;
    };
    // Member sections and the service tables keep combination order.
    if (!by_item || def.grid.table_id == 30104) {
        for (size_t r = 0; r < lines.size() && r < rows; ++r)
            put(r, lines[r]);
        return;
    }
    // By item: group the lines of each item; a sorted item's combinations go to their positions.
    int32_t max_group = -1;
    for (const combination_line& line : lines)
        max_group = std::max(max_group, line.group);
    std::vector<std::vector<const combination_line*>> groups(static_cast<size_t>(max_group + 1));
    for (const combination_line& line : lines)
        groups[static_cast<size_t>(line.group)].push_back(&line);
    size_t written = 0;
    for (const auto& group : groups) {
        if (group.empty())
            continue;
        const size_t g = written;
        const int32_t per = def.grid.table_id == 30115 ? 4 : 1;
        std::vector<char> used(group.size(), 0);
        size_t next_free = g;
        for (size_t i = 0; i < group.size(); i += static_cast<size_t>(per)) {
            const int32_t p = group[i]->position;
            size_t at = p >= 0 ? g + static_cast<size_t>(p) * static_cast<size_t>(per) : next_free;
            if (at + static_cast<size_t>(per) > g + group.size() || used[at - g])
                at = next_free;
            for (int32_t l = 0; l < per && i + static_cast<size_t>(l) < group.size(); ++l) {
                put(at + static_cast<size_t>(l), *group[i + static_cast<size_t>(l)]);
                used[at - g + static_cast<size_t>(l)] = 1;
            }
            while (next_free < g + group.size() && used[next_free - g])
                ++next_free;
        }
        if (g < rows)
            def.row_group_start[g] = 1;
        written += group.size();
    }
}

// The listed flag of stored record `group` of combination `k` in a combination table, or null.
int32_t* listed_flag(int32_t table_id, int32_t k, int32_t group)
{
    if (k < 0 || k >= static_cast<int32_t>(fnd_results.combinations.size()) || group < 0)
        return nullptr;
    fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
    const auto at = static_cast<size_t>(group);
    switch (table_id) {
    case 30103:  // the soil pressure rows follow their reaction rows
    case 30110: return at < lc.reactions.size() ? &lc.reactions[at].state : nullptr;
    case 30109: return at < lc.deflections.size() ? &lc.deflections[at].header.state : nullptr;
    case 30114:
    case 30115: return at < lc.elements.size() ? &lc.elements[at].header.state : nullptr;
    case 30104: {
        const size_t first = at * static_cast<size_t>(std::max(0, fnd_results.num_sections));
        return first < lc.beam_forces.size() ? &lc.beam_forces[first].header.state : nullptr;
    }
    default: return nullptr;
    }
}

// The stored records of a combination table that a walk visits, as (combination, record).
std::vector<std::pair<int32_t, int32_t>> table_records(int32_t table_id)
{
    std::vector<std::pair<int32_t, int32_t>> records;
    const int32_t stored = static_cast<int32_t>(fnd_results.combinations.size());
    for (int32_t k = 0; k < fnd_LC_count && k < stored; ++k) {
        if (!combination_solved(k, table_id == 30103))
            continue;
        const fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(k)];
        size_t n = 0;
        switch (table_id) {
        case 30103: n = lc.reactions.empty() ? 0 : lc.reactions.size() - 1; break;
        case 30110: n = lc.reactions.size(); break;
        case 30109: n = lc.deflections.size(); break;
        case 30114: case 30115: n = lc.elements.size(); break;
        case 30104: n = static_cast<size_t>(fnd_beam_count); break;
        default: break;
        }
        for (size_t r = 0; r < n; ++r)
            records.emplace_back(k, static_cast<int32_t>(r));
    }
    return records;
}

// The member code-check records of a frame table, or null for another table.
const member_check_table* check_table_of(int32_t table_id)
{
    if ((table_id >= 712 && table_id <= 716) || (table_id >= 801 && table_id <= 803))
        return &unity_results;
    switch (table_id) {
    case 804: return &wood_unity_results;
    case 810: return &cf_unity_results;
    case 912: return &alum_unity_results;
    default: return nullptr;
    }
}

bool is_frame_combination_table(int32_t table_id)
{
    return table_id == 710 || check_table_of(table_id);
}

// The frame programs' per-combination lines: one per listed joint deflection of each combination
// marked to solve (710), or one per member code-check record of each solved combination.
std::vector<combination_line> frame_lines(int32_t table_id)
{
    std::vector<combination_line> lines;
    if (!frame_solution_done || !LC_data)
        return lines;
    const member_check_table* checks = check_table_of(table_id);
    for (int32_t k = 0; k < LC_count; ++k) {
        if (table_id == 710) {
            const frame_combination_tables* tables = LC_data[k].solve ? frame_results_of(k) : nullptr;
            for (int32_t j = 0; tables && j < static_cast<int32_t>(tables->deflections.size()); ++j) {
                const result_header& h = tables->deflections[static_cast<size_t>(j)].header;
                if (h.state == listed)
                    lines.push_back({k, j, j, h.rank, 0});
            }
        } else if (const auto* records = checks && LC_data[k].solved ? check_records(*checks, k) : nullptr) {
            for (const member_check_record& r : *records)
                if (r.member >= 0 && r.member < member_count)
                    lines.push_back({k, r.member, r.member, -1, 0});
        }
    }
    return lines;
}

// Modes of the shown mass case, the residual line when there is one, and the total line.
int32_t frequency_lines()
{
    if (!dynamic_results_present)
        return 0;
    const bool eccentric = floor_3d_mode && frequency_mass_case >= 1 && frequency_mass_case <= 4;
    const int32_t modes = std::max(0, dynamic_solution_modes[eccentric ? frequency_mass_case : 0]);
    return modes + 1 + (!eccentric && residual_mode_included ? 1 : 0);
}

// The frame programs' tables that have a rule here; -1 for any other.
int32_t frame_table_rows(int32_t table_id)
{
    if (table_id >= 900 && table_id <= 904)
        return frame_footing_solution_count;
    if (is_frame_combination_table(table_id))
        return static_cast<int32_t>(frame_lines(table_id).size());
    switch (table_id) {
    case 808: return frequency_lines();
    case 809: return dynamic_results_present ? joint_count : 0;
    case 12061: return product_variant == 0 ? error_log_strings.floor.count : error_log_strings.frame.count;
    default: return -1;
    }
}

} // namespace

int32_t result_table_rows(int32_t table_id)
{
    if (product_variant != 3 && table_id != 12062 && table_id < 30000)
        return frame_table_rows(table_id);
    if (table_id == 12062)
        return error_log_strings.foundation.count;
    int32_t count = 0;
    if (table_id == 30106 || table_id == 30107) {
        count = fnd_results_available ? static_cast<int32_t>(beam_span_rows(table_id).size()) : 0;
    } else if (is_combination_table(table_id)) {
        if (fnd_results_available)
            count = static_cast<int32_t>(combination_lines(table_id).size());
    } else if (const int32_t items = per_service_items(table_id); items >= 0) {
        if (fnd_results_available)
            count = items * solved_combination_count(true);
    } else if (const int32_t items = item_count(table_id); items >= 0) {
        // The footing tables count without a solution switch; the others need foundation results.
        const bool footing = (table_id >= 900 && table_id <= 904) || table_id == 30147;
        count = footing || fnd_results_available ? items : 0;
    } else {
        return -1;
    }
    return count;
}

void browser_rows_build(int32_t table_id, int32_t)
{
    result_grid_def* def = browser_table_for_id(table_id);
    if (!def)
        return;
    const int32_t count = result_table_rows(table_id);
    if (count >= 0)
        def->row_count = count;
}

void browser_lut_build(int32_t table_id, int32_t)
{
    result_grid_def* def = browser_table_for_id(table_id);
    if (!def || def->row_count < 1)
        return;
    if (product_variant != 3 && is_frame_combination_table(table_id)) {
        build_combination_lut(*def, frame_lines(table_id), results_listed_by_item != 0);
        return;
    }
    if (is_combination_table(table_id)) {
        build_combination_lut(*def, combination_lines(table_id), results_listed_by_item != 0);
        return;
    }
    if (table_id == 30106 || table_id == 30107) {
        const auto rows = beam_span_rows(table_id);
        def->row_key1.assign(static_cast<size_t>(def->row_count), -1);
        def->row_key2.assign(static_cast<size_t>(def->row_count), -1);
        for (size_t r = 0; r < rows.size() && r < def->row_key1.size(); ++r) {
            def->row_key1[r] = rows[r].first;
            def->row_key2[r] = rows[r].second;
        }
        return;
    }
    const int32_t items = per_service_items(table_id);
    if (items < 0)
        return;
    // Combination-major order whatever the listing setting.
    def->row_key1.assign(static_cast<size_t>(def->row_count), -1);
    def->row_key2.assign(static_cast<size_t>(def->row_count), -1);
    size_t r = 0;
    for (int32_t k = 0; k < fnd_LC_count && k < static_cast<int32_t>(fnd_results.combinations.size()); ++k) {
        if (!combination_solved(k, true))
            continue;
        for (int32_t i = 0; i < items && r < def->row_key1.size(); ++i, ++r) {
            def->row_key1[r] = k;
            def->row_key2[r] = i;
        }
    }
}

void exclude_rows_after(int32_t table_id, int32_t row)
{
    result_grid_def* def = browser_table_for_id(table_id);
    if (!def || !is_combination_table(table_id) || !fnd_results_available)
        return;
    browser_rows_build(table_id, def->grid.floor_index);
    if (row < 0 || row >= def->row_count)
        return;
    browser_lut_build(table_id, def->grid.floor_index);
    const auto r = static_cast<size_t>(row);
    if (r >= def->row_key1.size())
        return;
    const int32_t k = def->row_key1[r];
    const int32_t item = def->row_key2[r];
    int32_t group = -1;
    for (const combination_line& line : combination_lines(table_id))
        if (line.combination == k && line.item == item) {
            group = line.group;
            break;
        }
    if (group < 0)
        return;
    // By item every combination keeps the items up to the row's; by combination the row's block
    // keeps what it shows up to the row's record and every later combination goes.
    const bool by_item = results_listed_by_item && table_id != 30104;
    const std::vector<combination_line> shown = combination_lines(table_id);
    std::vector<int32_t> place;  // display place of each record of the row's combination
    for (const combination_line& line : shown)
        if (line.combination == k) {
            if (static_cast<size_t>(line.group) >= place.size())
                place.resize(static_cast<size_t>(line.group) + 1, -1);
            if (place[static_cast<size_t>(line.group)] < 0)
                place[static_cast<size_t>(line.group)] = static_cast<int32_t>(&line - shown.data());
        }
    auto later = [&](int32_t g) {
        const int32_t at = static_cast<size_t>(g) < place.size() ? place[static_cast<size_t>(g)] : -1;
        return at < 0 ? g > group : at > place[static_cast<size_t>(group)];
    };
    for (const auto& [c, g] : table_records(table_id)) {
        const bool after = by_item ? g > group : (c > k || (c == k && later(g)));
        int32_t* flag = after ? listed_flag(table_id, c, g) : nullptr;
        if (flag && *flag == listed)
            *flag = 0;
    }
}

void unexclude_table_results(int32_t table_id)
{
    for (const auto& [c, g] : table_records(table_id))
        if (int32_t* flag = listed_flag(table_id, c, g); flag && *flag == 0)
            *flag = listed;
}

void browser_lut_free(result_grid_def& def)
{
    def.row_key1 = {};
    def.row_key2 = {};
    def.row_key3 = {};
    def.row_group_start = {};
    def.row_line_mark = {};
}

int32_t result_item_kind(int32_t table_id)
{
    if (product_variant != 3)
        return 0;
    switch (table_id) {
    case 30103: case 30109: case 30110: return 1;
    case 30104: case 30105: case 30106: case 30107: return 2;
    case 30114: case 30115: return 3;
    default: return 0;
    }
}

int32_t result_row_item(const result_grid_def& def, int32_t r)
{
    const auto at = static_cast<size_t>(r);
    const int32_t table = def.grid.table_id;
    if (table == 30105)
        return r;
    if (table == 30106 || table == 30107)
        return at < def.row_key1.size() ? def.row_key1[at] : -1;
    if (at >= def.row_key1.size() || at >= def.row_key2.size())
        return -1;
    if (table != 30110)
        return def.row_key2[at];
    // The reaction rows name a stored reaction record; its item is the 1-based point.
    const int32_t k = def.row_key1[at], record = def.row_key2[at];
    if (k < 0 || k >= static_cast<int32_t>(fnd_results.combinations.size()))
        return -1;
    const auto& reactions = fnd_results.combinations[static_cast<size_t>(k)].reactions;
    if (record < 0 || record >= static_cast<int32_t>(reactions.size()))
        return -1;
    return reactions[static_cast<size_t>(record)].item - 1;
}
