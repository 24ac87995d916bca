// The rebar layout database follows a change of the dimension, length or stress unit. It is not
// model data, so it is converted whether or not the model's data is.
#pragma once

// Each value is converted only when its own kind changed: the layouts' yield strengths
// (stresses), the bar distances, positions and stirrup spacings (dimensions) and the start and
// end locations of layers, bars and regions (lengths, only above 0: 0 or less is a percentage of
// the member length).
void convert_rebar_layout_units();
