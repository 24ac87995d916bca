// The result shapes the foundation result tables show per pedestal, slab and pile (the design keeps
// those records itself and the tables read them in these shapes).
#pragma once

#include <cstdint>
#include <vector>

#include "model/fnd_tables.h"

// Punching location codes: 0 none, 1 interior, 2 or 4 edge, 3 corner.
struct pedestal_punching {
    double vu;            // governing punching shear
    double muz;           // moments about the local zz and xx axes
    double mux;
    double total_stress;  // direct shear plus shear from moment
    double capacity;      // allowable shear stress (phi vn)
    int32_t combination;  // -1 none
    int32_t location;
    double d;             // effective depth
    double l1;
    double l2;
    double j_xx;          // polar moments
    double j_zz;
    double gamma_x;
    double gamma_z;
};

struct pedestal_design {
    double bending_uc;
    double shear_uc;
    int32_t combination;      // -1 none
    char shear_direction;     // 'x' or 'z', else none
    double phi;
    int32_t bar_count;
    int32_t bar_size;         // bar table row, -1 none
    int32_t tie_size;
    int32_t tie_spacing;      // whole section-dimension units
    double ld_required;
    double ld_provided;
};

// Overturning and sliding of one slab in one load combination.
struct slab_stability {
    double mo_xx, mo_zz;  // overturning moments
    double ms_xx, ms_zz;  // stabilising moments
    double va_xx, va_zz;  // applied sliding forces
    double vr_xx, vr_zz;  // resisting forces
};

// The checks of one placed pile.
struct pile_check_result {
    int32_t point;              // 1-based point of the pile
    int32_t definition;         // pile definition row
    double forces[3];           // shear, compression, tension
    double capacities[3];
    int32_t combinations[3];    // -1 none
    double punching;            // punching shear
    double punching_capacity;
    int32_t punching_combination;
    int32_t location;           // punching location code
    double l2, l1, d;           // punching geometry
};

struct value_and_combination {
    double value;
    int32_t combination;        // -1 none
};

