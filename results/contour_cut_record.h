// The contour cut of a model view: the contour values along a cut line through the plates, kept
// by the view and shown in its "Contour Cut Distribution" windows.
#pragma once

#include <cstdint>

struct contour_cut_record {
    int32_t point_count;
    double* points;  // malloc'd; owned by the record
};

// Frees the record and its point buffer; null does nothing.
void free_view_object(contour_cut_record* cut);
