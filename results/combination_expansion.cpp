#include "results/combination_expansion.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "connections/seismic_factors.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "loads/response_scaling.h"
#include "model/floor_tables.h"
#include "model/frame_load_state.h"
#include "model/frame_tables.h"
#include "settings/global_params.h"

const char* const load_category_codes[load_category_count + 1] = {
    "", "DL", "LL", "EL", "WL", "SL", "RLL", "LLS", "TL", "SLN", "HL", "FL", "RL", "PL", "EPL", "IL",
    "OL1", "OL2", "OL3", "OL4", "OL5", "OL6", "OL7", "OL8", "OL9", "OL10",
    "ELX", "ELY", "ELZ", "WLX", "WLY", "WLZ", "WL+X", "WL+Y", "WL+Z", "WL-X", "WL-Y", "WL-Z",
    "WLXP1", "WLXP2", "WLZP1", "WLZP2", "ELX+Z", "ELX-Z", "ELZ+X", "ELZ-X", "WLYP1", "WLYP2",
    "ELX+Y", "ELX-Y", "ELY+X", "ELY-X", "ELY+Z", "ELY-Z", "ELZ+Y", "ELZ-Y", "NLX", "NLY", "NLZ", "NL",
    "WLX+R", "WLY+R", "WLZ+R", "WLX-R", "WLY-R", "WLZ-R"};

const uint32_t kz_category_group_masks[floor_category_group_count + 1] = {
    0, 0x27, 0x8, 0x4, 0x63, 0x180, 0x600, 0x1800, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000};

int32_t lc_has_moving_loads = 0;
moving_load_term moving_load_terms[moving_load_term_capacity];
int32_t moving_load_term_count = 0;

namespace {

constexpr int32_t floor_program = 0;

bool code_is(int32_t category, const char* const* list)
{
    for (; *list != nullptr; ++list)
        if (std::strcmp(load_category_codes[category], *list) == 0)
            return true;
    return false;
}

const char* const el_y_family[] = {"EL", "ELY", "ELY+X", "ELY-X", "ELY+Z", "ELY-Z", nullptr};
const char* const el_x_family[] = {"EL", "ELX", "ELX+Z", "ELX-Z", "ELX+Y", "ELX-Y", nullptr};

// The working code of an entry: its first 11 characters without trailing blanks.
void working_code(const char* text, char code[load_category_code_size + 1])
{
    std::strncpy(code, text, load_category_code_size);
    code[load_category_code_size] = '\0';
    for (size_t n = std::strlen(code); n > 0 && code[n - 1] == ' '; --n)
        code[n - 1] = '\0';
}

// Category number (1 to 65) whose code equals the working code, ignoring case; 0 for none.
int32_t match_category(const char* text)
{
    char code[load_category_code_size + 1];
    working_code(text, code);
    for (int32_t c = 1; c <= load_category_count; ++c) {
        const char* k = load_category_codes[c];
        size_t i = 0;
        while (k[i] != '\0' && std::toupper(static_cast<unsigned char>(code[i])) == k[i])
            ++i;
        if (k[i] == '\0' && code[i] == '\0')
            return c;
    }
    return 0;
}

// The leading integer of an entry text, 0 when it starts with none.
long leading_integer(const char* text) { return std::strtol(text, nullptr, 10); }

// Spreads factor f over the cases of the category the code names (kind 0 plain, 1 vertical
// seismic, 2 overstrength, 3 redundancy); the gravity sums take f without the seismic factor.
bool apply_category_entry(const char* code, int32_t kind, double f, combination_expansion* out)
{
    const int32_t c = match_category(code);
    if (c == 0)
        return false;
    const double m = kind == 0 ? 1.0 : seismic_factor_by_kind(kind, category_seismic_direction(c));
    for (int32_t k = 1; k <= basic_load_case_limit; ++k) {
        if (blc_category[k - 1] != c)
            continue;
        out->case_factors[k] += f * m;
        out->gravity[0] += f * blc_gravity_x[k - 1];
        out->gravity[1] += f * blc_gravity_y[k - 1];
        out->gravity[2] += f * blc_gravity_z[k - 1];
    }
    return true;
}

// Spectrum scale multiplier of global axis `axis`.
double spectrum_multiplier(int32_t axis)
{
    int32_t d = axis_direction_index(axis);
    if (product_variant == floor_program || floor_link_mode != 0)
        d = axis == 0 ? 0 : (axis == 2 ? 1 : -1);
    return d < 0 ? 1.0 : spectrum_scale_factors[d];
}

void apply_spectral_entry(const char* code, int32_t kind, double f, combination_expansion* out)
{
    const char* axes = "XYZ";
    const char* letter = code[1] != '\0' ? std::strchr(axes, code[1]) : nullptr;
    if (letter == nullptr)
        return;
    const int32_t axis = static_cast<int32_t>(letter - axes);
    static const char* const combined[] = {"SX+Z", "SX-Z", "SZ+X", "SZ-X"};
    int32_t slot = axis;
    size_t suffix_at = 2;
    if (floor_link_mode != 0)
        for (int32_t i = 0; i < 4; ++i)
            if (std::strncmp(code, combined[i], 4) == 0) {
                slot = spectral_sx_pz + i;
                suffix_at = 4;
            }
    const bool scaled = std::strncmp(code + suffix_at, "*SF", 3) == 0;
    const int32_t direction = axis_direction_index(axis);
    const double mult = kind == 0 || direction < 0 ? 1.0 : seismic_factor_by_kind(kind, direction);
    out->spectral[slot] += f * mult * (scaled ? spectrum_multiplier(axis) : 1.0);
}

void add_moving_term(double f, int32_t number)
{
    if (moving_load_term_count < moving_load_term_capacity)
        moving_load_terms[moving_load_term_count++] = {f, number};
}

struct nested_entry {
    int32_t combination;
    double factor;
};

// One entry of a combination (steps 2.1 to 2.8); false ends the whole expansion.
bool expand_entry(const char* text, double f, bool nested, int32_t nested_number, nested_entry* list,
                  int32_t* list_count, combination_expansion* out)
{
    const bool floor = product_variant == floor_program;
    const long number = leading_integer(text);
    if (number >= 1 && number <= basic_load_case_limit) {
        if (!floor || nested) {
            out->case_factors[number] += f;
            out->gravity[0] += f * blc_gravity_x[number - 1];
            out->gravity[1] += f * blc_gravity_y[number - 1];
            out->gravity[2] += f * blc_gravity_z[number - 1];
        }
        return true;
    }
    if (apply_category_entry(text, 0, f, out))
        return true;
    char code[12];
    if (combination_sds_entry(text, code))
        apply_category_entry(code, 1, f, out);
    if (combination_omega_entry(text, code))
        apply_category_entry(code, 2, f, out);
    if (combination_rho_entry(text, code))
        apply_category_entry(code, 3, f, out);
    const char first = text[0];
    if (first == 'X' || first == 'Y' || first == 'Z')
        out->gravity[first - 'X'] += f;
    if (first == 'L') {
        const long m = std::strtol(text + 1, nullptr, 10);
        if (nested) {
            char inserts[16];
            std::snprintf(inserts, sizeof inserts, "%d", nested_number);
            error_id = 2058;
            set_error_args(inserts, inserts);
        } else if (m >= 1 && m <= combination_number_limit) {
            if (*list_count < combination_entries)
                list[(*list_count)++] = {static_cast<int32_t>(m), f};
        } else {
            error_id = 2060;
            set_error_args(text + 1, "");
        }
    }
    int32_t kind = 0;
    working_code(text, code);
    if (combination_omega_spectral_entry(text, code))
        kind = 2;
    if (combination_rho_spectral_entry(text, code))
        kind = 3;
    if (code[0] == 'S' && (!floor || nested))
        apply_spectral_entry(code, kind, f, out);
    if (first == 'M' && (!floor || nested)) {
        const long m = std::strtol(text + 1, nullptr, 10);
        if (m < 1 || m > moving_load_count) {
            char insert[40];
            std::snprintf(insert, sizeof insert, "Moving Load Number %ld", m);
            error_id = 2074;
            set_error_args(insert, "");
            return false;
        }
        out->has_moving_loads = 1;
        add_moving_term(f, static_cast<int32_t>(m));
    }
    return true;
}

bool valid_combination(int32_t n) { return LC_data != nullptr && n >= 0 && n < LC_count; }

}  // namespace

int32_t axis_direction_index(int32_t axis)
{
    switch (global_params.vertical_axis) {
    case 1:
        return axis == 0 ? -1 : axis - 1;
    case 3:
        return axis == 2 ? -1 : axis;
    default:
        if (axis == 1)
            return -1;
        if (floor_link_mode != 0)
            return axis == 0 ? 0 : 1;
        return axis == 0 ? 1 : 0;
    }
}

int32_t category_seismic_direction(int32_t category)
{
    if (category < 1 || category > load_category_count)
        return 0;
    switch (global_params.vertical_axis) {
    case 1:
        return code_is(category, el_y_family) ? 0 : 1;
    case 3:
        return code_is(category, el_y_family) ? 1 : 0;
    default: {
        const int32_t d = code_is(category, el_x_family) ? 1 : 0;
        return floor_link_mode != 0 ? 1 - d : d;
    }
    }
}

void expand_load_combination(int32_t n, combination_expansion* out)
{
    out->has_moving_loads = 0;
    moving_load_term_count = 0;
    lc_has_moving_loads = 0;
    if (!valid_combination(n))
        return;
    nested_entry nested[combination_entries];
    int32_t nested_count = 0;
    const load_combination_record& lc = LC_data[n];
    for (int32_t i = 0; i < combination_entries; ++i) {
        if (lc.factors[i] == 0.0)
            continue;
        if (!expand_entry(lc.entry_labels[i], lc.factors[i], false, 0, nested, &nested_count, out))
            return;
    }
    for (int32_t k = 0; k < nested_count; ++k) {
        const int32_t m = nested[k].combination;
        if (!valid_combination(m - 1))
            continue;
        const load_combination_record& inner = LC_data[m - 1];
        for (int32_t i = 0; i < combination_entries; ++i)
            if (!expand_entry(inner.entry_labels[i], inner.factors[i] * nested[k].factor, true, m, nested,
                              &nested_count, out))
                return;
    }
    lc_has_moving_loads = out->has_moving_loads;
}

void combination_entry_factors(int32_t n, double* case_factors)
{
    if (!valid_combination(n))
        return;
    const load_combination_record& lc = LC_data[n];
    for (int32_t i = 0; i < combination_entries; ++i) {
        const double f = lc.factors[i];
        const char* text = lc.entry_labels[i];
        if (f == 0.0)
            continue;
        const long p = leading_integer(text);
        if (p >= 1 && p <= basic_load_case_limit) {
            for (int32_t k = 1; k <= basic_load_case_limit; ++k)
                if (blc_category[k - 1] == -(1000 + p))
                    case_factors[k] += f;
            continue;
        }
        char code[12];
        int32_t kind = 0;
        if (combination_omega_entry(text, code))
            kind = 2;
        else if (combination_rho_entry(text, code))
            kind = 3;
        else
            working_code(text, code);
        const int32_t c = match_category(code);
        if (c == 0)
            continue;
        const double m = seismic_factor_by_kind(kind, category_seismic_direction(c));
        for (int32_t source = 1; source <= basic_load_case_limit; ++source) {
            if (blc_category[source - 1] != c)
                continue;
            for (int32_t k = 1; k <= basic_load_case_limit; ++k)
                if (blc_category[k - 1] == -(1000 + source))
                    case_factors[k] += f * m;
        }
    }
}

void kz_combination_category_factors(int32_t n, double out[floor_category_count + 1], int32_t* has_moving)
{
    *has_moving = 0;
    moving_load_term_count = 0;
    if (kz_LC_data == nullptr || n < 0 || n >= kz_LC_count)
        return;
    const kz_load_combination_record& lc = kz_LC_data[n];
    for (int32_t i = 0; i < combination_entries; ++i) {
        const int32_t g = lc.ints[i];
        const double f = lc.entry_factors[i];
        if (f == 0.0 || g < 1 || g > floor_category_group_count)
            continue;
        for (int32_t c = 1; c <= floor_category_count; ++c)
            if (kz_category_group_masks[g] & (1u << (c - 1)))
                out[c] += f;
    }
}
