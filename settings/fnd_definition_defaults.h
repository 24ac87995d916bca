// What a new foundation model starts with: the built-in footing, pile, pile cap and retaining wall
// definitions, the "Typical" member design rule and the two load combinations, and the readers
// of the default files that the definition and combination sheets save over them.
#pragma once

// Built-in values, in the current units.
void set_builtin_fnd_definitions();
void set_builtin_member_design_rule();
void set_builtin_fnd_combinations();

// The footing definitions' default file of the running program: "%s_footings_fnd.def" in the
// foundation program, "%s_footings_2d.def" in the 2D frame program, "%s_footings_3d_kz.def" in the
// floor and 3D frame programs ("%s" the data folder).
const char* footing_defaults_pattern();

// Readers of the footing file above (into the running program's footing definitions; the frame
// programs' records end after the check boxes), "%s_pile_fnd.def", "%s_pilecap_fnd.def", "%s_retainwall_fnd.def" and "%s_LC_fnd.def" in the
// data folder. A missing file, block or section leaves what was stored before; a field that does
// not convert leaves it and the rest of its record at the row's initial values; values come in
// base units and are stored in the current ones; references out of range become 0.
void read_footings_defaults();
void read_pile_defaults();
void read_pilecap_defaults();
void read_retainwall_defaults();
void read_lc_defaults();
