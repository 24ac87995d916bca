// The model's extent in a view and the fit of the view to it.
#pragma once

#include <cstdint>

struct view_record;

// Extent gathering over projected points: the first point sets, later ones widen.
struct extent_gather {
    view_record* view;
    bool started = false;
    int32_t count = 0;  // points projected so far
    void add(double x, double y, double z);
};

// Scale (when fit is 1), pixel placement, eye-distance bounds, origin pixel and rubber anchor
// from the extents already in `view`; works on current_view's projection, which must be `view`.
void place_view_extent(view_record& view, int32_t fit, double zoom_factor);

// Projects the running program's characteristic points into the extents of current_view, then
// places it (fit 1 zooms to fit, 0 keeps the scale and re-centres).
void view_model_extent(int32_t fit, double zoom_factor);
