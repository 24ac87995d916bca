// The colours of the model views: the global colour slots every drawing layer takes its colours
// from, the legends' tables, and the two sets (white and black background) that set_view_colours
// loads before each view is painted. The slots hold the set of the view painted last.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Slots that differ between the white and the black set.
extern COLORREF clr_member;  // default member colour of member lines and colour lists
extern COLORREF clr_text;  // design result texts, texts at points, result labels
extern COLORREF clr_text_unselected;  // the same texts of unselected items, member and node labels
extern COLORREF clr_member_unselected;  // unselected members in the floor plan and colour-coded display
extern COLORREF clr_member_label;  // member and node labels, foundation model graphics
extern COLORREF clr_solid_outline;  // outlines of rendered member cross-sections and floor items
extern COLORREF clr_unselected;  // unselected plates, solids, slabs, openings, columns, area loads
extern COLORREF clr_diagram;  // member result diagrams
extern COLORREF clr_result_value;  // values of member diagrams and contours
extern COLORREF clr_load;  // distributed, line and area loads and load diagrams
extern COLORREF clr_point_load;  // joint and point loads
extern COLORREF clr_surface_load;  // plate surface loads
extern COLORREF clr_member_detail;  // marks of the member and node drawing, foundation strip values
extern COLORREF clr_member_label_alt;  // second colour of member labels
extern COLORREF clr_slab_value;  // foundation slab values and the surface load plot
extern COLORREF clr_reaction;  // result label boxes
extern COLORREF clr_quadrant_number;  // numbers placed by quadrant: plate corner values
extern COLORREF clr_deflected;  // deflected shape
extern COLORREF clr_joint_deflected;  // joints drawn in depth order
extern COLORREF clr_plate_deflected;  // plates drawn in depth order
extern COLORREF clr_slab_outline;  // floor slabs and diaphragm report outlines
extern COLORREF clr_plate_render_light;  // rendered plate quads
extern COLORREF clr_solid_render_light;  // rendered solid bricks
extern COLORREF clr_gravity;  // floor program: gravity members
extern COLORREF clr_node_fill;  // fill of selected node circles
extern COLORREF clr_node_text;  // node numbers and labels
extern COLORREF clr_drawing_grid;  // drawing grid points and lines
extern COLORREF clr_support;  // restraint symbols
extern COLORREF clr_spring;  // spring symbols
extern COLORREF clr_compression_spring;  // compression-spring symbols
extern COLORREF clr_tension_spring;  // tension-spring symbols

// Slots with one colour in both sets (the white set writes them, the black set leaves them).
extern COLORREF clr_lateral;
extern COLORREF clr_solid_unselected;
extern COLORREF clr_solid_edge;
extern COLORREF clr_plate_render_dark;
extern COLORREF clr_plate_render_blue;
extern COLORREF clr_solid_render_brown;
extern COLORREF clr_solid_render_orange;
extern COLORREF clr_plate_outline;
extern COLORREF clr_plate_mark;
extern COLORREF clr_floor_render;
extern COLORREF clr_floor_render_green;
extern COLORREF clr_floor_render_blue;
extern COLORREF clr_text_point;
extern COLORREF clr_joint_order;
extern COLORREF clr_load_group_a;
extern COLORREF clr_load_group_b;
extern COLORREF clr_opening;
extern COLORREF clr_boundary_a;
extern COLORREF clr_boundary_b;
extern COLORREF clr_fnd_pile_render;
extern COLORREF clr_render_cyan;
extern COLORREF clr_render_teal;
extern COLORREF clr_render_pale;
extern COLORREF clr_render_pale_edge;
extern COLORREF clr_render_steel_blue;
extern COLORREF clr_render_blue_edge;
extern COLORREF clr_render_brown;
extern COLORREF clr_render_gold;
extern COLORREF clr_render_copper;
extern COLORREF clr_render_concrete;
extern COLORREF clr_wall_panel_a;
extern COLORREF clr_wall_panel_edge;
extern COLORREF clr_wall_panel_b;
extern COLORREF clr_label_grey;

constexpr int32_t legend_palette_size = 15;
// The item palette: item i of a list takes entry i mod 15 unless its layer says otherwise.
extern COLORREF legend_palette[legend_palette_size];
// Design ratio and stress bands from the lowest: 0 no calculation, up to 0.50, to 0.75, to 0.90,
// to 1.0, above 1.0.
extern COLORREF ratio_band_colours[6];
// Vibration bands: loaded with the white set only, kept by the black set.
extern COLORREF vibration_accel_colours[7];
extern COLORREF vibration_freq_colours[7];
extern COLORREF pile_colours[7];
extern COLORREF wall_colours[7];
// Contour bands, fixed data outside the sets; the plate contour range sets plate entry 10.
extern COLORREF plate_band_colours[11];
extern const COLORREF solid_band_colours[11];

// Set 0 loads the white set, 1 the black set; any other value changes nothing.
void set_view_colours(int32_t set);
