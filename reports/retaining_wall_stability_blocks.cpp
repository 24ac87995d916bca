// Overturning and sliding checks of the retaining wall report.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_definitions.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "reports/retaining_wall_report_blocks.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_choices.h"
#include "units/unit_labels.h"

namespace {

const char* const category_names[] = {
    "DL",    "LL",    "EL",    "WL",    "SL",    "RLL",   "LLS",   "TL",    "SLN",   "HL",    "FL",    "RL",
    "PL",    "EPL",   "IL",    "OL1",   "OL2",   "OL3",   "OL4",   "OL5",   "OL6",   "OL7",   "OL8",   "OL9",
    "OL10",  "ELX",   "ELY",   "ELZ",   "WLX",   "WLY",   "WLZ",   "WL+X",  "WL+Y",  "WL+Z",  "WL-X",  "WL-Y",
    "WL-Z",  "WLXP1", "WLXP2", "WLZP1", "WLZP2", "ELX+Z", "ELX-Z", "ELZ+X", "ELZ-X", "WLYP1", "WLYP2", "ELX+Y",
    "ELX-Y", "ELY+X", "ELY-X", "ELY+Z", "ELY-Z", "ELZ+Y", "ELZ-Y", "NLX",   "NLY",   "NLZ"};
constexpr int32_t category_name_count = static_cast<int32_t>(sizeof category_names / sizeof category_names[0]);
static_assert(category_name_count == 58);

struct stability_table {
    const char* title;
    const char* refused;           // the message of a wall that is not checked
    bool refuse_fixed_base;
    bool trailing_lines;           // the block ends 2L below its last line
    const char* driving;           // line 1 headings
    const char* resisting;
    int32_t driving_slot, resisting_slot;
    std::string unit;              // line 2 heading of the two values
};

void draw_stability(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                    int32_t* page, const stability_table& t)
{
    int32_t n = 0;
    for (int32_t j = 0; j < fnd_LC_count; ++j)
        n += fnd_LC_data[j].solve && fnd_LC_data[j].service;
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, n + 2, t.title))
        return;
    const int32_t L = b.L;
    const retaining_wall_def* def =
        fnd_retainwall_defs && definition >= 0 && definition < fnd_retainwall_def_count ? &fnd_retainwall_defs[definition]
                                                                                           : nullptr;
    if (def && (def->propped || (t.refuse_fixed_base && def->foot_restrained))) {
        SelectObject(dc, report_heading_font);
        SetTextColor(dc, report_dark_red);
        report_text(dc, left + 10, *y, t.refused);
        SetTextColor(dc, report_black);
        if (t.trailing_lines)
            *y += 2 * L;
        return;
    }
    static const int32_t centres[] = {60, 215, 350, 430, 500, 559, 618};
    static const int32_t widths[] = {116, 194, 76, 84, 56, 62, 56};
    const char* const line1[] = {"", "", t.driving, t.resisting, "", "", ""};
    const char* const line2[] = {"Description", "Categories and Factors", t.unit.c_str(), t.unit.c_str(), "SF", "SF Min",
                                 "SF Min/SF"};
    table_heading_line(dc, left, *y, 7, centres, line1);
    table_heading_line(dc, left, *y + L, 7, centres, line2);
    *y += 2 * L;
    const retwall_results* r =
        wall >= 0 && wall < static_cast<int32_t>(fnd_retwall_results.size()) ? &fnd_retwall_results[static_cast<size_t>(wall)] : nullptr;
    for (int32_t j = 0; j < fnd_LC_count; ++j) {
        const fnd_load_combination& lc = fnd_LC_data[j];
        if (!lc.solve || !lc.service)
            continue;
        if (block_page_check(b, 1) < 0)
            return;
        draw_table_lines(dc, left + 2, left + 646, *y, 1, L, 7, widths);
        const int32_t at = *y + 1;
        std::string label(lc.label, strnlen(lc.label, sizeof lc.label));
        label.erase(label.find_last_not_of(' ') + 1);
        char factors[32];
        combination_factor_text(j, factors, 18);
        const auto* values = r && j < static_cast<int32_t>(r->lc.size()) ? r->lc[static_cast<size_t>(j)].get() : nullptr;
        const double driving = values ? (*values)[static_cast<size_t>(t.driving_slot)] : 0.0;
        const double resisting = values ? (*values)[static_cast<size_t>(t.resisting_slot)] : 0.0;
        const bool acting = driving > small_value_threshold;
        const double sf = acting ? resisting / driving : 0.0;
        table_value(dc, left + centres[0], at, label.c_str());
        table_value(dc, left + centres[1], at, factors);
        table_value(dc, left + centres[2], at, spread_text(driving).c_str());
        table_value(dc, left + centres[3], at, spread_text(resisting).c_str());
        table_value(dc, left + centres[4], at, spread_text(sf).c_str());
        table_value(dc, left + centres[5], at, spread_text(lc.sf).c_str());
        const double ratio = acting ? (sf != 0.0 ? lc.sf / sf : 10.0) : 0.0;
        SelectObject(dc, report_value_font);
        draw_ratio_text(dc, left + centres[6], at, spread_text(ratio).c_str(), ratio, 1.0, 0, report_dark_blue,
                        report_dark_red);
        *y += L;
    }
    if (t.trailing_lines)
        *y += 2 * L;
}

}  // namespace

void combination_factor_text(int32_t row, char* out, int32_t limit)
{
    out[0] = '\0';
    if (row < 0 || row >= fnd_LC_count)
        return;
    std::string text;
    const fnd_load_combination& lc = fnd_LC_data[row];
    for (int32_t k = 0; k < fnd_combination_entries; ++k) {
        const int32_t category = lc.categories[k];
        if (category < 0 || category >= category_name_count)
            continue;
        char part[48];
        std::snprintf(part, sizeof part, "%+g%s", lc.factors[k], category_names[category]);
        text += part;
    }
    if (static_cast<int32_t>(text.size()) > limit)
        text = text.substr(0, static_cast<size_t>(limit)) + "..";
    std::string shown;
    for (size_t k = 0; k < text.size(); ++k) {
        if (k == 0 && text[k] == '+')
            continue;
        if (text[k] == '0' && k > 0 && (text[k - 1] == '+' || text[k - 1] == '-'))
            continue;
        shown += text[k];
    }
    std::memcpy(out, shown.c_str(), shown.size() + 1);
}

void detail_overturning(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                        int32_t* page)
{
    const std::string unit = std::string("(") + units_labels[label_slot_moments] + "/" + units_labels[label_slot_lengths] + ")";
    draw_stability(dc, left, top, right, y, wall, definition, page,
                   {"Overturning Check (Service)", "Retaining wall is propped. No overturning check done.", false, true,
                    "Moverturn", "Mresist", retwall_lc_overturning_moment, retwall_lc_resisting_moment, unit});
}

void detail_sliding(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                    int32_t* page)
{
    const std::string unit = std::string("(") + units_labels[label_slot_linear_forces] + ")";
    draw_stability(dc, left, top, right, y, wall, definition, page,
                   {"Sliding Check (Service)", "Retaining wall is propped or has a fixed base. No sliding check done.",
                    true, false, "Vsliding", "Vresist", retwall_lc_sliding_force, retwall_lc_resisting_force, unit});
}
