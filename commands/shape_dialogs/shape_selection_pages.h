// The right-hand page of the Shape Selection dialog: its controls for the current material
// family, database and shape type, the picture of the shape type and the two size labels.
#pragma once

#include "platform/windows.h"

namespace shape_ids {
constexpr int list = 7020;  // list box, or the tree of the section-program database
constexpr int type_group = 7021;
constexpr int add = 7022;
constexpr int delete_button = 7023;
constexpr int edit = 7024;
constexpr int db_group = 7027;
constexpr int make_default = 7028;
constexpr int picture = 7036;
constexpr int db_combo = 7260;
constexpr int depth_label = 7269;
constexpr int width_label = 7270;
// General and concrete value boxes.
constexpr int rect_depth = 7264, rect_width = 7265, bar_depth = 7266, pipe_diameter = 7267, pipe_wall = 7268;
// Joist girder value boxes.
constexpr int girder_depth = 7295, girder_spaces = 7296, girder_load = 7297;
// Wood page.
constexpr int thickness_combo = 7271, width_combo = 7274, plies_combo = 7316;
constexpr int single = 7276, multiple = 7315, round = 7277, bolted = 7318;
constexpr int full_sawn = 7310, full_thickness = 7311, full_width = 7312;
// Cold-formed arrangement.
constexpr int cf_single = 7115, cf_back_to_back = 7116, cf_face_to_face = 7117;
// Aluminum CS arrangement.
constexpr int al_cs = 7139, al_cs_back_to_back = 7140, al_cs_front_to_front = 7141;
// Every page control lies in this range, the database group apart.
constexpr int first_page_control = 7000, last_page_control = 7360;
}  // namespace shape_ids

// The shape-type radio buttons: id, caption, the type it selects, position, and on which page.
struct shape_type_button {
    int id;
    const char* caption;
    int type;
    int x, y, w, h;
};

// The type of a shape-type radio button of the current page, 0 for any other id.
int shape_button_type(int id);

// Destroys the page and creates the one of cur_shape_family, cur_shape_db and cur_shape_type;
// the database group too when rebuild_db_group. May change cur_shape_type and
// alum_cs_arrangement.
void build_family_controls(HWND dialog, int rebuild_db_group);

// The picture of cur_shape_type (with " Multiple" for sawn lumber); other types leave it.
void show_shape_picture(HWND dialog);

// The depth and width labels of the selected list entry.
void show_size_labels(HWND dialog);
