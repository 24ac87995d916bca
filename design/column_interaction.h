// The interaction check of one column section under (P, My, Mz) by concrete_code: equivalent
// uniaxial moments (BS 8110, EC 2-1992), reciprocal load (CSA, NTC-DF), load contour with a code
// exponent (IS 456, AS 3600, BS EN 1992), Parme contour (NZS 3101) and, for ACI 318 and SBC 304,
// exact integration or the PCA load contour. Pounds, inches, psi; P compression positive, My
// bends over the width b, Mz over the depth h.
#pragma once

#include <cstdint>

struct bar_layout;
struct design_rule_record;

// Load states: 1 P, Mz and My; 2 Mz and My; 3 Mz; 4 My; 5 P and Mz; 6 P and My; 7 P; 8 none.
int32_t col_load_state(double p, double my, double mz);

struct col_check_input {
    int32_t state;
    double p, my, mz;
    double b, h, ag, fc, ec, beta1, fy;
    int32_t count, size;   // the bar arrangement: count bars of rebar_data row size
    double as;
    bar_layout* bars;
    const design_rule_record* rule;  // "Shear Bar" for the cover to the bar centres
    double cover;          // column cover to the ties
    double p0, pmax;       // col_axial_strengths of the arrangement for P
    int32_t final_check;   // 1 in the final check: the capped forms apply
    int32_t round;         // 1 for a circular section
    const char* label;     // member label for the phi warning
};

struct col_check_result {
    double unity;
    double phi;
    double pn;             // axial capacity of the check
    double p0;             // full axial strength used
    double u, v;           // moment capacities about y and z
    double mnoy, mnoz;     // contour capacities
    double exponent;       // IS 456, AS 3600 and BS EN 1992 only
    double na_y, na_z;     // -999 when not computed
    int32_t status;        // non-zero: a capacity search failed
    bool contour_used;
    bool capped;
};

// The check of the input's state; state 8 leaves the result's unity as it is. The caller fills
// the result's exponent beforehand when it wants the previous value kept.
void col_interaction_check(const col_check_input& in, col_check_result* out);

// Factor beta of the equivalent uniaxial moment (BS 8110 code 4, EC 2-1992 code 5) at
// n = P / (b h f'c).
double col_equivalent_moment_beta(int32_t code, double n);
// Load-contour exponent: IS 456 (7) at r = P / Puz, BS EN 1992 (13) at r = P / NRd (2 for a
// circular section), AS 3600 (8) at r = P / Nuo.
double col_contour_exponent(int32_t code, double r, int32_t round);
// Parme exponent log 0.5 / log beta.
double parme_exponent(double beta);
