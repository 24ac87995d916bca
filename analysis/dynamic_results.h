// Results of the dynamic solutions (frequencies, mode shapes, response spectra).
#pragma once

#include <cstdint>

// Clears the dynamic results; there are none to clear until dynamic solutions exist.
void clear_dynamic_results(int32_t mode);
