// The rebar layout database "REBARLAYOUT.FIL" of the shape folder: named beam flexural, column
// flexural and shear reinforcement layouts kept for all models. Each list holds its layouts in
// file order; the layers, single bars and regions of a layout are chained from it by row (-1 ends
// a chain), so records stay plain and copy byte for byte.
//
// Reals are held in the current units. Start and end locations above 0 are lengths; 0 or below
// is minus a percentage of the member's length and is kept as stored.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t rebar_layout_name_size = 33;   // 32 characters and a terminator

struct bm_flex_layer {
    int32_t bar_size;    // index into the bar table of the layout's rebar set
    int32_t bar_count;
    int32_t face;        // bit 0 set: top face, clear: bottom face
    double distance;     // from that face, section dimension
    double start;
    double end;
    int32_t next;
};

struct bm_flex_layout {
    char name[rebar_layout_name_size];
    double fy;
    int32_t rebar_set;   // "ASTM A615", "ASTM A615M", "BS 4449", "prENV 10080", "CSA G30.18", "IS 1786"
    int32_t in_use;      // not in the file
    int32_t first_layer, last_layer, layer_count;
};

struct col_flex_layer {
    int32_t bar_size;
    int32_t bar_count;
    int32_t face;        // 1 top, 2 bottom, 4 left, 8 right (rectangular arrangement)
    double dimensions[3];  // distance from the face, distances of the first and last bar from the edges
    double start;
    double end;
    int32_t next;
};

struct col_single_bar {
    int32_t bar_size;
    double dimensions[2];  // the bar's position in the section
    double start;
    double end;
    int32_t next;
};

struct col_flex_layout {
    char name[rebar_layout_name_size];
    double fy;
    int32_t rebar_set;
    int32_t arrangement;  // 0 rectangular, 1 circular
    int32_t in_use;
    int32_t first_layer, last_layer, layer_count;
    int32_t first_bar, last_bar, bar_count;
};

struct shear_region {
    int32_t bar_size;
    double spacing;      // section dimension
    double start;
    double end;
    int32_t next;
};

struct shear_layout {
    char name[rebar_layout_name_size];
    double fy;
    int32_t rebar_set;
    int32_t legs;        // legs per stirrup
    int32_t in_use;
    int32_t first_region, last_region, region_count;
};

extern std::vector<bm_flex_layout> db_bm_flex_layouts;
extern std::vector<bm_flex_layer> db_bm_flex_layers;
extern std::vector<col_flex_layout> db_col_flex_layouts;
extern std::vector<col_flex_layer> db_col_flex_layers;
extern std::vector<col_single_bar> db_col_single_bars;
extern std::vector<shear_layout> db_shear_layouts;
extern std::vector<shear_region> db_shear_regions;

// Appending at the tail of a list, or of a layout's chain. A failed allocation ends the program
// through alloc_failure_exit. Each returns the new row.
int32_t append_bm_flex_layout(const bm_flex_layout& layout);
int32_t append_bm_flex_layer(int32_t layout, const bm_flex_layer& layer);
int32_t append_col_flex_layout(const col_flex_layout& layout);
int32_t append_col_flex_layer(int32_t layout, const col_flex_layer& layer);
int32_t append_col_single_bar(int32_t layout, const col_single_bar& bar);
int32_t append_shear_layout(const shear_layout& layout);
int32_t append_shear_region(int32_t layout, const shear_region& region);

// Empties the three lists.
void clear_rebar_layouts();

// Reads the shape folder's "REBARLAYOUT.FIL" into the lists; a missing file leaves them as they
// are. A file that ends early, or holds a negative count or bar, ends the lists at the last
// complete layout.
void load_rebar_layouts();
// The same for a file of that path; 0 when it cannot be opened.
int32_t read_rebar_layout_file(const char* path);
