// What every model table shares: label and tag sizes, material type codes, activity bits and
// the selection mask of new items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/alloc_failure.h"

constexpr int32_t label_size = 33;       // 32 characters and a terminator
constexpr int32_t source_tag_size = 37;  // 36 characters and a terminator
// Tags the items that the program generated, blank-padded to 36 characters.
extern const char generated_source_tag[];

// Load categories of the per-category magnitudes and flags of floor loads and area load
// definitions.
constexpr int32_t load_category_slots = 22;

// Material type codes of a (type, index) material reference.
enum material_type_code : int32_t {
    material_general = 0,
    material_hot_rolled = 1,
    material_cold_formed = 2,
    material_wood = 3,
    material_masonry = 4,
    material_concrete = 5,
    material_aluminum = 6,
    material_steel_joist = 7,
    material_wood_products = 8,
};

// Activity bits of members (19 = active, included, created) and of plates, solids and wall panels.
constexpr int32_t item_created_bit = 0x01;
constexpr int32_t item_active_bit = 0x02;
constexpr int32_t plate_excluded_bit = 0x04;
constexpr int32_t member_included_bit = 0x10;
constexpr uint32_t new_item_selection_mask = 0xffff;

// Fills size bytes at block with zeros; a null block does nothing.
void zero_memory(void* block, size_t size);

// Copies text into a fixed field of width characters plus terminator, blank-padded.
void set_padded_text(char* field, const char* text, int width);

// Allocates a table of zero-filled rows once; a failed allocation ends the program with the
// table's name. A table already allocated is left as it is.
template <class T>
void allocate_table_rows(T*& table, size_t rows, const char* name)
{
    if (table)
        return;
    table = static_cast<T*>(std::calloc(rows, sizeof(T)));
    if (!table)
        alloc_failure_exit(name);
}
