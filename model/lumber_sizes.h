// Dressed sizes of sawn lumber.
#pragma once

// Dressed thickness and width in inches of a nominal size: thickness 0.75 for a nominal 1, else
// nominal - 0.5; width nominal - 0.5 when the thickness is 5 or more or the width 7 or less, else
// nominal - 0.75 (2X4 is 1.5 by 3.5, 2X8 1.5 by 7.25, 6X8 5.5 by 7.5).
void dressed_lumber_size(int nominal_thickness, int nominal_width, double* thickness, double* width);
