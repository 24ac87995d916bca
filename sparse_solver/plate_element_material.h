// Material constants and section thicknesses of one shell element.
#pragma once

#include <cstdint>

#include "model/frame_tables.h"

struct plate_section {
    double e;              // E' = 0.985 E
    double g;              // the shear modulus the element uses
    double nu;
    int32_t independent_g; // 1 when G is not tied to E and nu
    double t_membrane;
    double t_bending;
    double t_shear;
};

// E, G and nu of material `index` of family `type` in its stored units. Wood moduli come from the
// size-dependent lumber values, not built yet: wood gives E = G = 0 with its own nu.
void material_constants(int32_t type, int32_t index, double* e, double* g, double* nu);

// Fills the section of a plate (panel -1 when it is not a wall panel's). Failure sets error_id.
void plate_section_properties(const plate_record& plate, int32_t panel, plate_section* section);
