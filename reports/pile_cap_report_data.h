// The records a pile cap report block reads, found once from its definition, support row and
// results row; any that is missing is null, and blocks draw what they have.
#pragma once

#include <cstdint>
#include <string>

struct pile_cap_def;
struct pile_def;
struct concrete_material;
struct pile_cap_record;
struct fnd_point_support;

struct pile_cap_inputs {
    const pile_cap_def* cap = nullptr;
    const pile_def* pile = nullptr;
    const concrete_material* concrete = nullptr;
    const pile_cap_record* results = nullptr;
    const fnd_point_support* support = nullptr;
    int32_t code = 0;       // the foundation concrete code
    int32_t pile_count = 0; // pattern + 2, at most 40
};
pile_cap_inputs pile_cap_inputs_of(int32_t definition, int32_t support, int32_t results);

// The current unit label of a label slot (units/unit_choices.h).
const char* unit_text(int32_t slot);
// "(%s)", "(%s^2)", "(%s^4)" and "%s (%s)" of a slot's label.
std::string unit_heading(int32_t slot, const char* power = "");
std::string word_unit_heading(const char* word, int32_t slot);

constexpr int32_t code_ntc_df_2004 = 10;
constexpr int32_t code_csa_a23_3_04 = 14;
constexpr int32_t code_sbc_304_2007 = 15;
