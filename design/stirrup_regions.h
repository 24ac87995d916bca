// Shared shear design machinery of concrete members: the stations of a span designed for shear,
// the effective depth and tension steel at a station, the turning of per-station stirrup spacings
// into at most four shear regions per span, and the stirrups a user shear layout gives at a
// location. Members are 0-based rows of the program's member table by product_variant: bm_data,
// fnd_beams, or in the floor program the design members of the floor being designed
// (floor_design_members[current_floor]); spans are 0-based; stations 0 .. N-1 with
// N = member_result_stations. Spacing lists are indexed by station and only first .. last is
// read or changed; 0 means no stirrups.
#pragma once

#include <cstdint>

struct shear_layout;

// Shear region settings of the model: regions per span (2 or 4) and the spacing increment in
// section units. The frame and floor programs' fields of the Global Parameters; the design reads the running
// product's own (product_shear_region_count, product_region_spacing_increment).
extern int32_t& shear_region_count;
extern double& shear_spacing_increment;

// First and last design stations of span `span` (clear length Lc, effective depth d, span length
// Lk and span end Pk, inches) and the distances taken at its start and end. A floor member's range
// runs between its face distances (no d added). floor_member is kept for the floor program's
// callers: the member is already found by `member` on current_floor. s1 < s0 means the span is deep.
void design_station_range(int32_t member, int32_t span, double clear_length, double d, double span_length,
                          double span_end, int32_t floor_member, int32_t* s0, int32_t* s1, double* start_distance,
                          double* end_distance);

// Effective depth (inches, never negative) at station `station` of span `span`, section depth h.
// table is the floor program's table selector; the floor is current_floor, so it is not read.
double shear_effective_depth(int32_t member, double h, int32_t span, int32_t station, int32_t table);

// Tension steel area (square inches) at member station `station` of span `span`; a negative
// station gives the smallest provided area of the span. dx is the station spacing in inches. The
// bending design measures its region bounds from the face station of the span, so the station is
// taken relative to that station (span_start of the span term, when set, plus the I face).
double tension_steel_at_station(int32_t member, double dx, int32_t span, int32_t station, int32_t table);

// Runs of equal spacing in first .. last: *count runs, run k from run_first[k] to run_last[k] with
// value run_value[k]. The three lists hold at least last - first + 1 entries (1 when first > last).
void spacing_runs(const int32_t* spacing, int32_t first, int32_t last, int32_t* count, int32_t* run_first,
                  int32_t* run_last, int32_t* run_value);

// One merge over runs a .. b: the shortest run bordering a run of tighter (or equal) non-zero
// spacing takes that spacing.
void merge_shortest_run(int32_t* spacing, int32_t a, int32_t b, const int32_t* run_first, const int32_t* run_last,
                        const int32_t* run_value);

// Fills the runs without stirrups; returns 1 when one run of two or more stations without
// stirrups remains, else 0.
int32_t fill_stirrup_gaps(int32_t* spacing, int32_t first, int32_t last);

// Rounds every positive spacing down onto the grid starting at int(W) and stepping by the
// program's spacing increment.
void round_spacings(int32_t* spacing, double smallest_required, int32_t first, int32_t last);

// Forms the shear regions of first .. last; *flag is fill_stirrup_gaps's flag in and out. Returns
// 1 when the whole range ends with one spacing.
int32_t shear_regions(int32_t* spacing, int32_t* flag, double dx, int32_t first, int32_t last);

// Stirrups of a shear layout at location x on a member of length L, both in inches (the stored
// region ends are member length units, or percentages of L when negative): bar area (square
// inches, from dynamic_rebar_data), spacing (inches), bar size index and the number of layout
// regions holding x; the region of largest spacing wins. All zero when no region holds x; with
// no layout only *count is set (0).
void shear_layout_bars(const shear_layout* layout, double x, double member_len, double* bar_area, double* spacing,
                       int32_t* bar_index, int32_t* count);

// The stirrup region (0 to 3) that holds station j given the six region bounds of a span, -1 for
// none; where two regions share a bound station the later test wins.
int32_t shear_region_of_station(const int32_t* bounds, int32_t j);
