#include "model/lumber_sizes.h"

void dressed_lumber_size(int nominal_thickness, int nominal_width, double* thickness, double* width)
{
    if (thickness)
        *thickness = nominal_thickness == 1 ? 0.75 : nominal_thickness - 0.5;
    if (width)
        *width = (nominal_thickness >= 5 || nominal_width <= 7) ? nominal_width - 0.5 : nominal_width - 0.75;
}
