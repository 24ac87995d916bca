// Bar size tables of the reinforcing bar sets and the bar callouts ("4 #5", "4 #5 @12in").
// Designs, reports and drawings name a bar by its row index in one of these tables.
#pragma once

#include <cstdint>

constexpr int32_t rebar_name_size = 16;     // 9 characters, blank-padded, then the terminator
constexpr int32_t rebar_name_width = 9;
constexpr int32_t rebar_data_capacity = 12; // rows of the largest set (IS 1786)
constexpr int32_t callout_text_size = 64;

// One bar size: name ("#5", "#20M"), diameter in inches, area (pi d^2 / 4) in square inches.
struct rebar_size {
    char name[rebar_name_size];
    double diameter;
    double area;
};

// Bar sets: 0 "ASTM A615", 1 "ASTM A615M", 2 "BS 4449", 3 "prENV 10080", 4 "CSA G30.18",
// 5 "IS 1786".
constexpr int32_t rebar_set_count = 6;

extern int32_t& conc_rebar_set;     // the frame and floor programs' set (0 to 5) of the Global Parameters
extern int32_t dynamic_rebar_set;   // the set of the rebar layout being designed

// The model's set and the working layout's set, rows from index 0.
extern rebar_size rebar_data[rebar_data_capacity];
extern rebar_size dynamic_rebar_data[rebar_data_capacity];
// Rows of the table built last (both builders write it); the bar-size lists of the sheets and
// dialogs list rows 0 to rebar_count - 1 of rebar_data.
extern int32_t rebar_count;
// Rows of each table on its own: a walk over rebar_data stops at rebar_data_count even after the
// dynamic table of a longer set was built.
extern int32_t rebar_data_count;
extern int32_t dynamic_rebar_data_count;

// The text of the last callout; each callout overwrites it.
extern char callout_text[callout_text_size];

// Rows of a set, 0 for a set outside 0 to 5.
int32_t rebar_set_rows(int32_t set);

// Builds rebar_data for the model's set (global_params.fnd_rebar_set in the foundation program, otherwise
// conc_rebar_set), clamps the bar indices of the design rules and footing values to the last row
// and returns that row's index. A set outside 0 to 5 leaves the table as it was.
int32_t init_rebar_data();
// Builds dynamic_rebar_data for dynamic_rebar_set; no clamping.
void init_dynamic_rebar_data();

// count bars of rebar_data row index, in square inches; 0 for a negative index or count <= 0.
double bar_area_times(int32_t index, int32_t count);

// "4 #5", or with spacing_flag set "4 #5 @12in" (spacing in whole section-dimension units), of
// rebar_data row index; empty for count <= 0 or a negative index. Returns callout_text.
const char* format_rebar_text(int32_t count, int32_t index, int32_t spacing, int32_t spacing_flag);
// The same from dynamic_rebar_data.
const char* format_rebar_text_alt(int32_t count, int32_t index, int32_t spacing, int32_t spacing_flag);
