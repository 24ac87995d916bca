// Diaphragm regions of the floor program: one entry per diaphragm slab of a floor.
#pragma once

#include <cstdint>

#include "model/table_basics.h"

constexpr int32_t diaphragm_capacity = 500;

struct diaphragm_entry {
    int32_t floor;        // 0-based floor index
    int32_t slab_row;     // row of the slab polygon on that floor
    int32_t kind;
    uint32_t selection_mask;
    char label[label_size];
    double values[2];
};

extern diaphragm_entry* diaphragms;
extern int32_t diaphragm_count;

void allocate_diaphragms();
// Empties the table for a new model.
void reset_diaphragms();
// Appends an entry for the slab with its other fields zero; a full table adds nothing.
void diaphragm_entry_add(int32_t floor, int32_t slab_row, int32_t kind);
// Deletes every entry of the floor's slab row, closing the gaps.
void delete_diaphragm_region(int32_t floor, int32_t slab_row);
// Lowers by one the slab row of every entry of the floor above the given row.
void renumber_diaphragm_regions(int32_t floor, int32_t slab_row);
