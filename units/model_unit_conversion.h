// What a change of the section-dimension unit does to the model beyond the unit factors.
#pragma once

// Keeps the parametric concrete shape names ("CRECT..", "CRND..") of the foundation beams and
// the frame members in step with a change of the section-dimension unit: `change_factor` is the
// conversion factor of the change (new value per old value). Other names are left alone.
void convert_model_units(double change_factor);
