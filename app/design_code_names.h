// Display names of the design codes and the test for special code values.
#pragma once

#include <cstdint>

// Design-code families; within a family a code number selects one code and 0 is "None".
enum design_code_family : int32_t {
    code_family_wind = -1,
    code_family_seismic = -2,
    code_family_hot_rolled = 1,
    code_family_cold_formed = 2,
    code_family_wood = 3,
    code_family_masonry = 4,
    code_family_concrete = 5,
    code_family_aluminum = 6,
};

// Smallest buffer get_code_name writes into.
constexpr int code_name_size = 24;

// Copies the name of the code into `name` (at least code_name_size bytes) and returns 1; for a
// family and code number without a name, `name` becomes empty and the result is 0.
int get_code_name(int family, int code, char* name);

// 1 for the special code values 91 to 120, 900 and 910, else 0.
int is_special_code_char(int value);
