// The shape records of the shape databases and their names, parallel tables used from index 1;
// index 0 is a blank record. Until the database loader fills them they hold no shapes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct db_parms_record {
    char text_block[300];
    int32_t db_index;         // shape database row
    int32_t shape_type;
    int32_t material_family;
    double props[24];         // inch-based section properties
};

constexpr int32_t shape_record_capacity = 55005;

extern std::vector<db_parms_record> db_parms;
extern std::vector<std::array<char, 33>> shapename;   // 32 characters, blank-padded
extern int32_t shape_count;                           // index of the last shape

// Sizes both tables to their capacity, blank, once.
void alloc_shape_records();

// The record at `index`, or the blank record 0 outside 0..shape_count.
const db_parms_record& shape_record(int32_t index);
