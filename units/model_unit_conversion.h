// A units change of the whole model. Callers first take the snapshot of choices and factors
// (snapshot_unit_settings), then set the new choices in units_selection, then call
// convert_model_units.
#pragma once

#include <cstdint>

// Refreshes labels and factors from units_selection, then, always: reopens the plate force
// browsers when lengths changed (through the window hooks), converts the rebar layout database,
// rewrites the unit choice texts. With convert_data 1 it then converts every stored value whose
// kind changed, kind by kind; any other value keeps the stored numbers (they already are in the
// new units). Ends with the windows' refresh. Calling it twice with one snapshot converts twice.
void convert_model_units(int32_t convert_data);

// The data step alone: every stored value whose kind changed between old_units_selection and
// units_selection, kind by kind, from the old factors to the current ones. For values that come
// back from another unit selection (an undo snapshot) while the rest stays as it is.
void convert_stored_model_data();

// What a units change asks of the windows above the data folders, installed by them; a null
// hook is skipped (tests and start-up run without windows).
struct unit_change_window_hooks {
    void (*reopen_plate_force_browsers)();  // lengths changed: rebuild the open plate force browsers
    void (*refresh_after_change)();          // the tail: every open spreadsheet and view
};
void set_unit_change_window_hooks(const unit_change_window_hooks& hooks);
