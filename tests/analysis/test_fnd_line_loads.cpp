// Line loads onto the foundation equations, checked by statics: the forces on the Y equations add
// up to the load's total and, for a uniform load, their moment puts the resultant at its middle.
#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_line_loads.h"
#include "analysis/fnd_point_loads.h"
#include "analysis/frame_solution_state.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double factor = 1.5;  // the combination's factor of category 2

class LineLoads : public fnd_boundary_test {
protected:
    int32_t dofs[64][6] = {};
    std::vector<double> loads;

    void SetUp() override
    {
        fnd_boundary_test::SetUp();
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].categories[0] = 2;
        fnd_LC_data[0].factors[0] = factor;
        fnd_LC_count = 1;
        current_combination = 0;
        clear_all_warning_logs();
    }
    void TearDown() override
    {
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        load_vector = nullptr;
        clear_all_warning_logs();
        fnd_boundary_test::TearDown();
    }
    void line_load(int32_t from, int32_t to, double w1, double w2)
    {
        fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
        init_fnd_line_load(&l);
        l.category = 2;
        l.start_point = from;
        l.end_point = to;
        l.direction = 'Y';
        l.start_magnitude = w1;
        l.end_magnitude = w2;
    }
    // A grid of n x n square plates of side a from plan (0, 0); corner points numbered row by row.
    void plate_grid(int32_t n, double a)
    {
        const int32_t first = fnd_point_count + 1;
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= n; ++j)
                point(j * a, i * a);
        auto at = [&](int32_t i, int32_t j) { return first + i * (n + 1) + j; };
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < n; ++j)
                plate(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
    }
    void run()
    {
        for (int32_t n = 0; n < fnd_point_count; ++n)
            for (int32_t d = 0; d < 6; ++d)
                dofs[n][d] = 6 * n + d + 1;
        fnd_nodedof = dofs;
        fnd_num_equations = 6 * fnd_point_count;
        loads.assign((size_t)fnd_num_equations + 100, 0.0);
        load_vector = loads.data();
        calc_line_loads();
        load_vector = nullptr;
    }
    // Upward force on point n's vertical equation.
    double fy(int32_t n) const { return loads[6 * (n - 1) + 1]; }
    // Total vertical force and its moments about the plan axes through the origin.
    void resultant(double* total, double* about_z, double* about_x) const
    {
        *total = *about_z = *about_x = 0;
        for (int32_t n = 1; n <= fnd_point_count; ++n) {
            *total += fy(n);
            *about_z += fy(n) * fnd_points[n - 1].z;
            *about_x += fy(n) * fnd_points[n - 1].x;
        }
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

// A uniform load w over length L on a 2 x 2 grid of 10 in plates: the plates' bilinear shares
// keep both the total w L and its moment, so the resultant lies at the load's middle. Loads that
// cross plates anywhere, pass through the corner shared by four plates, or run along the edge
// shared by two plates (loaded once) all hold this.
TEST_F(LineLoads, uniform_load_across_plates_keeps_total_and_centroid)
{
    struct row {
        const char* name;
        double z1, x1, z2, x2;
    };
    const row cases[] = {
        {"across three plates", 2, 3, 17, 14},
        {"through the shared corner", 1, 1, 19, 19},
        {"along a shared edge", 10, 2, 10, 18},
        {"inside one plate", 2, 3, 7, 8},
    };
    const double w = 0.4;
    for (const row& r : cases) {
        restore_fnd_startup_state();
        SetUp();
        plate_grid(2, 10.0);
        const int32_t s = point(r.z1, r.x1), e = point(r.z2, r.x2);
        line_load(s, e, w, w);
        run();
        const double length = std::hypot(r.z2 - r.z1, r.x2 - r.x1);
        const double total = -factor * w * length;
        double sum, mz, mx;
        resultant(&sum, &mz, &mx);
        EXPECT_NEAR(sum, total, 1e-9) << r.name;
        EXPECT_NEAR(mz, total * (r.z1 + r.z2) / 2, 1e-8) << r.name;
        EXPECT_NEAR(mx, total * (r.x1 + r.x2) / 2, 1e-8) << r.name;
        EXPECT_EQ(fy(s), 0.0) << r.name;  // the ends are no plate corners
        EXPECT_EQ(warnings(), "") << r.name;
    }
}

// A linearly varying load keeps its total across plates: (w1 + w2) / 2 L.
TEST_F(LineLoads, varying_load_across_plates_keeps_total)
{
    plate_grid(2, 10.0);
    line_load(point(1, 2), point(19, 15), 0.2, 1.0);
    run();
    double sum, mz, mx;
    resultant(&sum, &mz, &mx);
    EXPECT_NEAR(sum, -factor * 0.6 * std::hypot(18, 13), 1e-9);
}

// Beam I (0) - M (10) - J (30) outside any slab under a load rising from 1 at I to 4 at J
// (x 1.5: 1.5 to 6). Each segment is a simple span under a trapezoid w_a to w_b:
// R_a = w_a d / 3 + w_b d / 6, R_b = w_a d / 6 + w_b d / 3.
//   I-M: d 10, w 1.5 to 3.0: R_I = 5 + 5 = 10, R_M = 2.5 + 10 = 12.5
//   M-J: d 20, w 3.0 to 6.0: R_M = 20 + 20 = 40, R_J = 10 + 40 = 50
// Total 112.5 = (1.5 + 6) / 2 x 30.
TEST_F(LineLoads, varying_load_along_beam_outside_slabs_by_statics)
{
    const int32_t i = point(0, 0), m = point(10, 0), j = point(30, 0);
    beam(i, j);
    line_load(i, j, 1.0, 4.0);
    run();
    EXPECT_NEAR(fy(i), -10.0, 1e-9);
    EXPECT_NEAR(fy(m), -52.5, 1e-9);
    EXPECT_NEAR(fy(j), -50.0, 1e-9);
    EXPECT_EQ(warnings(), "");
}

// Along a beam that lies on a slab, the beam part adds nothing: the plates carry the load once.
TEST_F(LineLoads, load_along_beam_over_slab_goes_through_the_plates_once)
{
    plate_grid(2, 10.0);
    slab(-1, -1, 21, 21);
    // Grid points 1, 2, 3 run along x = 0 at z = 0, 10, 20.
    beam(1, 3);
    line_load(1, 3, 0.5, 0.5);
    run();
    // Each plate edge of 10 takes 0.5 x 1.5 x 10 = 7.5, half to each end.
    EXPECT_NEAR(fy(1), -3.75, 1e-9);
    EXPECT_NEAR(fy(2), -7.5, 1e-9);
    EXPECT_NEAR(fy(3), -3.75, 1e-9);
}

// A load on nothing is reported in the warning log and adds nothing; a load between two
// identical points is skipped without a word.
TEST_F(LineLoads, load_on_nothing_warns)
{
    plate_grid(1, 10.0);
    const int32_t s = point(50, 50), e = point(60, 50);
    fnd_points[s - 1].label[0] = 'A';
    fnd_points[e - 1].label[0] = 'B';
    line_load(s, e, 1.0, 1.0);
    line_load(s, s, 1.0, 1.0);
    run();
    for (double v : loads)
        EXPECT_EQ(v, 0.0);
    EXPECT_NE(warnings().find("Line load 1 from point A to point B"), std::string::npos) << warnings();
    EXPECT_EQ(warnings().find("Line load 2"), std::string::npos) << warnings();
}

// A concave plate that the load crosses four times cannot take it: error 2166 is shown at once
// with the plate's label and cleared, and the plate is not loaded.
TEST_F(LineLoads, load_meeting_a_plate_more_than_twice_is_refused_for_that_plate)
{
    plat_test_session session;
    register_program_resources();
    // Chevron (z, x): A (0, 0), B (5, 2) folding in, C (10, 0), D (5, 10); the line x = 1 meets
    // all four edges.
    plate(point(0, 0), point(5, 2), point(10, 0), point(5, 10));
    std::snprintf(fnd_plate_data[0].label, sizeof fnd_plate_data[0].label, "%-32s", "M7");
    line_load(point(-1, 1), point(11, 1), 1.0, 1.0);
    std::string shown;
    plat_when_dialog("ERRORDLG", [&shown](HWND dialog) {
        char text[200] = {};
        GetDlgItemText(dialog, error_first_line_id, text, sizeof text);
        shown = text;
        EndDialog(dialog, IDOK);
    });
    const pending_error_report previous = set_pending_error_report([] { show_error_dialog(); });  // as start-up
    run();
    set_pending_error_report(previous);
    EXPECT_EQ(shown, "Unable to distribute line load in plate M7.");
    EXPECT_EQ(error_id, 0);
    for (double v : loads)
        EXPECT_EQ(v, 0.0);
}

}  // namespace
