// Foundation models built in the tables by hand and solved through the program's own Solve
// (the solution dialog answered as it opens). Kip-inch units: every unit factor 1.
#pragma once

#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/fnd_storage_and_solve.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/frame_solution_state.h"
#include "app/frame_pending.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

#include <cstdio>
#include <cstring>
#include <string>

class fnd_solve_test : public fnd_state_test {
protected:
    plat_test_session session;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        reset_unit_factors();
        clear_all_warning_logs();
        clear_fnd_results_store();
        fnd_results_available = 0;
        lc_not_converged = 0;
        release_kept_fnd_ordering();
    }
    void TearDown() override
    {
        clear_all_warning_logs();
        clear_fnd_results_store();
        fnd_results_available = 0;
        reset_unit_factors();
        solver_kind = 1;
        release_kept_fnd_ordering();
        fnd_state_test::TearDown();
    }

    // Plan point labelled N<number>; returns its number.
    int32_t point(double z, double x)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.z = z;
        p.x = x;
        std::snprintf(p.label, sizeof p.label, "N%-31d", fnd_point_count + 1);
        return ++fnd_point_count;
    }
    // A rectangle's four new corner points, listed counter-clockwise.
    void rectangle(int32_t* list, double z0, double x0, double z1, double x1)
    {
        list[0] = point(z0, x0);
        list[1] = point(z1, x0);
        list[2] = point(z1, x1);
        list[3] = point(z0, x1);
    }
    // Concrete material 0 of modulus e and Poisson's ratio nu, isotropic G.
    concrete_material& concrete(double e, double nu)
    {
        concrete_material& c = mat_conc_data[0];
        c.elastic_modulus = e;
        c.poisson = nu;
        c.shear_modulus = e / (2 * (1 + nu));
        if (mat_conc_count < 1)
            mat_conc_count = 1;
        return c;
    }
    // A slab [0,z1] x [0,x1] of material 0, thickness t, on a soil region of subgrade modulus k
    // reaching 1 in past it all round.
    void slab_on_soil(double z1, double x1, double t, double k)
    {
        fnd_slab& s = fnd_slabs[fnd_slab_count];
        init_fnd_slab_item(&s);
        s.point_count = 4;
        rectangle(s.points, 0, 0, z1, x1);
        s.thickness = t;
        s.material = 0;
        std::snprintf(s.label, sizeof s.label, "S%-31d", fnd_slab_count + 1);
        ++fnd_slab_count;

        fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count];
        init_soil_region(&r);
        r.subgrade_modulus = k;
        r.point_count = 4;
        rectangle(r.points, -1, -1, z1 + 1, x1 + 1);
        std::snprintf(r.label, sizeof r.label, "R%-31d", fnd_soil_region_count + 1);
        ++fnd_soil_region_count;
    }
    // Concrete of modulus e and Poisson's ratio nu; a slab of it, thickness t, on soil k.
    void mat_on_soil(double z1, double x1, double t, double e, double nu, double k)
    {
        concrete(e, nu);
        slab_on_soil(z1, x1, t, k);
    }
    // Points every `spacing` along z from 0 to `length` at x = 0; returns the first one's number.
    int32_t points_along_z(double length, double spacing)
    {
        const int32_t segments = static_cast<int32_t>(length / spacing + 0.5);
        const int32_t first = point(0, 0);
        for (int32_t i = 1; i <= segments; ++i)
            point(i * spacing, 0);
        return first;
    }
    // A soil region of modulus k, 100 in wide, reaching 10 in past both ends of a beam along z
    // from 0 to `length`.
    void soil_under_beam(double length, double k)
    {
        fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count];
        init_soil_region(&r);
        r.subgrade_modulus = k;
        r.point_count = 4;
        const double corners[4][2] = {{-10, -50}, {length + 10, -50}, {length + 10, 50}, {-10, 50}};
        for (int32_t i = 0; i < 4; ++i)
            r.points[i] = point(corners[i][0], corners[i][1]);
        std::snprintf(r.label, sizeof r.label, "R%-31d", fnd_soil_region_count + 1);
        ++fnd_soil_region_count;
    }
    // The four-pile cap of define_four_pile_cap on piles of stiffness 500 (shear 50) at the
    // origin, carrying a 24 x 24 in concrete beam of material 0 out to point `far`, loaded there
    // with p kips in category 0; LC1 takes category 0 at 1.0. Returns the cap's point.
    int32_t cap_with_cantilever(int32_t far, double p)
    {
        define_four_pile_cap();
        fnd_pile_defs[0].comp_stiffness = 500;
        fnd_pile_defs[0].shear_stiffness = 50;
        const int32_t a = point(0, 0);
        fnd_point_support& support = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
        support.point = a;
        support.definition = fnd_footing_def_count + fnd_pile_def_count;
        fnd_beam& beam = fnd_beams[fnd_beam_count++];
        init_fnd_member(&beam);
        beam.start_point = a;
        beam.end_point = far;
        beam.material_type = material_concrete;
        beam.material = 0;
        set_padded_text(beam.shape, "CRECT24X24", label_size - 1);
        std::snprintf(beam.label, sizeof beam.label, "%-31s", "B1");
        fnd_load_combination& lc0 = first_combination();
        lc0.categories[0] = 0;
        lc0.factors[0] = 1.0;
        load(far, p, 0);
        return a;
    }
    // A vertical point load of p kips (positive down) at point `at` in category `category`.
    void load(int32_t at, double p, int32_t category = 2)
    {
        add_fnd_point_load(category, at, 'Y', p);
    }
    // The one combination "LC1", solved, with no categories yet.
    fnd_load_combination& first_combination()
    {
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        std::memcpy(fnd_LC_data[0].label, "LC1", 3);
        fnd_LC_data[0].solve = 1;
        return fnd_LC_data[0];
    }
    // "LC1" with category 2 at factor 1.
    void live_combination()
    {
        fnd_load_combination& lc = first_combination();
        lc.categories[0] = 2;
        lc.factors[0] = 1.0;
    }
    // Solve as the frame's command does; the solution dialog needs no answer.
    int32_t run_solve()
    {
        plat_when_dialog("SOLVEDLG", [](HWND) {});
        return run_solution_entry(nullptr, solution_entry_foundation);
    }
    const fnd_combination_results& lc() const { return fnd_results.combinations.at(0); }
    double total_reaction() const
    {
        for (const reaction_result& r : lc().reactions)
            if (r.item == reaction_total_number)
                return r.values[1];
        return 0.0;
    }
    std::string warnings() const
    {
        std::string all;
        const warning_list& log = error_log_strings.foundation;
        for (int32_t i = 0; i < log.count; ++i)
            all += std::string(log.entries[i]) + "\n";
        return all;
    }
};
