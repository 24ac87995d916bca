// Tension steel that a rectangular footing section needs for a factored moment, in the argument
// order of the footing, pile-cap and beam designs.
#pragma once

#include <cstdint>

#include "design/concrete_bar_layout.h"

// Required tension steel (square inches) for mu (pound-inches) on a section width x thickness
// with its steel at depth; fy, fc and the modulus in psi. flange_width and flange_thickness are
// 0 for the rectangular footing section; beta1 from stress_block_factors; limit_area starts the
// iteration of the codes that use the section capacity routine. side: the face in tension as
// make_face_bar_layout numbers it, -1 the bottom bars, 1 the top bars. A negative result, or
// failure set to 1, when the section cannot carry mu. text is not written. mode 1 asks for the
// secant iteration.
double footing_interaction(double mu, double fy, double fc, double width, double thickness, double depth,
                           double flange_width, double flange_thickness, double modulus, double beta1,
                           double limit_area, bar_layer* bars, int32_t code, int32_t side, int32_t* failure,
                           char* text, int32_t mode);
