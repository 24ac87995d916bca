// Preparing a footing's work record before each design, the values of the footing definition
// being designed, the service-load helpers of the design driver (weights, moments at the
// footing base, overturning moments) and the pedestal work lists.
//
// The helpers take loads in current units and give kips and inches: a value times its unit
// factor (units/unit_factors.h) is the kip-inch value.
#pragma once

#include <cstdint>

#include "design/footing_solution.h"

// The footing definition being designed (load_footing_definition); lengths in the long length
// unit, pedestal dimensions and the further dimensions in the section-dimension unit.
extern double footing_max_length;
extern double footing_min_length;
extern double footing_max_width;
extern double footing_min_width;
extern double footing_max_thickness;
extern double footing_min_thickness;
extern double footing_size_increment;       // length and width
extern double footing_thickness_increment;
extern double pedestal_px;                  // along local x (the footing width)
extern double pedestal_pz;                  // along local z (the footing length)
extern double pedestal_height;
extern double footing_def_ecc_x;            // the definition's eccentricities and edge distances
extern double footing_def_ecc_z;
extern double footing_edge_distance_x;
extern double footing_edge_distance_z;
extern double footing_overburden;           // soil overburden pressure
extern double footing_passive_pressure;
extern double footing_friction_coeff;
// The definition's first four integer options; [1] asks the report for edge distances instead
// of eccentricities.
constexpr int32_t footing_int_option_count = 4;
extern int32_t footing_int_options[footing_int_option_count];

extern double current_allowable_bearing;
extern int32_t current_bearing_is_gross;

// Concrete density of the footing: the foundation program's comes from the definition's
// concrete, the frame programs use the global one. Weight-density unit.
extern double current_footing_concrete_density;
extern double global_concrete_density;

// The two pedestal design records of each combination index. The pedestal design allocates each
// with std::calloc or std::malloc; free_footing_work_lists releases them with std::free.
struct pedestal_design;
struct pedestal_governing;

struct footing_work_list_tables {
    pedestal_governing* governing[footing_combination_capacity];
    pedestal_design* design[footing_combination_capacity];
};

extern footing_work_list_tables footing_work_lists;

// Resets the design fields, loads the definition and takes the record's allowable bearing as
// the current one.
void footing_context_init(footing_solution* r, int32_t definition);

// Writes the starting values of the design fields; identification, status, allowable bearing,
// per-combination results and the last report values are kept.
void footing_work_record_reset(footing_solution* r);

// Copies the definition's size limits, pedestal, dimensions, soil values and options into the
// current-footing values. A row outside the foundation footing definitions, or a program
// without them, leaves the values as they were.
void load_footing_definition(int32_t definition);

// Adds one load set acting at the top of the pedestal to the sums at the footing base:
// p, the moments about the footing centre (with the eccentric-load terms) and the moments about
// the pedestal axis (without them). The shears act over the pedestal height plus thickness.
void pedestal_loads_to_base(const footing_solution* r, double* p, double* mx_centre, double* mz_centre,
                            double* mx_pedestal, double* mz_pedestal, double load, double vx, double vz,
                            double mx, double mz);

// Overburden on the footing plan and on the pedestal, footing and pedestal weights (kips), for a
// footing of the given length and width (long length unit).
void footing_weights(const footing_solution* r, double length, double width, double* overburden_on_footing,
                     double* overburden_on_pedestal, double* footing_weight, double* pedestal_weight);

// Adds the overturning and resisting moments (kip-inches) of one load set about the four edges:
// edge 1 at +dim_1/2, edge 2 at -dim_1/2, edge 3 at +dim_2/2, edge 4 at -dim_2/2. Plan dimensions
// in the long length unit, thickness and eccentricities in the section-dimension unit; ecc_1 and
// v_1 run along dim_1, m_1 tips the footing about the edges across dim_1.
void overturning_moments(double dim_1, double dim_2, double thickness, double ecc_2, double ecc_1, double load,
                         double v_2, double v_1, double m_1, double m_2, double* over_1, double* resist_1,
                         double* over_2, double* resist_2, double* over_3, double* resist_3, double* over_4,
                         double* resist_4);

// Frees every pedestal work record and clears the pointers; harmless when already empty.
void free_footing_work_lists();

// The design driver's names for the same helpers; the arguments are the same, in the same order
// (length along dim_1 with ez and Vz, width along dim_2 with ex and Vx).
inline void load_footing_parameters(int32_t definition)
{
    load_footing_definition(definition);
}

inline void add_pedestal_loads(const footing_solution* r, double* p, double* mx_centre, double* mz_centre,
                               double* mx_pedestal, double* mz_pedestal, double load, double vx, double vz,
                               double mx, double mz)
{
    pedestal_loads_to_base(r, p, mx_centre, mz_centre, mx_pedestal, mz_pedestal, load, vx, vz, mx, mz);
}

inline void add_overturning_moments(double length, double width, double thickness, double ex, double ez,
                                    double load, double vx, double vz, double mx, double mz, double* over_1,
                                    double* resist_1, double* over_2, double* resist_2, double* over_3,
                                    double* resist_3, double* over_4, double* resist_4)
{
    overturning_moments(length, width, thickness, ex, ez, load, vx, vz, mx, mz, over_1, resist_1, over_2,
                        resist_2, over_3, resist_3, over_4, resist_4);
}
