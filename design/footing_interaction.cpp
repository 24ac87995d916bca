#include "design/footing_interaction.h"

#include "design/footing_flexural_steel.h"

double footing_interaction(double mu, double fy, double fc, double width, double thickness, double depth,
                           double flange_width, double flange_thickness, double modulus, double beta1,
                           double limit_area, bar_layer* bars, int32_t code, int32_t side, int32_t* failure,
                           char* text, int32_t mode)
{
    int32_t strain_failure = 0;
    const double area = required_flexural_steel(mu, fy, fc, width, thickness, depth, flange_width,
                                                flange_thickness, modulus, beta1, limit_area, bars, code,
                                                side == 1 ? -1 : 1, &strain_failure, text, mode);
    if (failure) *failure = strain_failure != 0 || area < 0.0 ? 1 : 0;
    return area;
}
