// Assembly of the foundation stiffness: plates, beams and point springs into the skyline storage
// and the sparse context, checked against the element matrices and closed-form beam solutions.
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_assembly.h"
#include "analysis/fnd_assembly_beam.h"
#include "analysis/fnd_assembly_springs.h"
#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/fnd_storage_and_solve.h"
#include "core/error_state.h"
#include "core/warning_log.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "sparse_solver/plate_element.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "units/unit_factors.h"
#include "model/support_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double E = 3600.0;  // ksi
constexpr double beam_e = 1000.0, beam_iz = 200.0, beam_iy = 50.0;

void test_beam_props(int32_t, fnd_beam_stiffness_props* p)
{
    *p = {beam_e, 400.0, 10.0, beam_iy, beam_iz, 30.0};
}

class FndAssembly : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        fresh_model();
        fnd_beam_stiffness_props_of = test_beam_props;
        saved_solver = solver_kind;
    }
    // The start-up state with the units at 1 and one concrete material.
    void fresh_model()
    {
        restore_fnd_startup_state();
        reset_unit_factors();
        clear_all_warning_logs();
        concrete_material& m = mat_conc_data[0];
        init_concrete_material(&m);
        m.elastic_modulus = E;
        m.poisson = 0.2;
        m.shear_modulus = E / 2.4;
        mat_conc_count = 1;
    }
    void TearDown() override
    {
        release_fnd_stiffness();
        solver_kind = saved_solver;
        free_fnd_dofs();
        fnd_beam_stiffness_props_of = rectangular_beam_props;
        clear_all_warning_logs();
        reset_unit_factors();
        fnd_state_test::TearDown();
    }
    int32_t point(double x, double z, const char* label = "P")
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.x = x;
        p.z = z;
        set_padded_text(p.label, label, label_size - 1);
        return ++fnd_point_count;
    }
    int32_t plate(int32_t a, int32_t b, int32_t c, int32_t d)
    {
        plate_record& p = fnd_plate_data[fnd_plate_count];
        init_plate(&p);
        set_padded_text(p.label, "S1", label_size - 1);
        p.plate_flags = 0x03;
        p.corners[0] = a;
        p.corners[1] = b;
        p.corners[2] = c;
        p.corners[3] = d;
        p.material_type = material_concrete;
        p.material = 0;
        p.thickness = 8.0;
        return fnd_plate_count++;
    }
    void beam(int32_t a, int32_t b, int32_t flags = 0x03)
    {
        fnd_beam& row = fnd_beams[fnd_beam_count++];
        init_fnd_member(&row);
        row.member_flags = flags;
        row.start_point = a;
        row.end_point = b;
    }
    boundary_record& boundary(int32_t number, std::vector<int32_t> codes, std::vector<double> springs = {})
    {
        boundary_record& r = fnd_boundary_codes[fnd_boundary_record_count++];
        init_boundary_record(&r);
        r.joint = number;
        for (int k = 0; k < 6; ++k) {
            r.codes[k] = codes[k];
            r.springs[k] = springs.empty() ? 0.0 : springs[k];
        }
        return r;
    }
    // Numbers the equations in point order and builds the storage of `kind`.
    void number(int32_t kind)
    {
        solver_kind = kind;
        set_fnd_dofs();
        ASSERT_EQ(error_id, 0);
        prepare_fnd_storage();
        ASSERT_EQ(error_id, 0);
    }
    // Entry (i, j) of the assembled skyline matrix (1-based equations).
    double skyline(int32_t i, int32_t j) const
    {
        if (i > j)
            std::swap(i, j);
        const int32_t height = j == 1 ? skyline_column_pointers[0] : skyline_column_pointers[j - 1] - skyline_column_pointers[j - 2];
        if (j - i >= height)
            return 0.0;
        return skyline_matrix[skyline_column_pointers[j - 1] - (j - i) - 1];
    }
    std::vector<double> solve(int32_t kind, int32_t equation, double load)
    {
        number(kind);
        assemble_stiffness_matrix();
        EXPECT_EQ(error_id, 0);
        std::vector<double> f(fnd_num_equations + 100, 0.0);
        f[equation - 1] = load;
        EXPECT_EQ(factor_and_solve_fnd(f.data()), 0);
        EXPECT_EQ(error_id, 0);
        f.resize(fnd_num_equations);
        return f;
    }
    int32_t saved_solver = 1;
};

// One square plate with a spring in every direction of every corner: each skyline entry is the
// element term of its two freedoms (corners in element order B, A, D, C) plus, on the diagonal,
// the corner's spring times the spring unit factor.
// The assembly order is that of a selection sort that swaps the first least key of the rest to
// the front; equal keys keep exactly its order (the round-off of the sums depends on it).
TEST(FndAssemblyOrder, SameOrderAsTheSelectionSortWithManyEqualKeys)
{
    auto selection = [](std::vector<int32_t> key, std::vector<int32_t> order) {
        const size_t n = key.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            size_t least = i;
            for (size_t j = i + 1; j < n; ++j)
                if (key[j] < key[least])
                    least = j;
            std::swap(key[i], key[least]);
            std::swap(order[i], order[least]);
        }
        return order;
    };
    uint32_t seed = 12345;
    for (const int32_t n : {0, 1, 2, 3, 7, 64, 100, 1000}) {
        for (const int32_t range : {1, 3, 50, 100000}) {
            std::vector<int32_t> key(static_cast<size_t>(n)), order(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i) {
                seed = seed * 1103515245u + 12345u;
                key[static_cast<size_t>(i)] = static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
                order[static_cast<size_t>(i)] = i;
            }
            const std::vector<int32_t> expected = selection(key, order);
            sort_calc_order(n, key.data(), order.data());
            EXPECT_EQ(order, expected) << n << " keys in 0.." << range - 1;
            EXPECT_TRUE(std::is_sorted(key.begin(), key.end()));
        }
    }
}

TEST_F(FndAssembly, PlateOnSpringsIsElementMatrixPlusSpringDiagonals)
{
    const int32_t d = point(0, 0), c = point(48, 0), b = point(48, 48), a = point(0, 48);
    const int32_t row = plate(a, b, c, d);
    const std::vector<double> springs = {11, 22, 33, 44, 55, 66};
    boundary(boundary_all_points, {2, 2, 2, 2, 2, 2}, springs);
    units_factors[factor_slot_trans_springs] = 2.0;
    units_factors[factor_slot_rot_springs] = 3.0;
    number(0);
    assemble_stiffness_matrix();
    ASSERT_EQ(error_id, 0);

    std::vector<double> k(24 * 24), work(24 * 24);
    plate_stiffness(row, -1, 2, k.data(), work.data(), work.data(), nullptr, nullptr);
    const int32_t nodes[4] = {b, a, d, c};
    for (int32_t r = 0; r < 24; ++r)
        for (int32_t s = 0; s < 24; ++s) {
            const int32_t i = fnd_nodedof[nodes[r / 6] - 1][r % 6], j = fnd_nodedof[nodes[s / 6] - 1][s % 6];
            double expected = k[r * 24 + s];
            if (r == s)
                expected += springs[r % 6] * (r % 6 < 3 ? 2.0 : 3.0);
            EXPECT_NEAR(skyline(i, j), expected, 1e-9 * (1 + std::fabs(expected))) << r << ", " << s;
        }
}

// Beam of span L = 240 in on rigid vertical supports (code 4) with a point P = 10 k at midspan:
// w = P L^3 / (48 E Iz), end rotation P L^2 / (16 E Iz); the lateral inertia plays no part.
// The same through both solvers; the beam passes through the midspan point as two segments.
TEST_F(FndAssembly, SimplySupportedBeamMatchesClosedForm)
{
    const double L = 240.0, P = 10.0;
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        fresh_model();
        point(0, 0);
        point(L / 2, 0);
        point(L, 0);
        beam(1, 3);
        boundary(1, {1, 4, 1, 1, 1, 0});
        boundary(3, {0, 4, 0, 0, 0, 0});
        set_fnd_dofs();
        const std::vector<double> u = solve(kind, fnd_nodedof[1][1], -P);
        ASSERT_EQ(error_id, 0);
        const double w = P * L * L * L / (48 * beam_e * beam_iz);
        EXPECT_NEAR(u[fnd_nodedof[1][1] - 1], -w, 1e-6 * w);
        const double theta = P * L * L / (16 * beam_e * beam_iz);
        EXPECT_NEAR(std::fabs(u[fnd_nodedof[0][5] - 1]), theta, 1e-6 * theta);
        EXPECT_NEAR(u[fnd_nodedof[0][5] - 1], -u[fnd_nodedof[2][5] - 1], 1e-9);
        release_fnd_stiffness();
        free_fnd_dofs();
    }
}

// A skewed segment's global stiffness is symmetric and has rigid-body translations as null
// vectors; axial stiffness EA/L appears along the segment's direction.
TEST(FndBeamSegment, SymmetricWithRigidBodyNullSpace)
{
    const double c = std::cos(0.5), s = std::sin(0.5);
    const double axes[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
    fnd_beam_stiffness_props p;
    test_beam_props(0, &p);
    double k[144];
    beam_segment_stiffness(axes, 100.0, p, k);
    for (int r = 0; r < 12; ++r)
        for (int q = 0; q < 12; ++q)
            EXPECT_NEAR(k[r * 12 + q], k[q * 12 + r], 1e-9);
    for (int d = 0; d < 3; ++d)
        for (int r = 0; r < 12; ++r)
            EXPECT_NEAR(k[r * 12 + d] + k[r * 12 + 6 + d], 0.0, 1e-9);
    // u = unit axial stretch at the far end: force along the axis EA/L.
    double force = 0;
    for (int d = 0; d < 3; ++d)
        force += axes[0][d] * (k[(6 + d) * 12 + 6] * axes[0][0] + k[(6 + d) * 12 + 8] * axes[0][2]);
    EXPECT_NEAR(force, p.e * p.area / 100.0, 1e-9);
}

// A 2 x 2 mat on vertical soil springs k under a point load P at its centre: both solvers give
// the same deflections, and the spring forces sum to the load (sum k w = P).
TEST_F(FndAssembly, SkylineAndSparseAgreeOnMatUnderPointLoad)
{
    const double k = 50.0, P = 100.0;
    std::vector<double> results[2];
    for (int32_t kind : {0, 1}) {
        fresh_model();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                point(60.0 * col, 60.0 * row);
        plate(4, 5, 2, 1);
        plate(5, 6, 3, 2);
        plate(7, 8, 5, 4);
        plate(8, 9, 6, 5);
        boundary(boundary_all_points, {1, 2, 1, 0, 1, 0}, {0, k, 0, 0, 0, 0});
        solver_kind = kind;
        set_fnd_dofs();
        const int32_t centre = fnd_nodedof[4][1];
        free_fnd_dofs();
        results[kind] = solve(kind, centre, -P);
        double reaction = 0;
        for (int32_t p = 0; p < 9; ++p)
            reaction += -k * results[kind][fnd_nodedof[p][1] - 1];
        EXPECT_NEAR(reaction, P, 1e-9 * P) << kind;
        EXPECT_LT(results[kind][centre - 1], results[kind][fnd_nodedof[0][1] - 1]);
        release_fnd_stiffness();
        free_fnd_dofs();
    }
    ASSERT_EQ(results[0].size(), results[1].size());
    for (size_t i = 0; i < results[0].size(); ++i)
        EXPECT_NEAR(results[0][i], results[1][i], 1e-9 * (1 + std::fabs(results[0][i])));
}

// Inactive or excluded beams add nothing: the mat's answer is unchanged by them.
TEST_F(FndAssembly, InactiveAndExcludedBeamsContributeNothing)
{
    point(0, 0);
    point(60, 0);
    point(60, 60);
    point(0, 60);
    plate(4, 3, 2, 1);
    beam(1, 2, 0x01);
    beam(2, 3, 0x03 | 0x20);
    boundary(boundary_all_points, {1, 2, 1, 0, 1, 0}, {0, 10, 0, 0, 0, 0});
    number(0);
    assemble_stiffness_matrix();
    ASSERT_EQ(error_id, 0);
    std::vector<double> with(skyline_matrix, skyline_matrix + skyline_terms);
    release_fnd_stiffness();
    fnd_beam_count = 0;
    assemble_stiffness_matrix();
    for (int64_t i = 0; i < skyline_terms; ++i)
        EXPECT_DOUBLE_EQ(with[i], skyline_matrix[i]);
}

// Two failing plates, one with a duplicated corner and one with its corners on a line: two
// warnings (the second names the last corner that is a beam or support point), error 2192 and the
// storage released. The last plate in order is inactive, which must not hide the failures.
TEST_F(FndAssembly, FailedPlatesWarnThenFailAfterLastPlate)
{
    for (int32_t kind : {0, 1}) {
        SCOPED_TRACE(kind);
        fresh_model();
        const int32_t a = point(0, 0), b = point(60, 0, "B1"), c = point(120, 0), d = point(180, 0, "D1");
        fnd_points[b - 1].point_kind = 2;
        fnd_points[d - 1].point_kind = 2;
        plate(a, b, c, d);  // corners on one line
        const int32_t e = point(0, 60), f = point(60, 60), g = point(60, 120);
        plate(e, e, f, g);  // duplicated corner
        const int32_t h = point(200, 200), i = point(260, 200), j = point(260, 260), l = point(200, 260);
        fnd_plate_data[plate(h, i, j, l)].plate_flags = 0x01;
        boundary(boundary_all_points, {2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1});
        number(kind);
        assemble_stiffness_matrix();
        EXPECT_EQ(error_id, 2192);
        EXPECT_EQ(kind == 0 ? static_cast<void*>(skyline_matrix) : static_cast<void*>(sparse_matrix), nullptr);
        const warning_list& log = current_warning_log();
        ASSERT_EQ(log.count, 2);
        std::vector<std::string> texts = {log.entries[0], log.entries[1]};
        bool named_d = false, duplicated = false;
        for (const std::string& t : texts) {
            named_d = named_d || t.find("Problem in Meshing the point D1 (Z= 0 ") != std::string::npos;
            duplicated = duplicated || t.find("Duplicated joint for plates not allowed.") == 0;
        }
        EXPECT_TRUE(named_d);
        EXPECT_TRUE(duplicated);
        error_id = 0;
        free_fnd_dofs();
    }
}

// The spring-state rule of later cycles: a compression-only spring that lifted off and a
// tension-only spring that pushed down carry nothing; a pile takes its tension or compression
// stiffness from the sign of the previous vertical deflection, times the piles of a cap
// (arrangement index + 2).
TEST_F(FndAssembly, SpringStateRuleOfLaterCycles)
{
    point(0, 0);
    point(10, 0);
    boundary(1, {2, 5, 6, 4, 0, 0}, {7, 8, 9, 0, 0, 0});
    boundary(2, {0, 5, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0});
    fnd_footing_def_count = 0;
    fnd_pile_def_count = 1;
    init_pile(&fnd_pile_defs[0]);
    fnd_pile_defs[0].ten_stiffness = 20;
    fnd_pile_defs[0].comp_stiffness = 50;
    fnd_pilecap_def_count = 1;
    init_pile_cap(&fnd_pilecap_defs[0]);
    fnd_pilecap_defs[0].pile_def = 0;
    fnd_pilecap_defs[0].pile_count = 2;
    fnd_point_support& cap = fnd_point_supports[fnd_point_support_count++];
    init_point_support(&cap);
    cap.point = 2;
    cap.definition = 1;
    fnd_comp_deflect_results.assign(2, force_result{});
    auto previous = [](int32_t p, double x, double y, double z) {
        fnd_comp_deflect_results[p].values[0] = x;
        fnd_comp_deflect_results[p].values[1] = y;
        fnd_comp_deflect_results[p].values[2] = z;
    };
    struct row {
        int32_t state;
        double y1, z1, y2;
        double k1y, k1z, k2y;
    } rows[] = {
        {1, 1, -1, 1, 8, 9, 3},         // first cycle: every spring acts as given
        {2, 1, -1, 1, 0, 0, 80},        // lifted off / pushed down; cap in tension: 4 x 20
        {2, -1, 1, -1, 8, 9, 200},      // cap in compression: 4 x 50
        {2, 0, 0, 0, 8, 9, 3},          // no movement: the record stands
    };
    for (const row& r : rows) {
        spring_iteration_state = r.state;
        previous(0, 5, r.y1, r.z1);
        previous(1, 0, r.y2, 0);
        EXPECT_EQ(point_spring_stiffness(0, 0), 7);
        EXPECT_EQ(point_spring_stiffness(0, 1), r.k1y);
        EXPECT_EQ(point_spring_stiffness(0, 2), r.k1z);
        EXPECT_EQ(point_spring_stiffness(0, 3), 1e20);
        EXPECT_EQ(point_spring_stiffness(1, 1), r.k2y);
    }
    spring_iteration_state = 0;
    fnd_comp_deflect_results.clear();
}

}  // namespace
