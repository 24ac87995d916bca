// The contour cut of a model view: every plate result component sampled along a line picked over
// the plates, for every solved combination, kept by the view and drawn as a diagram along the line
// and in its "Contour Cut Distribution" windows. Coordinates are inches; values internal units
// (kips, inches).
#pragma once

#include <cstdint>

constexpr int32_t contour_component_count = 19;
constexpr int32_t contour_text_size = 32;
constexpr int32_t contour_title_size = 64;

struct cut_station {
    int32_t plate;          // element that took the station (plate row from 0), -1 none
    int32_t wall_panel;     // panel of a wall element, -1 for a plate or none
    double* values;         // [component][slot] of the cut's solved combinations; inside the cut's block
    double point[3];
    double diagram_point[3];
    double depth;           // distance to the element's plane along the view direction
    double ordinate[3];     // unit vector in the element's plane, across the cut line
};

struct contour_cut {
    int32_t component;
    char component_name[contour_text_size];
    char value_unit[contour_text_size];
    char length_unit[contour_text_size];
    char integral_unit[contour_text_size];
    int32_t load_combination;
    cut_station* stations;
    int32_t station_count;
    double total_integral, positive_integral, negative_integral;
    double display_factor;
    char chart_title[contour_title_size];
    char vertical_title[contour_title_size];
    char horizontal_title[contour_text_size];
    char chart_component[contour_text_size];
    // The values are kept for the solved combinations only: slot of each combination (-1 not
    // solved) for combination_count combinations, slot_count slots per component.
    int32_t combination_count;
    int32_t slot_count;
    int32_t* combination_slots;
    double* value_block;
};

// The name the views and windows have used for the record.
using contour_cut_record = contour_cut;

// Frees the record, its stations and their values; null does nothing. Returns null, which the
// caller stores back into the view.
contour_cut* free_view_object(contour_cut* cut);

// The stored value of `component` at station `station` for `combination`; 0 for a combination
// that was not solved when the cut was made, or any index outside the record.
double cut_station_value(const contour_cut& cut, int32_t station, int32_t component, int32_t combination);
