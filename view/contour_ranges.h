// The value ranges of the contour quantities a view shows, turned into rounded band boundaries
// for the legends and the contour levels for the drawing.
#pragma once

// Eleven band boundaries from the top down; 999.99 first or -999.99 last mark an open band.
extern double plate_band_values[11];
extern double solid_band_values[11];
extern double plate_band_step;
extern double solid_band_step;

// The range of current_view's plate contour quantity (slab mesh in the foundation program) over
// the shown combination, or the view's own range; sets the bands and contour_level_bounds.
// Nothing when the view shows no plate contours or no results.
void plate_contour_range();
// The same for the solid quantity (3D program), setting solid_contour_level_bounds.
void solid_contour_range();

// Boundaries of `bands` bands over top..bottom, the above and below flags marking values beyond
// a user range; pinned puts 0 at the bottom (soil pressure and spring force). Returns the step.
double contour_band_boundaries(double top, double bottom, bool above, bool below, bool pinned, double out[11]);
