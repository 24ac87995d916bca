// Results the foundation design keeps per pedestal (punching shear and pedestal design) and per
// slab (overturning and sliding of every load combination), found by the element's row.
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

struct pedestal_results {
    pedestal_punching punching;
    pedestal_design design;
};

extern pedestal_results fnd_pedestal_results[fnd_pedestal_capacity];

// Overturning and sliding of one slab in one load combination.
struct slab_stability {
    double mo_xx, mo_zz;  // overturning moments
    double ms_xx, ms_zz;  // stabilising moments
    double va_xx, va_zz;  // applied sliding forces
    double vr_xx, vr_zz;  // resisting forces
};

// Per slab row, one entry per load combination (0-based); missing entries have no results.
extern std::vector<slab_stability> slab_stability_results[fnd_slab_capacity];

// Every pedestal and slab result back to none (no combination, no location, zero values).
void clear_fnd_element_results();
