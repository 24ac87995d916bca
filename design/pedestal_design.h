// Pedestals standing on slabs designed as short concrete columns through the footing pedestal
// design, with the development of their dowels into the slab.
#pragma once

#include <cstdint>

// Compression development length (in) of a dowel of diameter db (in) with fy and f'c in ksi by
// concrete code; `other` is returned for codes without a rule here.
double dowel_compression_length(int32_t code, double fy, double fc, double db, double lambda, double other);

// Concrete modulus (ksi) for a pedestal whose material gives none: from the unit weight w (pcf)
// and f'c (ksi) by code; codes without a rule keep `given`.
double pedestal_modulus_fallback(int32_t code, double w, double fc, double given);

// Lightweight factor of concrete material row `material` for the punching and dowel checks.
double pedestal_lambda(int32_t material);

// CSA longitudinal strain at mid-depth for the shear of a pedestal: (|M| / dv + |V| - 0.5 N) /
// (2 Es As) with N compression positive and Es 29,000 ksi, kept within 0 ... 0.003. Kips and
// inches; As is the steel on the tension side (no steel: 0.003 once the numerator is positive).
double pedestal_shear_strain(double V, double M, double N, double dv, double As);

// Effective shear depth of a pedestal dimension h with its bars at depth d: max(0.9 d, 0.72 h).
inline double pedestal_shear_depth(double d, double h) { return d * 0.9 > 0.72 * h ? 0.9 * d : 0.72 * h; }

// (The footing work record already names its pedestal type pedestal_design.)
// Depths, slabs and rules of every pedestal's punching block, then the design of every pedestal
// over a slab for the strength combinations marked for solution.
void design_pedestals();

// The pedestals of the pile caps, designed for the strength combinations marked for solution
// from the point loads at the cap's point; a cancel sets error_id and ends the pass.
void pile_cap_design_check();
