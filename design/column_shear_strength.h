// Column shear strength and tie spacing by concrete_code for both shear directions at once.
// Pounds, inches, psi. Direction y: web width b, effective depth d_y, overall depth h; direction
// z: web width h, effective depth d_z, overall depth b. Z non-zero ignores the concrete (Vc = 0).
#pragma once

#include <cstdint>

// CSA A23.3-04 longitudinal strains of the span being designed, per direction.
extern double csa_strain_y;
extern double csa_strain_z;

// Tie spacings the two shears need, in section units rounded down by round_bar_spacing. A column
// always has ties: where strength asks for none the code's maximum tie spacing comes back.
void conc_col_shear_reinf_by_code(double vu_y, double vu_z, double lambda, double av, double fy, double db,
                                  double dt, double d_y, double d_z, double b, double fc, double h, int32_t z,
                                  double as, double* s_y, double* s_z);

// Strengths at tie spacing s (inches; 0 or less for none).
struct col_shear_capacity {
    double vs_y, vc_y, vn_y;
    double vs_z, vc_z, vn_z;
    double avs_req_y, avs_req_z;
    double avs_provided;
};
void conc_col_shear_capacity_by_code(double vu_y, double vu_z, double lambda, double av, double fy, double d_y,
                                     double d_z, double b, double fc, double h, int32_t z, double as, double s,
                                     col_shear_capacity* out);

// Upper shear limit of one direction (web width w, effective depth d, overall depth in the
// direction depth); 0 for code 11 and unknown codes.
double col_shear_upper_limit(double w, double d, double depth, double fc, int32_t z);

// Concrete-only strengths of a station outside every shear region (CSA A23.3-94 its 0.2 form);
// 0.0001 lb each when Z is set.
void col_shear_concrete_only(double vu_y, double vu_z, double lambda, double d_y, double d_z, double b, double fc,
                             double h, int32_t z, double as, double* vc_y, double* vc_z);
