// Beam shear strength and stirrup spacing of one section by the concrete code in force
// (selected_concrete_code, with the factors of set_concrete_code_factors already set).
//
// Arithmetic runs in pounds, inches and psi: Vu design shear magnitude (already divided by the
// shear unity limit), lambda lightweight factor, Av area of one stirrup set (all legs), fy stirrup
// yield, d effective depth, bw web width, fc f'c, h overall depth, As tension steel at the station,
// ex longitudinal strain of CSA A23.3-04 (0 .. 0.003).
#pragma once

// Designs the stirrups: *s is the spacing the station needs in section-dimension units, rounded
// down by round_bar_spacing (0 when no stirrups are needed), with the strengths Vs, Vc, Vn
// (pounds) and the stirrup area per unit length required (never below 0) and provided for it.
// Codes 0 and 11 leave the outputs untouched; a web width, depth or f'c that is not positive
// gives zeros.
void conc_shear_reinf_by_code(double vu, double lambda, double av, double fy, double d, double bw, double fc,
                              double h, double as, double ex, double* s, double* vs, double* vc, double* vn,
                              double* avs_req, double* avs_prov);

// Checks a fixed stirrup spacing s (inches; 0 for none): the same strengths and areas. Every
// output is 0 for codes 0 and 11, for a section that is not positive and, for the codes whose
// concrete strength rests on the steel ratio, when As is 0.
void conc_shear_capacity_by_code(double vu, double lambda, double av, double fy, double d, double bw, double fc,
                                 double h, double as, double ex, double s, double* vs, double* vc, double* vn,
                                 double* avs_req, double* avs_prov);

// Concrete-only shear strength (pounds) of a station without stirrups; 0 for codes 0 and 11.
double conc_shear_concrete_only_by_code(double lambda, double d, double bw, double fc, double h, double as,
                                        double ex);

// Upper shear limit Vmax (pounds) of the section for the redesign ratio Vu / (phi Vmax); 0 for
// codes 0 and 11.
double conc_shear_upper_limit_by_code(double d, double bw, double fc, double h);
