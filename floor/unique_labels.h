// Labels of new joints, members, plates, solids and wall panels that no other item of the kind
// already uses.
#pragma once

#include <cstdint>

enum unique_label_kind : int32_t {
    label_kind_joint = 1,
    label_kind_member = 2,
    label_kind_plate = 3,
    label_kind_solid = 4,
    label_kind_wall_panel = 7,
};

// Index from 0 of the item of `kind` labelled `label` (compared without case, trimmed), or -1.
// The foundation program looks up its own beams (kind 2) and slab-mesh plates (kind 3).
int32_t find_kind_label(int32_t kind, const char* label);

// Writes into `label` (33 bytes) stem + number, blank-padded to 32. A stem that is empty or
// begins with a blank or a digit gives way to the kind's prefix setting; a stem of 32 characters
// or more is overwritten with "TempVexa". When another item holds the label, letters "A".."Z",
// then "AA".."ZZ" are appended; past "ZZ" the label is blank. Returns 0.
int32_t make_unique_label(int32_t kind, char* stem, int32_t number, char* label);
