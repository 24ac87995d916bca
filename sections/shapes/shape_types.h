// The shape-type codes of the shape records: their display names, material families, pictures
// and what each of a record's 24 property slots means for the type.
#pragma once

#include <cstdint>
#include <span>

// How a property slot is stored (inch-based) and shown.
enum class shape_slot_kind : int32_t {
    length,    // in
    area,      // in^2
    modulus,   // plastic modulus, in^3
    inertia,   // inertia or torsion constant, in^4
    warping,   // warping constant, in^6
    angle,     // radians, shown in degrees
    factor,    // plain number
};

// One property row of a type: its label, its slot in the record and its kind.
struct shape_slot_row {
    const char* label;
    int32_t slot;
    shape_slot_kind kind;
};

// The rows of a type in the two columns of the printed page, each in row order. Both are empty
// for a type without property rows.
struct shape_slot_layout {
    std::span<const shape_slot_row> left;
    std::span<const shape_slot_row> right;
};

constexpr int32_t shape_type_name_size = 19;  // 18 characters and the terminator

// Writes the code's display name ("" for a code not in the table); a null output is left alone.
// Several codes share a name, so the name never identifies the code.
void shape_type_name(int32_t code, char* name);

// Stores the material family of a code (0 general ... 7 steel products) in *family; the wood
// products codes 400-420 and codes not in the table have none and leave it unchanged.
void shape_type_family(int32_t code, int32_t* family);

// The picture resource of a code: its own where it has a layout, else "SHP99".
const char* shape_type_picture(int32_t code);

shape_slot_layout shape_slot_rows(int32_t code);

// What a stored value of the kind is divided by to be shown, with f the inches per
// section-dimension unit (degrees for angles: the stored radians times 180/pi).
double shape_slot_divisor(shape_slot_kind kind, double f);

// The unit text of a kind beside the dimension label ("in", "cm" or "mm"): "in^2", "deg",
// "(factor)" ...; at most 15 characters.
void shape_slot_unit(shape_slot_kind kind, const char* dimension_label, char* text, int32_t size);

// The display name of a material family code 0-9 ("General", "Hot Rolled" ... "Online") into a
// text of at least 15 characters; two blanks for any other code.
void material_family_name(int32_t family, char* name);
