#include "reports/detail_window_programs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "model/section_lookup.h"
#include "reports/detail_request.h"
#include "results/combination_expansion.h"

const floor_detail_category floor_category_masks[floor_detail_category_count] = {
    {"Precomposite Dead Load", "DLPre", 0x27},
    {"Construction Live Load", "LLConst", 0x8},
    {"Construction Dead Load", "DLConst", 0x4},
    {"Dead Load", "DL", 0x63},
    {"Live Load", "LL", 0x180},
    {"Live Load Special (public assembly, garage, storage, etc.)", "LLS", 0x600},
    {"Roof Live Load", "RLL", 0x1800},
    {"Snow Load", "SL", 0x2000},
    {"Snow Load Nonshedding", "SLN", 0x4000},
    {"Rain Load", "RL", 0x8000},
    {"Other Load 1", "OL1", 0x10000},
    {"Other Load 2", "OL2", 0x20000},
    {"Other Load 3", "OL3", 0x40000},
    {"Other Load 4", "OL4", 0x80000},
};

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_fnd = 3;
constexpr int32_t floor_kind_column = 1;

constexpr int32_t family_hot_rolled = 1;
constexpr int32_t family_cold_formed = 2;
constexpr int32_t family_wood = 3;
constexpr int32_t family_concrete = 5;
constexpr int32_t family_aluminum = 6;
constexpr int32_t family_steel_products = 7;
constexpr int32_t family_wood_products = 8;

const floor_plan* floor_of(const detail_request& r)
{
    if (r.floor < 0 || r.floor >= floor_count || r.floor >= floor_table_capacity)
        return nullptr;
    return floor_plan_table[r.floor];
}

int32_t member_material(const detail_request& r)
{
    int32_t type = 0, index = 0, shape = 0;
    if (product_variant == variant_floor) {
        const floor_plan* floor = floor_of(r);
        if (!floor)
            return 0;
        if (r.kind == floor_kind_column)
            get_column_section(floor, r.index, &type, &index, &shape, nullptr);
        else
            get_member_section(floor, r.index, &type, &index, &shape, nullptr);
    } else {
        get_member_section(nullptr, r.index, &type, &index, &shape, nullptr);
    }
    return type;
}

bool is_floor_column(const detail_request& r) { return product_variant == variant_floor && r.kind == floor_kind_column; }

bool frame_member_valid(int32_t row) { return bm_data && row >= 0 && row < member_count; }

std::string combination_item(int32_t row)
{
    char item[128];
    std::snprintf(item, sizeof item, "LC %-d: %s", row + 1,
                  trimmed_field(LC_data[row].label, sizeof LC_data[row].label, true).c_str());
    return item;
}

// The design flag a frame combination carries for a material family; families without a code
// check need none. Steel and wood products follow the hot-rolled and wood flags.
bool frame_combination_designs(const load_combination_record& lc, int32_t material)
{
    switch (material) {
    case family_hot_rolled:
    case family_steel_products: return lc.design_hot_rolled != 0;
    case family_cold_formed: return lc.design_cold_formed != 0;
    case family_wood:
    case family_wood_products: return lc.design_wood != 0;
    case family_concrete: return lc.design_concrete != 0;
    case family_aluminum: return lc.design_aluminum != 0;
    default: return true;
    }
}

// The floor combination's flags: solve, hot rolled, cold formed, wood, (glulam), wood products,
// concrete, masonry. Steel products are designed with the hot-rolled flag.
bool floor_combination_designs(const kz_load_combination_record& lc, int32_t material)
{
    switch (material) {
    case family_hot_rolled:
    case family_steel_products: return lc.switches[1] != 0;
    case family_cold_formed: return lc.switches[2] != 0;
    case family_wood: return lc.switches[3] != 0;
    case family_wood_products: return lc.switches[5] != 0;
    case family_concrete: return lc.switches[6] != 0;
    default: return true;
    }
}

}  // namespace

std::string trimmed_field(const char* text, size_t size, bool leading)
{
    std::string s(text, strnlen(text, size));
    const size_t last = s.find_last_not_of(' ');
    s.erase(last == std::string::npos ? 0 : last + 1);
    if (leading)
        s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    return s;
}

int32_t frame_combination_with_results(int32_t n)
{
    for (int32_t j = 0; LC_data && j < LC_count; ++j)
        if (LC_data[j].solved && n-- == 0)
            return j;
    return -1;
}

int32_t frame_detail_start_combination(int32_t preferred)
{
    if (LC_data && preferred >= 0 && preferred < LC_count && LC_data[preferred].solved)
        return preferred;
    const int32_t first = frame_combination_with_results(0);
    return first < 0 ? 0 : first;
}

bool detail_shows_envelope(const detail_request& r)
{
    if (product_variant == variant_fnd)
        return false;
    if (product_variant == variant_floor && !is_floor_column(r))
        return false;
    return member_material(r) == family_concrete;
}

void detail_selector_items(const detail_request& r, std::vector<std::string>* items, int32_t* chosen)
{
    items->clear();
    *chosen = 0;
    if (product_variant == variant_fnd) {
        if (r.kind != 106)
            return;
        for (int32_t j = 0; fnd_LC_data && j < fnd_LC_count; ++j) {
            if (!fnd_LC_data[j].solved)
                continue;
            char item[128];
            std::snprintf(item, sizeof item, "LC %-d: %s", j + 1,
                          trimmed_field(fnd_LC_data[j].label, sizeof fnd_LC_data[j].label, true).c_str());
            if (j == r.lc)
                *chosen = static_cast<int32_t>(items->size());
            items->push_back(item);
        }
        return;
    }
    if (detail_shows_envelope(r)) {
        items->push_back("Envelope");
        return;
    }
    if (product_variant == variant_floor) {
        if (r.by_combination) {
            for (int32_t j = 0; kz_LC_data && j < kz_LC_count; ++j)
                items->push_back(trimmed_field(kz_LC_data[j].label, sizeof kz_LC_data[j].label, true));
            *chosen = r.lc >= 0 && r.lc < static_cast<int32_t>(items->size()) ? r.lc : 0;
        } else {
            for (const floor_detail_category& c : floor_category_masks) {
                char item[64];
                std::snprintf(item, sizeof item, "%-58s", c.long_name);
                items->push_back(item);
            }
            *chosen = r.category >= 0 && r.category < floor_detail_category_count ? r.category : 0;
        }
        return;
    }
    for (int32_t j = 0; LC_data && j < LC_count; ++j) {
        if (!LC_data[j].solved)
            continue;
        if (j == r.lc)
            *chosen = static_cast<int32_t>(items->size());
        items->push_back(combination_item(j));
    }
}

void set_floor_category_factors(detail_request& r)
{
    for (double& f : r.category_factors)
        f = 0.0;
    if (!r.by_combination) {
        if (r.category < 0 || r.category >= floor_detail_category_count)
            return;
        const uint32_t mask = floor_category_masks[r.category].slot_mask;
        for (int32_t k = 0; k < 22; ++k)
            if (mask & (1u << k))
                r.category_factors[k] = 1.0;
        return;
    }
    if (!kz_LC_data || r.lc < 0 || r.lc >= kz_LC_count)
        return;
    double sums[floor_category_count + 1] = {};
    int32_t has_moving = 0;
    kz_combination_category_factors(r.lc, sums, &has_moving);
    for (int32_t k = 0; k < 22; ++k)
        r.category_factors[k] = sums[k + 1];
}

int32_t step_program_element(const detail_request& r, int32_t from, int32_t step)
{
    int32_t count = 0;
    const floor_plan* floor = nullptr;
    if (product_variant == variant_floor) {
        floor = floor_of(r);
        if (!floor)
            return -1;
        count = is_floor_column(r) ? floor->column_count : floor->beam_count;
    } else {
        count = bm_data ? member_count : 0;
    }
    auto qualifies = [&](int32_t row) {
        if (floor)
            return (is_floor_column(r) ? floor->columns[row].mark : floor->beams[row].mark) != 2;
        const int32_t flags = bm_data[row].member_flags;
        return (flags & 2) != 0 && (flags & 16) != 0;
    };
    if (count <= 0)
        return -1;
    const int32_t direction = step < 0 ? -1 : 1;
    int32_t row = from < 0 ? 0 : (from >= count ? count - 1 : from);
    for (int32_t k = 0; k < count; ++k) {
        row = (row + direction + count) % count;
        if (qualifies(row))
            return row;
    }
    return -1;
}

std::string program_detail_title(const detail_request& r)
{
    char title[400];
    if (product_variant != variant_floor) {
        const std::string label =
            frame_member_valid(r.index) ? trimmed_field(bm_data[r.index].label, sizeof bm_data[0].label, true) : "";
        std::snprintf(title, sizeof title, "Detail Report for %s", label.c_str());
        return title;
    }
    const floor_plan* floor = floor_of(r);
    const std::string floor_label = floor ? trimmed_field(floor->label, sizeof floor->label, false) : "";
    const bool column = is_floor_column(r);
    std::string item;
    if (floor && r.index >= 0) {
        if (column && r.index < floor->column_count)
            item = trimmed_field(floor->columns[r.index].label, sizeof floor->columns[0].label, true);
        else if (!column && r.index < floor->beam_count)
            item = trimmed_field(floor->beams[r.index].label, sizeof floor->beams[0].label, true);
    }
    const char* what = column ? "Column" : "Member";
    if (column && detail_shows_envelope(r)) {
        std::snprintf(title, sizeof title, "Detail Report for %s, %s %s : Envelope of Load Combinations",
                      floor_label.c_str(), what, item.c_str());
        return title;
    }
    if (r.by_combination) {
        const std::string lc = kz_LC_data && r.lc >= 0 && r.lc < kz_LC_count
                                   ? trimmed_field(kz_LC_data[r.lc].label, sizeof kz_LC_data[0].label, true)
                                   : "";
        std::snprintf(title, sizeof title, "Detail Report for %s, %s %s : Load Combination (%s)", floor_label.c_str(),
                      what, item.c_str(), lc.c_str());
    } else {
        const char* name =
            r.category >= 0 && r.category < floor_detail_category_count ? floor_category_masks[r.category].short_name : "";
        std::snprintf(title, sizeof title, "Detail Report for %s, %s %s : Load Category (%s)", floor_label.c_str(),
                      what, item.c_str(), name);
    }
    return title;
}

bool concrete_frame_member_rows_limited(const detail_request& r)
{
    if (product_variant == variant_floor || product_variant == variant_fnd || !frame_member_valid(r.index) ||
        !aisc_parms)
        return false;
    const int32_t first = aisc_parms[r.index].int_first;
    return member_material(r) == family_concrete && (first == 1 || first == 2);
}

int32_t detail_expand_code(const detail_request& r, int32_t column, int32_t row)
{
    if (column < 1 || column > 3 || row < 1 || row > 4)
        return 0;
    struct cell {
        int32_t column, row, code;
    };
    auto look_up = [column, row](const cell* cells, size_t n) {
        for (size_t k = 0; k < n; ++k)
            if (cells[k].column == column && cells[k].row == row)
                return cells[k].code;
        return 0;
    };
    static const cell fnd[] = {{1, 2, 3}, {2, 2, 4}, {3, 2, 5}, {1, 3, 6}, {2, 3, 7}, {3, 3, 8}};
    static const cell column_shear[] = {{1, 1, 1}, {2, 1, 2}, {2, 2, 5}, {3, 1, 3}, {3, 2, 6}};
    static const cell column_plain[] = {{1, 1, 1}, {2, 1, 5}, {3, 1, 6}};
    static const cell frame_2d[] = {{2, 1, 1}, {2, 2, 2}, {2, 3, 3}, {2, 4, 4}, {1, 2, 5}, {1, 3, 6}, {1, 4, 7}};
    static const cell concrete_2d[] = {{1, 2, 1}, {2, 2, 2}, {2, 3, 3}, {1, 3, 4}};
    static const cell frame_3d[] = {{2, 1, 1}, {3, 1, 2}, {1, 2, 3},  {2, 2, 4},  {3, 2, 5}, {1, 3, 6},
                                    {2, 3, 7}, {3, 3, 8}, {1, 4, 9}, {2, 4, 10}, {3, 4, 11}};
    if (product_variant == variant_fnd)
        return look_up(fnd, std::size(fnd));
    if (product_variant == variant_floor) {
        if (!is_floor_column(r))
            return 0;
        if (r.kz_detail_options.shear_diagram)
            return look_up(column_shear, std::size(column_shear));
        return look_up(column_plain, std::size(column_plain));
    }
    if (product_variant == variant_2d)
        return concrete_frame_member_rows_limited(r) ? look_up(concrete_2d, std::size(concrete_2d))
                                                     : look_up(frame_2d, std::size(frame_2d));
    return look_up(frame_3d, std::size(frame_3d));
}

bool detail_click_opens_diagrams(const detail_request& r)
{
    if (product_variant == variant_fnd)
        return r.fnd_report_options.fnd_detail_options.diagrams != 0;
    const int32_t material = member_material(r);
    if (product_variant == variant_floor) {
        if (!is_floor_column(r) || !r.kz_detail_options.diagrams)
            return false;
        for (int32_t j = 0; kz_LC_data && j < kz_LC_count; ++j)
            if (kz_LC_data[j].switches[0] && floor_combination_designs(kz_LC_data[j], material))
                return true;
        return false;
    }
    if (!r.tlr_detail_options.diagrams)
        return false;
    for (int32_t j = 0; LC_data && j < LC_count; ++j)
        if (LC_data[j].solved && frame_combination_designs(LC_data[j], material))
            return true;
    return false;
}
