// Code clause identifiers and the resistance and safety factors of the member code checks.
#pragma once

#include <cstdint>

// Fills the table of code clause identifiers.
void code_clause_table(int32_t mode);
// Sets the steel resistance and safety factors by code.
void set_steel_resistance_factors();
// Sets the cold-formed code's resistance and safety factors.
void cf_resistance_factors();
