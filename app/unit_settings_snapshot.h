// The unit settings as they stood before a model read, for the unit-change check to compare
// against afterwards.
#pragma once

// Copies the current unit choices and factors into old_units_selection and old_units_factors.
void snapshot_unit_settings();
