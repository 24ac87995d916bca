// Distance of the first and last stirrup of a span from the face of support, section units;
// a concrete shear design setting of the model.
#pragma once

extern double first_stirrup_offset;  // 2.0 at load
