// A design cut: one straight section through the slab mesh, across a design strip or picked
// freely, with its geometry and its design results. Lengths of the geometry are in inches.
// The strip chains and the free-cut list that hold the cuts live outside the record.
#pragma once

#include <cstdint>

constexpr int32_t design_cut_label_size = 36;

struct design_cut_face {
    int32_t bar_count;      // -1 none
    int32_t bar_size;       // bar-size table index, -1 none
    double mn;              // nominal moment capacity
    double rho;             // As / (b d)
    double as;              // provided steel area; -2.0 when the face needs no design
    double as_required;     // -1.0 not designed
    double ratio;           // |Mu / (phi Mn)|
    double phi;
    double further[2];      // kept with the face for the results file
};

struct design_cut {
    char label[design_cut_label_size];
    int32_t combination;    // free cuts: the combination shown when picked
    int32_t designed;
    double end_1[3];
    double end_2[3];
    double axis_1[3];
    double axis_2[3];
    double axis_3[3];
    double plane_normal[3];
    double plane_constant;
    double centroid[3];
    double point_2[3];
    double integration[3];
    int32_t cut_number;
    double force_envelope[6][2];  // maximum and minimum of each section force
    double thickness;
    double width;
    int32_t material;
    int32_t design_rule;
    double shear_ratio;
    double vu;
    double vc;
    double strain_x;
    design_cut_face top;
    design_cut_face bottom;
    double top_spacing;
    double bottom_spacing;
    int32_t state_bits;     // 1 minimum steel, 2 top spacing, 4 bottom spacing not met
    int32_t strip_cut;      // 1 belongs to a design strip, 0 free cut
    int32_t cut_flag;       // 1
    uint32_t selection_mask;
};
