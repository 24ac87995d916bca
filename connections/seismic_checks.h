// Seismic detailing checks that the model store asks about.
#pragma once

#include <cstdint>

// 1 when one of the eight entries of combination row (0-based, LC_data) names a category whose
// label begins with "Om" (an overstrength combination), else 0.
int32_t combination_has_om_factor(int32_t row);

// 1 when the seismic checks apply to the member (0-based row): always outside the 3D program; in
// the 3D program only for a member with a seismic design rule.
int32_t seismic_member_checks_apply(int32_t member);
