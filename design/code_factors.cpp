#include "design/code_factors.h"

// The code checks that read these tables are not in the program yet.
void code_clause_table(int32_t) {}
void set_steel_resistance_factors() {}
void cf_resistance_factors() {}
