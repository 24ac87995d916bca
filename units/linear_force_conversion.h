// The linear-forces step of a units change: distributed member loads of the frame programs,
// foundation line loads and the force-per-length results of retaining walls.
#pragma once

// Runs only as part of convert_model_units, when the linear-forces choice changed.
void convert_linear_forces();
