// Result records of the punching owners: pedestals on slabs, piles under slabs and pile caps
// with their piles. Each solution builds them anew, one per owner in table order.
#pragma once

struct fnd_point_support;

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Flag bits of a punching block; any of them keeps the owner out of further punching work.
constexpr int32_t punching_flag_on_beam = 1;
constexpr int32_t punching_flag_no_perimeter = 2;
constexpr int32_t punching_flag_group_overlap = 4;

// The critical section of one owner. b1 runs along the owner's local z axis, b2 along local x;
// Ac = b0 d stays in square inches, the edge distances in inches.
struct punching_block {
    int32_t rule = -1;            // strip rule used for the depth, -2 default rule, -1 none
    int32_t slab = 1;             // 1-based slab under the owner
    int32_t perimeter_kind = 0;   // 0 none, 1 interior, 2 edge across local z, 3 corner, 4 edge across local x
    int32_t governing = -1;       // 1-based combination of the governing check
    double b1 = 0.0;
    double b2 = 0.0;
    double Ac = 0.0;
    double d = 0.0;               // inches while the checks run
    double angle1 = 0.0;          // degrees, 0 or 180
    double angle2 = 0.0;
    double e_x = 0.0;
    double e_z = 0.0;
    int32_t flags = 0;
};

// The pedestal design values kept from the footing pedestal design of the governing combination.
struct pedestal_design_envelope {
    double unity = 0.0;
    int32_t governing = -1;
    int32_t section = 0;          // 0 top, 1 base
    int32_t bar_count = 0;
    int32_t bar_size = -1;
    double steel_area = 0.0;      // section-dimension units squared
    double tie_spacing = -1.0;    // section-dimension units
    double shear_unity = 0.0;
    double strain_x = 0.0;        // CSA longitudinal strains for shear
    double strain_z = 0.0;
    // Biaxial bending of the governing combination and section, force and moment units; a
    // strength below 0 was not computed.
    double phi = 0.0;
    double pu = 0.0, pn = -1.0;
    double mux = 0.0, muz = 0.0;
    double mnx = -1.0, mnz = -1.0, mnox = -1.0, mnoz = -1.0;
    // Tie design along local x [0] and local z [1] from the largest shears, force units.
    double vc[2] = {0.0, 0.0}, vs[2] = {0.0, 0.0}, vn[2] = {0.0, 0.0}, vu[2] = {0.0, 0.0};
};

struct pedestal_result {
    punching_block block;
    double Vu = 0.0;              // force units
    double M1 = 0.0;              // moment units
    double M2 = 0.0;
    double stress = 0.0;          // stress units
    double capacity = 0.0;
    double vu = 0.0;              // ksi
    double vM1 = 0.0;
    double vM2 = 0.0;
    double Jc1 = 0.0;             // section-dimension units^4
    double Jc2 = 0.0;
    double gamma_v1 = 0.0;
    double gamma_v2 = 0.0;
    double design_values[3] = {0.0, 0.0, 0.0};  // work value, dowel l_dc, embedment available
    int32_t designed = 0;
    pedestal_design_envelope envelope;
};

// One pile under a slab, or one pile entry of a pile cap (only the block, the punching load and
// the capacity are used there).
struct pile_check_record {
    int32_t point = 0;
    int32_t pile_def = 0;
    double max_shear = 0.0;        // force units, service combinations
    double max_compression = 0.0;
    double max_tension = 0.0;
    int32_t shear_comb = -1;
    int32_t compression_comb = -1;
    int32_t tension_comb = -1;
    double shear_capacity = 0.0;
    double compression_capacity = 0.0;
    double tension_capacity = 0.0;
    double punching_load = 0.0;    // force units, strength combinations
    double punching_capacity = 0.0;
    punching_block block;          // block.governing: combination of the punching load
};

constexpr int32_t pile_cap_max_piles = 40;
constexpr int32_t pile_work_size = 45;

// Pile forces of one cap in one solved combination, per pile: tension, compression magnitude,
// horizontal shear, and the compression again as the pile punching load (force units).
enum pile_lc_array { pile_lc_tension, pile_lc_compression, pile_lc_shear, pile_lc_punching, pile_lc_array_count };
struct pilecap_pile_LC_result {
    double values[pile_lc_array_count][pile_cap_max_piles] = {};
};

struct pile_cap_record {
    int32_t point = 1;
    int32_t definition = 0;
    double bottom_depth = 0.0;     // section units, pedestal punching and bottom steel
    double pile_depth = 0.0;       // section units, pile punching
    double plan[4] = {0.0, 0.0, 0.0, 0.0};  // length z, length x, tip cut, back cut (length units)
    int32_t pile_count = 0;
    // Design steel of the four flexural layers: bottom A, bottom B, top A, top B (section units^2).
    double design_steel[4] = {0.0, 0.0, 0.0, 0.0};
    double required_steel[4] = {0.0, 0.0, 0.0, 0.0};
    // Minima: flexural of the four layers, then temperature-and-shrinkage of A and B.
    double min_steel[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // Governing face moments: positive z faces, positive x faces, negative z faces, negative x
    // faces (moment units), each with its 1-based combination; shears z then x (force units).
    double face_moment[4] = {0.0, 0.0, 0.0, 0.0};
    int32_t face_moment_comb[4] = {-1, -1, -1, -1};
    double section_shear[2] = {0.0, 0.0};
    int32_t section_shear_comb[2] = {-1, -1};
    double strain_x[2] = {0.0, 0.0};  // B then A
    double phi_mn[4] = {0.0, 0.0, 0.0, 0.0};  // top A, top B, bottom A, bottom B (moment units)
    double shear_capacity[2] = {0.0, 0.0};    // A, B (force units)
    // Pedestal punching through the cap: Vu (force), the moments about the local x and z axes
    // (moment), the extents b1x and b1z (section units), stresses in ksi but the largest stress
    // and the capacity (stress units), Jc (section units^4).
    double ped_Vu = 0.0, ped_M1 = 0.0, ped_M2 = 0.0;
    int32_t ped_comb = -1;
    double ped_b1x = 0.0, ped_b1z = 0.0;
    double ped_stress = 0.0;      // -999 when the pedestal has no perimeter in the cap
    double ped_capacity = 0.0;
    double ped_vd = 0.0, ped_vm1 = 0.0, ped_vm2 = 0.0;
    double ped_Jc[2] = {0.0, 0.0};
    double ped_gamma_v[2] = {0.0, 0.0};
    // The cap's pedestal, once designed.
    int32_t pedestal_designed = 0;
    pedestal_design_envelope pedestal;
    int32_t pedestal_shear_comb = -1;
    // Service unity checks of the piles and the strength pile punching check.
    double tension_uc = 0.0;
    double compression_uc = 0.0;
    double punching_uc = 0.0;
    double shear_uc = 0.0;
    int32_t tension_pile = -1, compression_pile = -1, punching_pile = -1, shear_pile = -1;
    int32_t shear_comb = -1, compression_comb = -1, tension_comb = -1, punching_comb = -1;
    pile_check_record piles[pile_cap_max_piles];
    // Slot j for combination row j; null when that combination is not marked for solution.
    std::vector<std::unique_ptr<pilecap_pile_LC_result>> lc;
};

// By pedestal row; by pile row of the point supports; by pile-cap row of the point supports.
extern std::vector<pedestal_result> fnd_pedestal_results;
extern std::vector<pile_check_record> pile_code_checks;
extern std::vector<pile_cap_record> pile_cap_results;

// The point-support rows that carry a pile, or a pile cap, in table order (0-based rows).
std::vector<int32_t> pile_support_rows();
std::vector<int32_t> pile_cap_support_rows();
// The row in fnd_pilecap_defs of the pile cap a support carries, -1 when it carries none.
int32_t pile_cap_definition_row(const fnd_point_support& support);
