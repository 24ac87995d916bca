// A grade beam on soil, with no slab, solved end to end through the program's own Solve and
// checked against the beam on an elastic foundation (Hetenyi). Kip-inch units (every unit factor
// 1). The beam takes E as its concrete record gives it (no factor, unlike the plates) and its
// section from its shape name; its soil springs come from the soil region under it.
#include "fnd_solve_fixture.h"

#include "analysis/fnd_assembly_beam.h"
#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/fnd_soil_springs.h"
#include "commands/fnd_solution_dialog_chain.h"
#include "commands/fnd_solution_entry.h"
#include "app/frame_pending.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"
#include "mesh/fnd_mesh_state.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "sparse_solver/solver_storage.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class BeamClosedForm : public fnd_solve_test {
protected:
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        // A 20 in mesh cuts the 1120 in beam into 56 pieces, each ending on one of the points
        // laid out by hand every 5 in, so the meshing step divides the beam without adding any.
        global_params.fnd_mesh_size = 20.0;
    }
    void TearDown() override
    {
        fnd_solution = default_fnd_solution_steps();
        fnd_solve_test::TearDown();
    }

    // A concrete beam of shape `shape` along z from 0 to `length` at x = 0 through points every
    // `spacing`, on a soil region of modulus k; returns the first point's number.
    int32_t beam_on_soil(const char* shape, double e, double length, double spacing, double k)
    {
        concrete(e, 0.2);
        const int32_t segments = static_cast<int32_t>(length / spacing + 0.5);
        const int32_t first = points_along_z(length, spacing);
        fnd_beam& b = fnd_beams[fnd_beam_count++];
        init_fnd_member(&b);
        b.start_point = first;
        b.end_point = first + segments;
        b.material_type = material_concrete;
        b.material = 0;
        set_padded_text(b.shape, shape, label_size - 1);
        std::snprintf(b.label, sizeof b.label, "B%-31d", fnd_beam_count);

        soil_under_beam(length, k);
        live_combination();
        return first;
    }
    int32_t solve(int32_t kind)
    {
        solver_kind = kind;
        return run_solve();
    }
    // Vertical deflection, up positive (the stored results keep it downward positive).
    double deflection(int32_t number) const { return -lc().deflections.at((size_t)number - 1).values[1]; }
};

// Long beam under a mid-length point load P:
//   w0 = P beta / (2 k b),  M0 = P / (4 beta),  beta = (k b / (4 E I))^(1/4),  I = b h^3 / 12,
// b the width (contact width on the soil), h the depth. "CRECT18X12" is 18 deep and 12 wide:
// E 3000 ksi, I = 12 * 18^3 / 12 = 5832 in^4, k 0.1 kci: beta = 0.011443 /in, 2 pi / beta =
// 549 in, so 560 in each side of the load. Beyond 3 pi / (4 beta) a weightless beam would lift
// off the compression-only soil; a uniform line load q with q / (k b) = w0 / 10, given as node
// loads in the springs' tributary shares, settles the beam by exactly q / (k b) without bending
// it and keeps every spring pressing. The springs are lumped at points 5 in apart (beta s =
// 0.057), which shifts w0 and M0 by well under 1 %.
TEST_F(BeamClosedForm, LongGradeBeamUnderPointLoadDeflectsAndBendsAsBeamOnElasticFoundation)
{
    const double e = 3000, b = 12, h = 18, k = 0.1, p = 20, half = 560, spacing = 5;
    const double inertia = b * h * h * h / 12;
    const double beta = std::pow(k * b / (4 * e * inertia), 0.25);
    const double w0 = p * beta / (2 * k * b);
    const double m0 = p / (4 * beta);
    ASSERT_GT(beta * half, 2 * M_PI);
    const double settle = 0.1 * w0, q = settle * k * b;
    const int32_t segments = static_cast<int32_t>(2 * half / spacing + 0.5);

    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "skyline" : "sparse");
        restore_fnd_startup_state();
        clear_fnd_results_store();
        global_params.fnd_num_sections = 21;  // section 10 lies under the load
        const int32_t first = beam_on_soil("CRECT18X12", e, 2 * half, spacing, k);
        for (int32_t i = 0; i <= segments; ++i)
            load(first + i, q * spacing * (i == 0 || i == segments ? 0.5 : 1.0));
        const int32_t loaded = first + segments / 2;
        load(loaded, p);
        ASSERT_EQ(solve(kind), 1) << "error " << error_id << "\n" << warnings();
        EXPECT_EQ(lc_not_converged, 0);
        // The combination released its matrix.
        EXPECT_EQ(skyline_matrix, nullptr);
        EXPECT_EQ(sparse_matrix, nullptr);
        const double w = -deflection(loaded) - settle;
        EXPECT_NEAR(w, w0, 0.01 * w0) << "error " << 100 * (w - w0) / w0 << " %";
        EXPECT_NEAR(total_reaction(), p + q * 2 * half, 1e-6 * p);
        // Every point still presses on the soil.
        for (int32_t i = 0; i <= segments; ++i)
            EXPECT_LT(deflection(first + i), 0.0) << "point " << first + i;

        const size_t sections = (size_t)fnd_results.num_sections;
        ASSERT_EQ(sections, 21u);
        ASSERT_EQ(lc().beam_forces.size(), sections);
        const force_result& mid = lc().beam_forces[sections / 2];
        const double m = std::fabs(mid.values[5]);
        EXPECT_NEAR(m, m0, 0.01 * m0) << "error " << 100 * (m - m0) / m0 << " %";
        EXPECT_NEAR(mid.values[4], 0.0, 1e-6 * m0);  // no lateral bending
        // Far from the load the uniform settlement leaves the beam unbent.
        EXPECT_NEAR(lc().beam_forces[0].values[5], 0.0, 1e-6 * m0);
    }
}

// The constants the beam element and the soil springs take from the shape name, in inches, with
// the section-dimension unit applied once.
TEST_F(BeamClosedForm, BeamSectionComesFromItsShapeName)
{
    mat_conc_data[0].elastic_modulus = 3000;
    mat_conc_data[0].shear_modulus = 1250;
    if (mat_conc_count < 1)
        mat_conc_count = 1;
    const double pi = M_PI, cm = 0.3937;
    struct {
        const char* shape;
        double dimension_factor;
        double area, iz, iy, width;
    } cases[] = {
        {"CRECT18X12", 1.0, 216, 12 * 18.0 * 18 * 18 / 12, 18 * 12.0 * 12 * 12 / 12, 12},
        {"crect 30x20", cm, 600 * cm * cm, 20 * 27000 * std::pow(cm, 4) / 12, 30 * 8000 * std::pow(cm, 4) / 12, 20 * cm},
        {"CRND10", 1.0, pi * 25, pi * 625 / 4, pi * 625 / 4, 10},
        {"None", 1.0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        reset_unit_factors();
        section_dimension_factor = c.dimension_factor;
        fnd_beam_count = 0;
        fnd_beam& b = fnd_beams[fnd_beam_count++];
        init_fnd_member(&b);
        b.material = 0;
        set_padded_text(b.shape, c.shape, label_size - 1);
        fnd_beam_stiffness_props props{};
        rectangular_beam_props(0, &props);
        EXPECT_NEAR(props.area, c.area, 1e-9 * (1 + c.area));
        EXPECT_NEAR(props.iz, c.iz, 1e-9 * (1 + c.iz));
        EXPECT_NEAR(props.iy, c.iy, 1e-9 * (1 + c.iy));
        EXPECT_EQ(props.e, c.area > 0 ? 3000.0 : 0.0);
        EXPECT_NEAR(beam_section_width(0), c.width, 1e-12);
    }
}

}  // namespace
