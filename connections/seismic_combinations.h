// Whether a load combination carries seismic loads, as the steel code-check reports ask it.
#pragma once

#include <cstdint>

// 1 when the combination (0-based row of LC_data) has a non-zero factor on a seismic load
// category ("EL", "ELX" ... "ELZ-Y", also with an "Om*" or "Rho*" prefix), else 0.
int32_t combination_has_seismic_category(int32_t combination);

// 1 when an entry of the combination with a non-zero factor is an overstrength seismic entry
// ("Om*EL..."), a redundancy-factored spectral entry ("Rho*S" and X, Y or Z) or a spectral case
// ("S" and X, Y or Z), else 0.
int32_t combination_has_seismic_load(int32_t combination);
