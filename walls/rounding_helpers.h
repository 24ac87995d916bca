// Clean-up of computed values before they are compared, shown or written.
#pragma once

// The value cut to one decimal fewer than the step has (a power of ten such as 0.1, 0.0001 or
// 1e-14), after its magnitude was raised by the step; sign kept. A value a hair below a
// boundary so reaches it, and any other value is cut, not rounded.
double round_to_step(double value, double step);
// round_to_step(value, 0.0001): three decimals.
double round_to_ten_thousandth(double value);
