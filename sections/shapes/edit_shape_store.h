// What the Edit Shape dialog's OK stores: a new name checked and carried through the model, and
// changed properties copied into the shape record and the section sets that use the shape.
#pragma once

#include <cstdint>

// The slots of a type that OK copies from the edited values into the record; rZ (slot 5 of the
// single angle, 14 of the aluminum one) only when rz_accepted. Count of slots written to out.
int32_t stored_edit_slots(int32_t type, int32_t rz_accepted, int32_t* out);

// Checks the typed name (padded to 32) against the old one: *changed 1 when it differs (case
// ignored). A blank name sets error_id 1118, a new name that is already a shape or a design
// list 1110 (with the name as entry text); 0 then, else 1.
int32_t check_edited_shape_name(const char* typed, const char* old_name, int32_t* changed);

// Every shape-name field of the model equal to old_name (case ignored) takes new_name: floor
// beams and columns, members, then the six section-set tables.
void rename_shape_in_model(const char* old_name, const char* new_name);

// OK after the boxes were read without error: stores the name and the changed values of the
// shape at `index` (f inches per section-dimension unit). 0 with error_id set when the name is
// refused, and nothing stored; else 1.
int32_t store_edited_shape(int32_t index, int32_t type, const char* typed_name, const char* old_name,
                           const double* edit_copy, int32_t changed, int32_t rz_accepted, double f,
                           int32_t* name_changed);
