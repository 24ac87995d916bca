// Reading the typed property fields of the Edit Shape dialog into stored section properties:
// each field converted from the section-dimension unit, range-checked and compared with the
// database shape.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "sections/shapes/shape_types.h"

// A property field of a type: its control, the slot it fills and its kind; zero_ok marks a
// field where zero is accepted and only a negative value fails.
struct edit_shape_field {
    const char* label;
    int32_t control;
    int32_t slot;
    shape_slot_kind kind;
    bool zero_ok;
};

// The fields of a type in reading order; empty for a type without fields. The tapered wide
// flange (91) reads its twelve plate dimensions into slots 0-11.
std::span<const edit_shape_field> edit_shape_fields(int32_t type);

// For the tapered wide flange, the record slot that keeps the dimension read into slot i.
int32_t tapered_reference_slot(int32_t i);

// The leading decimal number of a text (blanks skipped; 0 when it does not begin with one), as
// the dialogs read their boxes, whatever the locale.
double leading_number(const char* text);

// Gives the typed text of a control (at most 99 characters are used).
using field_text_source = std::function<void(int32_t control, char* text, int32_t size)>;

struct edit_shape_reading {
    int32_t changed = 0;        // a stored value differs from the reference by more than the tolerance
    bool rz_rejected = false;   // a changed rZ leaves Iz or Iw (in^4) below 0.001
};

// Reads every field of `type`, storing each value in edit_props (24 slots) even when it fails:
// a value out of range sets error_id 1108 with the typed value in error_entry_text ("%g"), a
// shear area factor above 1 error 1290; the last failure stays pending. `reference` is the
// database shape's props. A changed rZ of a single angle sets *rz_accepted, and back to 0 when
// it fails the rZ check. f is the inches per section-dimension unit; two values are equal when
// the square of their difference does not exceed `tolerance`.
edit_shape_reading read_shape_fields(int32_t type, const field_text_source& text_of, const double* reference,
                                     double* edit_props, int32_t* rz_accepted, double f, double tolerance);
