// The Edit Shape dialog's property boxes read into stored section properties.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// Reads every property box of the edited shape's type (cur_shape_type) into edit_props,
// compared with the database shape at current_shape_index: *changed 1 when a value differs.
// Values out of range are left pending in error_id; a changed rZ that leaves Iz or Iw near zero
// is reported at once and clears *rz_accepted.
void read_edit_shape_fields(HWND dialog, double* edit_props, int32_t* changed, int32_t* rz_accepted);
