// The stem of a retaining wall: its forces at 21 stations from the top of the footing to the top
// of the wall, per unit length of wall, and its design for flexure with axial load, shear and
// the dowels across the joint with the footing.
#pragma once

#include <cstdint>
#include <vector>

// A lateral load on the stem varying linearly from ordinate a at height z1 to b at height z2
// (per unit height and unit length of wall; positive towards the toe).
struct stem_lateral_load {
    double z1, a, z2, b;
};

// The loads of a stem of height `height`, per unit length of wall: a fixed base, and a prop at
// the top when `propped` (the prop takes no axial force).
struct stem_loading {
    double height = 0.0;
    bool propped = false;
    double top_axial = 0.0;    // compression at the top
    double self_weight = 0.0;  // compression per unit height
    double top_force = 0.0;    // lateral, towards the toe
    double top_moment = 0.0;   // turning the top towards the toe
    std::vector<stem_lateral_load> loads;
};

// Forces of the stem above a cut: compression, shear towards the toe and the moment about the
// cut turning the top towards the toe (interior face in tension).
struct stem_section {
    double axial, shear, moment;
};

// Force and first moment about height `about` of the part of a load between heights lo and hi.
void stem_load_part(const stem_lateral_load& load, double lo, double hi, double about, double* force, double* moment);

// The prop force (towards the heel) of a propped stem; 0 for a cantilever.
double stem_prop_force(const stem_loading& stem);

// The stem's forces at height z above its base.
stem_section stem_forces_at(const stem_loading& stem, double z);

// Walls that the design refuses (their earth pressures have no value) are passed as 0.
void retwall_stem_analysis_and_design(const std::vector<char>& usable);

// Spacing of a face's vertical bars before the design: from `maximum` down by the increment
// while above min(3 t, 18) (codes 1, 2, 3, 12, 16), not below `minimum`, rounded up to whole
// units. An increment of 0 takes the code limit directly.
double initial_wall_bar_spacing(double t, double maximum, double minimum, double increment);

// Bars of one face at spacing s along a usable length u: floor(u / s) + 1.
int32_t wall_bar_count(double usable, double spacing);

// Reduces a face's spacing by the increment until the count grows or the minimum is reached;
// answers false once the minimum is reached (the spacing is then the minimum).
bool reduce_wall_bar_spacing(double usable, int32_t* count, double* spacing, double minimum, double increment);

// Shear friction across the stem-footing joint by the definition's continuity (1 monolithic,
// 0 cold joint roughened, 2 cold joint smooth): the friction coefficient and the upper limit of
// the nominal strength in pounds per inch for a stem t thick.
void stem_shear_friction(int32_t continuity, double fc, double t, double lambda, double* mu, double* limit);
