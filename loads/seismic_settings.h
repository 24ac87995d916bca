// The model's seismic inputs of the lateral load generators.
#pragma once

struct seismic_settings_record {
    double ct_exponent_1;  // exponent x of the period formula, first horizontal direction
    double ct_exponent_2;  // the same for the second direction
};

extern seismic_settings_record seismic_settings;
