#include "walls/diaphragms.h"

diaphragm_entry* diaphragms = nullptr;
int32_t diaphragm_count = 0;

void allocate_diaphragms()
{
    allocate_table_rows(diaphragms, diaphragm_capacity, "diaphragms");
}

void reset_diaphragms()
{
    diaphragm_count = 0;
}

void diaphragm_entry_add(int32_t floor, int32_t slab_row, int32_t kind)
{
    if (!diaphragms || diaphragm_count >= diaphragm_capacity)
        return;
    diaphragm_entry& entry = diaphragms[diaphragm_count++];
    zero_memory(&entry, sizeof entry);
    entry.floor = floor;
    entry.slab_row = slab_row;
    entry.kind = kind;
    entry.selection_mask = new_item_selection_mask;
}

void delete_diaphragm_region(int32_t floor, int32_t slab_row)
{
    int32_t kept = 0;
    for (int32_t row = 0; row < diaphragm_count; ++row) {
        const diaphragm_entry& entry = diaphragms[row];
        if (entry.floor == floor && entry.slab_row == slab_row)
            continue;
        diaphragms[kept++] = entry;
    }
    diaphragm_count = kept;
}

void renumber_diaphragm_regions(int32_t floor, int32_t slab_row)
{
    for (int32_t row = 0; row < diaphragm_count; ++row)
        if (diaphragms[row].floor == floor && diaphragms[row].slab_row > slab_row)
            --diaphragms[row].slab_row;
}
