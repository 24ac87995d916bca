// Working arrays of the shape and spectra tools that start-up prepares once.
#pragma once

// Allocates the frequency, spectra, grid-generator and material-type arrays and the bar tables.
// None of them is in use yet, so there is nothing to allocate.
void init_global_arrays();
