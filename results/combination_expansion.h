// Expansion of load combinations into the factors that solutions and designs multiply: a frame
// combination into basic-load-case, gravity, spectral and moving-load factors, a floor
// combination into its 22 category factors. The foundation expander is in combination_factors.h.
#pragma once

#include <cstdint>

constexpr int32_t load_category_count = 65;
constexpr int32_t load_category_code_size = 11;
constexpr int32_t basic_load_case_limit = 1000;
constexpr int32_t combination_number_limit = 5000;
constexpr int32_t floor_category_count = 22;
constexpr int32_t floor_category_group_count = 14;

// Codes of categories 1 to 65 (entry 0 empty), in table order.
extern const char* const load_category_codes[load_category_count + 1];
// Category-group masks of the floor program, groups 1 to 14 (entry 0 empty): bit c-1 is category c.
extern const uint32_t kz_category_group_masks[floor_category_group_count + 1];

// Left set or cleared by the last expansion; while set, the overstrength check also covers
// combinations that were solved.
extern int32_t lc_has_moving_loads;

// The moving loads of the last expansion: factor and 1-based moving-load number.
struct moving_load_term {
    double factor;
    int32_t number;
};
constexpr int32_t moving_load_term_capacity = 64;
extern moving_load_term moving_load_terms[moving_load_term_capacity];
extern int32_t moving_load_term_count;

// Spectral slots of a frame combination.
enum spectral_slot { spectral_sx, spectral_sy, spectral_sz, spectral_sx_pz, spectral_sx_mz, spectral_sz_px,
                     spectral_sz_mx, spectral_slot_count };

// The outputs of expand_load_combination; the caller clears them (value-initialise) first.
struct combination_expansion {
    double case_factors[basic_load_case_limit + 1];  // by case number, entry 0 unused
    double gravity[3];                               // X, Y, Z
    double spectral[spectral_slot_count];
    int32_t has_moving_loads;
};

// Direction index of a horizontal global axis (0 X, 1 Y, 2 Z): 0 first, 1 second, -1 vertical.
int32_t axis_direction_index(int32_t axis);
// Direction index of category c (1 to 65) for its seismic factors.
int32_t category_seismic_direction(int32_t category);

// Adds combination n (0-based row of LC_data) into `out`. Errors go to error_id: 2060 an "L" entry
// that names no combination, 2058 a nested combination holding an "L" entry, 2074 a moving load
// that does not exist (the expansion stops there).
void expand_load_combination(int32_t n, combination_expansion* out);
// After expand_load_combination: adds the factors of the cases generated from the combination's
// cases and categories into case_factors.
void combination_entry_factors(int32_t n, double* case_factors);
// Floor combination n (row of kz_LC_data) into out[1..22] (added); clears the moving-load terms
// and sets *has_moving to 0.
void kz_combination_category_factors(int32_t n, double out[floor_category_count + 1], int32_t* has_moving);
