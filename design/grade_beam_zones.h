// The moment zones of a grade beam span: from one face's moment envelope, at most a left, a
// middle and a right design moment and the two boundaries of the left and right bar zones.
#pragma once

#include <cstdint>

struct moment_zone_input {
    const double* envelope;         // the face's envelope by section (top >= 0, bottom <= 0)
    const double* top_envelope;     // both envelopes, for the test on the span's end values
    const double* bottom_envelope;
    int32_t s0, s1;                 // span start and end sections, s1 >= s0 + 4
    bool bottom;                    // the bottom face: magnitudes of negative values
    double moment_factor;           // pound-inches per moment unit
    double section_spacing;         // inches
    double span_length;             // inches
    double length_factor;           // inches per length unit
};

struct moment_zones {
    double left = 0.0, middle = 0.0, right = 0.0;  // pound-inches, 0 where not designed
    int32_t middle_section = 0;
    double left_end = 0.0;     // boundaries from the span start (length unit)
    double right_start = 0.0;
    int32_t L = -1, R = -1;    // turning points, -1 none
};

moment_zones beam_moment_zones(const moment_zone_input& in);
