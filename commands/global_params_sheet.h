// The Global Parameters property sheet: edits global_params page by page, applies with the test
// for results that become stale, gives everything back on Cancel and saves the defaults file.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Sheet flags while the sheet is open.
extern int32_t sheet_changed;         // a page control changed since the last apply
extern int32_t sheet_change_kept;     // an apply kept a change: the opening undo snapshot stays
extern int32_t sheet_applied;         // an apply ran: Cancel recomputes the code tables
extern int32_t sheet_center_pending;  // the first page to initialise centres the sheet

// The page shown first next time, per product group: 0 frame programs, 1 floor, 2 foundation.
extern int32_t last_global_page[3];

// Control ids of the foundation pages.
constexpr int gp_title = 30301;  // title, company, designer, job number, checker: 30301..30305
constexpr int gp_notes = 30306;
constexpr int gp_save_defaults = 30313;
constexpr int gp_help_command = 3052;
constexpr int gp_sections_group = 30319;
constexpr int gp_num_sections = 30320;
constexpr int gp_sections_updown = 30321;
constexpr int gp_internal_sections = 30322;
constexpr int gp_subgrade = 30323;
constexpr int gp_mesh = 30324;
constexpr int gp_bearing = 30325;
constexpr int gp_iterations = 30326;
constexpr int gp_friction = 30327;
constexpr int gp_merge = 30328;
constexpr int gp_skyline = 30329;
constexpr int gp_sparse = 30330;
constexpr int gp_sections_label = 30331;
constexpr int gp_internal_label = 30332;
constexpr int gp_subgrade_unit = 30333;
constexpr int gp_mesh_unit = 30334;
constexpr int gp_bearing_unit = 30335;
constexpr int gp_merge_unit = 30336;
constexpr int gp_shear_regions = 30340;
constexpr int gp_spacing_increment = 30341;
constexpr int gp_optimize_otm = 30342;
constexpr int gp_min_bar_spacing = 30343;
constexpr int gp_rectangular = 30344;
constexpr int gp_parabolic = 30345;
constexpr int gp_rebar_set = 30346;
constexpr int gp_parme_beta = 30347;
constexpr int gp_code = 30348;
constexpr int gp_spacing_unit = 30351;

// Opens the sheet of the running product modally over `owner` and does the closing step. The
// frame and floor programs' pages come with their own commands; there the sheet does not open.
void global_parameters_dialog(HWND owner);

// True when the code of `kind` (1 steel or connection, 2 cold formed, 3 wood, 4 masonry,
// 5 concrete, 6 aluminum or structure kind) differs from the snapshot or a change is already
// kept; a true result keeps the change.
bool code_changed(int32_t kind);

// Discards dynamic results (and the factored stiffness) when a field they depend on changed.
void check_dynamic_invalidation();
