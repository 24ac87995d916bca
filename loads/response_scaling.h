// Scale factors of the response spectra, first and second horizontal direction (1.0 until the
// spectra scaling sets them).
#pragma once

extern double spectrum_scale_factors[2];
