// The values the pedestal page shows, gathered from the pedestal's design and punching records,
// in display units as stored. A capacity the design does not keep is -1 ("NA" on the page); a
// shear component it does not keep is 0.
#pragma once

#include <cstdint>

struct pedestal_report_values {
    double vcx = 0, vsx = 0, vnx = 0, vux = 0;
    double vcz = 0, vsz = 0, vnz = 0, vuz = 0;
    int32_t tie_spacing = 0;
    double bending_unity = 0, bending_phi = 0;
    double pu = 0, pn = 0, mux = 0, muz = 0;
    double mnx = -1, mnz = -1, mnox = -1, mnoz = -1;
    int32_t bending_gov_lc = 0;
    int32_t bar_count = 0;
    int32_t bar_size = -1;
    int32_t tie_size = -1;
    double as_min = 0;       // square inches
    double ld_required = 0;  // section units
    double ld_provided = 0;
    // Punching shear of the slab or footing under the pedestal.
    int32_t punch_location = 0;  // 0 no check, 1 interior, 2 and 4 edge, 3 corner
    double punch_stress = 0, punch_capacity = 0, punch_vuy = 0, punch_mux = 0, punch_muz = 0;
    int32_t punch_gov_lc = 0;
    double punch_depth = 0, punch_l1 = 0, punch_l2 = 0, punch_jxx = 0, punch_jzz = 0;
    double punch_gamma_xx = 0, punch_gamma_zz = 0;
    int32_t punch_flags = 0;  // 1 on a beam, 2 no perimeter found
};

// The values of pedestal row `row` from the stored design results (all defaults when none).
pedestal_report_values pedestal_report_values_of(int32_t row);
// Tests and the page read the values through this; tests may replace it.
using pedestal_values_source = pedestal_report_values (*)(int32_t row);
pedestal_values_source set_pedestal_values_source(pedestal_values_source source);
