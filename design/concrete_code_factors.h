// The factors of the concrete design code in force.
#pragma once

#include <cstdint>

// The foundation program's concrete design code (concrete_code is the frame and floor programs').
extern int32_t fnd_concrete_code;

// Concrete material factor of the code in force.
extern double concrete_gamma_c;

// Sets the factors for the code in force: fnd_concrete_code in the foundation program, else
// concrete_code.
void set_concrete_code_factors();
