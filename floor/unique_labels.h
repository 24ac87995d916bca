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

// While one of these lives, the foundation program looks its plate labels up in an index instead
// of reading every plate, so that a run of appends (a mesh import) labels each plate in constant
// time. Appended rows are picked up as the count grows; a plate labelled after the lookup (as a
// new row is) is told with note_plate_labelled. A lower count than the index has, another table,
// or an indexed plate no longer holding its label makes the index read the plates again.
class plate_label_batch {
public:
    plate_label_batch();
    ~plate_label_batch();
    plate_label_batch(const plate_label_batch&) = delete;
    plate_label_batch& operator=(const plate_label_batch&) = delete;
};

// Brings the label of foundation plate `row` (from 0) into an open batch's index; nothing otherwise.
void note_plate_labelled(int32_t row);
