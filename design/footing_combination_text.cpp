#include "design/footing_combination_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/error_state.h"
#include "design/design_all_footings.h"
#include "model/frame_tables.h"
#include "results/combination_expansion.h"

const char* const footing_category_abbreviations[footing_text_category_count] = {
    "DL",    "LL",    "EL",    "WL",    "SL",    "RLL",   "LLS",   "TL",    "SLN",   "HL",    "FL",    "RL",
    "PL",    "EPL",   "IL",    "OL1",   "OL2",   "OL3",   "OL4",   "OL5",   "OL6",   "OL7",   "OL8",   "OL9",
    "OL10",  "ELX",   "ELY",   "ELZ",   "WLX",   "WLY",   "WLZ",   "WL+X",  "WL+Y",  "WL+Z",  "WL-X",  "WL-Y",
    "WL-Z",  "WLXP1", "WLXP2", "WLZP1", "WLZP2", "ELX+Z", "ELX-Z", "ELZ+X", "ELZ-X", "WLYP1", "WLYP2", "ELX+Y",
    "ELX-Y", "ELY+X", "ELY-X", "ELY+Z", "ELY-Z", "ELZ+Y", "ELZ-Y", "NLX",   "NLY",   "NLZ"};

void footing_combination_text(int32_t row, char* out, size_t size, int32_t width)
{
    if (!out || size == 0)
        return;
    out[0] = '\0';
    if (row < 0 || row >= footing_LC_count || row >= footing_combination_capacity)
        return;
    const footing_combination_row& c = footing_LC_data[row];
    std::string text;
    for (int32_t k = 0; k < footing_combination_slots; ++k) {
        const int32_t category = c.categories[k];
        if (category < 0 || category >= footing_text_category_count)
            continue;
        char term[48];
        std::snprintf(term, sizeof term, "%+g%s", c.factors[k], footing_category_abbreviations[category]);
        text += term;
    }
    if (width >= 0 && text.size() > static_cast<size_t>(width))
        text = text.substr(0, static_cast<size_t>(width)) + "..";
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0 && text[i] == '+')
            continue;
        if (text[i] == '0' && i > 0 && (text[i - 1] == '+' || text[i - 1] == '-'))
            continue;
        shown += text[i];
    }
    std::snprintf(out, size, "%s", shown.c_str());
}

namespace {

// The entry text read as an integer from its leading digits; 0 when it starts otherwise. A
// number beyond the basic load cases is no case at all, so it never indexes past the table.
int32_t entry_case(const char* text)
{
    long long k = 0;
    size_t i = 0;
    for (; i < label_size && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        k = k * 10 + (text[i] - '0');
        if (k >= basic_load_case_capacity)
            return 0;
    }
    return static_cast<int32_t>(k);
}

bool case_has_category(int32_t k) { return k >= 1 && k < basic_load_case_capacity && blc_category[k - 1] >= 1; }

// The nested combination number of an "L" entry, 0 when it names none in 1 ... 5000.
int32_t nested_number(const char* text)
{
    if (text[0] != 'L' && text[0] != 'l')
        return 0;
    long long m = 0;
    for (size_t i = 1; i < label_size && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        m = m * 10 + (text[i] - '0');
        if (m > combination_number_limit)
            return 0;
    }
    return static_cast<int32_t>(m);
}

// Expands combination n into the running sums; false when any spectral sum or a moving load is
// in them.
bool expansion_usable(int32_t n, combination_expansion& sums)
{
    // The expansion restarts its moving-load flag; the test keeps the flag of every expansion.
    const int32_t had_moving = sums.has_moving_loads;
    expand_load_combination(n, &sums);
    sums.has_moving_loads |= had_moving;
    if (sums.has_moving_loads)
        return false;
    for (double s : sums.spectral)
        if (std::fabs(s) > 0.00001)
            return false;
    return true;
}

}  // namespace

int32_t combination_usable_for_footing(int32_t n)
{
    if (!LC_data || n < 0 || n >= LC_count)
        return 0;
    const int32_t saved_error = error_id;
    auto sums = std::make_unique<combination_expansion>();
    int32_t usable = 1;
    struct nested {
        double factor;
        int32_t number;
    } noted[combination_entries];
    int32_t noted_count = 0;
    if (!expansion_usable(n, *sums))
        usable = 0;
    const load_combination_record& lc = LC_data[n];
    for (int32_t i = 0; usable && i < combination_entries; ++i) {
        if (lc.factors[i] == 0.0)
            continue;
        const int32_t k = entry_case(lc.entry_labels[i]);
        if (k > 0 && !case_has_category(k))
            usable = 0;
        else if (const int32_t m = nested_number(lc.entry_labels[i]))
            noted[noted_count++] = {lc.factors[i], m};
    }
    // One level of nesting: the nested combination's own cases need categories too.
    for (int32_t j = 0; usable && j < noted_count; ++j) {
        const int32_t m = noted[j].number - 1;
        if (m >= LC_count)
            continue;
        const load_combination_record& inner = LC_data[m];
        for (int32_t i = 0; usable && i < combination_entries; ++i) {
            const double f = inner.factors[i] * noted[j].factor;
            const int32_t k = entry_case(inner.entry_labels[i]);
            if (k >= 1 && f != 0.0) {
                if (!case_has_category(k))
                    usable = 0;
            } else if (!expansion_usable(m, *sums)) {
                usable = 0;
            }
        }
    }
    error_id = saved_error;
    return usable;
}
