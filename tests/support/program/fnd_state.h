// Puts the whole model state back to what it is right after start-up (the program's allocation
// and New-model reset through model_state.h), plus the session state that New leaves alone.
#pragma once

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "floor/current_floor.h"
#include "model/fnd_load_tool.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "tests/support/program/model_state.h"
#include "results/combination_expansion.h"
#include "settings/global_params.h"
#include "view/view_record.h"

inline void restore_fnd_startup_state()
{
    restore_model_startup_state();
    error_id = 0;
    current_view = nullptr;
    lc_has_moving_loads = 0;
}

class fnd_state_test : public ::testing::Test {
protected:
    void SetUp() override { restore_fnd_startup_state(); }
    void TearDown() override { restore_fnd_startup_state(); }
};

// Appends a point load (direction 'X' 'Y' 'Z', or 'x' 'y' 'z' for a moment) to the whole table.
inline fnd_point_load& add_fnd_point_load(int32_t category, int32_t point, int32_t direction, double magnitude)
{
    fnd_point_load& l = fnd_point_loads[fnd_point_load_count++];
    init_fnd_point_load(&l);
    l.category = category;
    l.point = point;
    l.direction = direction;
    l.magnitude = magnitude;
    return l;
}

// Pile definition 0 of `diameter`, and pile cap definition 0 of pile `pattern` spaced at
// `spacing_factor` diameters with `edge_distance` edges; every other field keeps its default.
inline pile_cap_def& define_pile_cap(int32_t pattern, double diameter, double spacing_factor,
                                     double edge_distance)
{
    fnd_pile_def_count = 1;
    init_pile(&fnd_pile_defs[0]);
    fnd_pile_defs[0].diameter = diameter;
    fnd_pilecap_def_count = 1;
    pile_cap_def& cap = *init_pile_cap(&fnd_pilecap_defs[0]);
    cap.pile_def = 0;
    cap.pile_count = pattern;
    cap.pile_spacing_factor = spacing_factor;
    cap.edge_distance = edge_distance;
    return cap;
}

// Four 12 in piles at three diameters with 15 in edges (a 66 x 66 in cap), 30 in thick, of
// material 0, with an 18 x 18 in pedestal 24 in high and 0.5 ksf of overburden.
inline pile_cap_def& define_four_pile_cap()
{
    pile_cap_def& cap = define_pile_cap(2, 12, 3, 15);
    cap.thickness = 30;
    cap.ped_x = cap.ped_z = 18;
    cap.ped_height = 24;
    cap.material = 0;
    cap.overburden = 0.5 / 144;
    return cap;
}
