#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "mesh/quad_mesher_converters.h"
#include "mesh/quad_mesher_entry.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/quad_mesher_refine.h"
#include "mesh/zq_mesh_entity_creation.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_mesher_status.h"
#include "mesh/zq_refine_mesher.h"
#include "test_zq_mesher_fixtures.h"

// Allocation failure on demand: after the armed number of allocations every further one fails.
namespace {

long allocations_left = -1;
}

// The replacement pair keeps new and delete on malloc and free throughout the test binary.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n)
{
    if (allocations_left == 0)
        throw std::bad_alloc();
    if (allocations_left > 0)
        --allocations_left;
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

int32_t polls = 0;
int32_t cancel_after = 1000000;
int32_t counting_poll() { return ++polls > cancel_after ? 1 : 0; }

quadmesher_param refine_param(int32_t clean_up, int32_t subdivision_mode)
{
    quadmesher_param param;
    init_quadmesher_param(param, 12.0);
    param.clean_up = clean_up;
    param.subdivision_mode = subdivision_mode;
    return param;
}

struct point2 {
    double x, y;
};

// Corners of an element in its traversal order.
std::vector<point2> corners(const quadmesher_output& mesh, const quadmesher_element& element)
{
    std::vector<point2> out;
    for (const quadmesher_element_side& side : element.sides) {
        const quadmesher_output_edge& e = mesh.edges[side.edge];
        int32_t start = side.direction == 1 ? e.first_point : e.second_point;
        out.push_back({mesh.points[start].x, mesh.points[start].y});
    }
    return out;
}

double signed_area(const std::vector<point2>& p)
{
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const point2& u = p[i];
        const point2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2.0;
}

bool convex_same_sense(const std::vector<point2>& p, double sense)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const point2& a = p[i];
        const point2& b = p[(i + 1) % p.size()];
        const point2& c = p[(i + 2) % p.size()];
        double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross * sense <= 1e-12)
            return false;
    }
    return true;
}

bool on_segment(const point2& p, const point2& a, const point2& b)
{
    double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    double len = std::hypot(b.x - a.x, b.y - a.y);
    if (std::fabs(cross) / len > 1e-9)
        return false;
    double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (len * len);
    return t > -1e-9 && t < 1 + 1e-9;
}

// Every cell a convex quad turning the same way with positive area, areas summing to the outline's,
// and every mesh edge used once lying on the outline.
void expect_sound_mesh(const quadmesher_output& mesh, const std::vector<point2>& outline, double area)
{
    ASSERT_EQ(mesh.polygon_count, 1);
    const quadmesher_output_polygon& polygon = mesh.polygons[0];
    ASSERT_GT(polygon.element_count, 0);
    std::vector<int> uses(static_cast<size_t>(mesh.edge_count), 0);
    double total = 0.0;
    double sense = 0.0;
    for (int32_t c = 0; c < polygon.element_count; ++c) {
        std::vector<point2> p = corners(mesh, polygon.elements[c]);
        double a = signed_area(p);
        if (sense == 0.0)
            sense = a > 0 ? 1.0 : -1.0;
        EXPECT_GT(a * sense, 1e-9) << "cell " << c;
        EXPECT_TRUE(convex_same_sense(p, sense)) << "cell " << c;
        total += std::fabs(a);
        for (const quadmesher_element_side& side : polygon.elements[c].sides)
            ++uses[static_cast<size_t>(side.edge)];
    }
    EXPECT_NEAR(total, area, 1e-6 * area);
    for (int32_t e = 0; e < mesh.edge_count; ++e) {
        EXPECT_LE(uses[static_cast<size_t>(e)], 2);
        if (uses[static_cast<size_t>(e)] != 1)
            continue;
        for (int32_t end : {mesh.edges[e].first_point, mesh.edges[e].second_point}) {
            point2 p{mesh.points[end].x, mesh.points[end].y};
            bool found = false;
            for (size_t i = 0; i < outline.size() && !found; ++i)
                found = on_segment(p, outline[i], outline[(i + 1) % outline.size()]);
            EXPECT_TRUE(found) << "boundary point " << end << " at " << p.x << ", " << p.y;
        }
    }
}

// A hand-made first mesh on one polygon: points, edges (a, b, input line) and quads of edge sides.
struct first_mesh {
    mesher_geometry g;
    quadmesher_output mesh{};

    void build(const std::vector<point2>& outline, const std::vector<point2>& pts,
               const std::vector<std::array<int, 3>>& edges, const std::vector<std::array<int, 4>>& cells)
    {
        std::vector<int> ids;
        for (const point2& p : outline)
            ids.push_back(g.add_point(p.x, p.y));
        std::vector<std::pair<int, int>> list;
        std::vector<int> loop(ids.begin(), ids.end());
        for (size_t i = 0; i < loop.size(); ++i)
            list.push_back({g.add_edge(loop[i], loop[(i + 1) % loop.size()]), 1});
        g.add_polygon_from(list);
        g.record();
        int32_t counts[] = {static_cast<int32_t>(cells.size())};
        allocate_geomdata_out(&mesh, static_cast<int32_t>(pts.size()), static_cast<int32_t>(edges.size()), 1,
                              counts);
        for (size_t i = 0; i < pts.size(); ++i)
            mesh.points[i] = {static_cast<int32_t>(i), pts[i].x, pts[i].y, 0.0, -1.0, -1};
        for (size_t i = 0; i < edges.size(); ++i)
            mesh.edges[i] = {static_cast<int32_t>(i), edges[i][0], edges[i][1], edges[i][2]};
        mesh.polygons[0].polygon = 0;
        for (size_t c = 0; c < cells.size(); ++c) {
            quadmesher_element& element = mesh.polygons[0].elements[c];
            element.number = static_cast<int32_t>(c);
            for (int s = 0; s < 4; ++s) {
                int e = cells[c][static_cast<size_t>(s)];
                int edge = e < 0 ? -e - 1 : e;
                element.sides[s] = {edge, e < 0 ? -1 : 1, edges[static_cast<size_t>(edge)][2]};
            }
        }
    }
    ~first_mesh() { free_quadmesher_output(mesh); }
};

// Two unit squares side by side: 6 points, 7 edges; edge 6 is the shared inner one.
void two_squares(first_mesh& m)
{
    m.build({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
            {{{0, 1, 0}}, {{1, 2, 0}}, {{2, 5, 1}}, {{5, 4, 2}}, {{4, 3, 2}}, {{3, 0, 3}}, {{1, 4, -1}}},
            {{{0, 6, 4, 5}}, {{1, 2, 3, -7}}});
}

// One cell with a straight corner at (1, 0): the triangle (0,0) (2,0) (1,1) as four sides.
void straight_cell(first_mesh& m)
{
    m.build({{0, 0}, {2, 0}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
            {{{0, 1, 0}}, {{1, 2, 0}}, {{2, 3, 1}}, {{3, 0, 2}}}, {{{0, 1, 2, 3}}});
}

class refine_mesher_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        polls = 0;
        cancel_after = 1000000;
        log = std::tmpfile();
        refine_log_stream = log;
        refine_log_level = 1;
    }
    void TearDown() override
    {
        allocations_left = -1;
        mesher_progress()->finish();
        refine_log_stream = nullptr;
        refine_log_level = 0;
        std::fclose(log);
    }
    std::string log_text()
    {
        std::fflush(log);
        std::rewind(log);
        std::string text;
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, log)) > 0)
            text.append(buffer, n);
        return text;
    }
    static int count_of(const std::string& text, const std::string& word)
    {
        int n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++n;
        return n;
    }
    std::FILE* log = nullptr;
};

TEST_F(refine_mesher_test, action_list_follows_clean_up_switch_and_subdivision_mode)
{
    struct row {
        int32_t clean_up, mode;
        std::vector<int32_t> actions;
    };
    const row rows[] = {
        {1, 0, {action_clean_up, action_smooth, action_subdivision, action_smooth}},
        {1, 1, {action_clean_up, action_smooth, action_subdivision_if}},
        {0, 1, {action_smooth, action_subdivision_if}},
        {0, 2, {action_smooth}},
    };
    for (const row& r : rows) {
        quadmesher_param param = refine_param(r.clean_up, r.mode);
        refine_run runner;
        zq_dynamic_array<int32_t> actions;
        build_refine_actions(&param, runner, actions);
        EXPECT_EQ(actions.elements, r.actions) << r.clean_up << " " << r.mode;
        EXPECT_EQ(runner.param.smooth.limits.y, 40.0);
    }
}

TEST_F(refine_mesher_test, every_action_logs_start_and_end_and_exit_does_not_stop_the_list)
{
    first_mesh m;
    two_squares(m);
    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    refine_run runner;
    zq_dynamic_array<int32_t> actions;
    for (int32_t a : {action_clean_up, action_exit, action_smooth, action_subdivision_if, action_statistic})
        actions.append(a);
    EXPECT_EQ(runner.run_actions(actions, mesher), 0);
    std::string text = log_text();
    EXPECT_EQ(count_of(text, "\n\nStart "), 5);
    EXPECT_EQ(count_of(text, "\nEnd "), 5);
    EXPECT_NE(text.find("Status =   0."), std::string::npos);
    EXPECT_EQ(runner.subdivided, 0);
    EXPECT_EQ(mesher.cell_count(), 2);
    // The statistics of two unit squares: 6 vertices, 7 edges, 2 good cells.
    ASSERT_EQ(mesher.quality.count(), 1);
    EXPECT_EQ(mesher.totals.facet_id, -1);
    EXPECT_EQ(mesher.totals.vertex_count, 6);
    EXPECT_EQ(mesher.totals.edge_count, 7);
    EXPECT_EQ(mesher.totals.good, 2);
    // Corners have 2 edges, the two middle points 3; all lie on the outline.
    EXPECT_EQ(mesher.totals.hard_valence[1] + mesher.totals.free_valence[1], 4);
    EXPECT_EQ(mesher.totals.hard_valence[2] + mesher.totals.free_valence[2], 2);
}

TEST_F(refine_mesher_test, subdivision_quadruples_quads_and_keeps_the_mesh_sound)
{
    first_mesh m;
    two_squares(m);
    quadmesher_param param = refine_param(0, 0);
    quadmesher_output out{};
    ASSERT_EQ(mesher_refine(m.g.record(), &m.mesh, &out, &param), 0);
    // q = 2 quads, s = 7 segments: 4q quads, 2s + 4q segments, 6 + 7 + 2 points.
    EXPECT_EQ(out.polygons[0].element_count, 8);
    EXPECT_EQ(out.edge_count, 22);
    EXPECT_EQ(out.point_count, 15);
    expect_sound_mesh(out, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 2.0);
    EXPECT_EQ(m.mesh.point_count, 0);  // the first mesh is handed over
    free_quadmesher_output(out);
}

TEST_F(refine_mesher_test, straight_corner_is_cut_then_subdivided_and_smoothed)
{
    first_mesh m;
    straight_cell(m);
    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    EXPECT_TRUE(has_straight_angle_cell(mesher));
    refine_run runner;
    zq_dynamic_array<int32_t> actions;
    actions.append(action_subdivision_if);
    EXPECT_EQ(runner.run_actions(actions, mesher), 0);
    EXPECT_EQ(runner.subdivided, 1);
    std::string text = log_text();
    EXPECT_EQ(count_of(text, "\n\nStart "), 2);
    EXPECT_LT(text.find("Start Subdivision IF"), text.find("Start Smooth"));
    // Cut into two triangles, each fanned into three quads.
    EXPECT_EQ(mesher.cell_count(), 6);
    EXPECT_FALSE(has_straight_angle_cell(mesher));
    quadmesher_output out{};
    convert_zq_to_qms3(mesher, &out, false);
    expect_sound_mesh(out, {{0, 0}, {2, 0}, {1, 1}}, 1.0);
    free_quadmesher_output(out);
}

TEST_F(refine_mesher_test, split_segment_at_an_end_changes_nothing)
{
    first_mesh m;
    two_squares(m);
    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    for (double t : {0.0, 1.0, 5e-9})
        EXPECT_EQ(split_segment_at(mesher, segment_at(mesher, 0), t, nullptr), -1);
    EXPECT_EQ(mesher.segments.count, 7);
    EXPECT_EQ(vertex_count(mesher), 6);
}

TEST_F(refine_mesher_test, clear_empties_the_mesher_and_frees_idle_vertex_and_segment_pools)
{
    first_mesh m;
    two_squares(m);
    zqMesher mesher;
    EXPECT_EQ(mesher.vertices.mesher, &mesher);
    EXPECT_EQ(mesher.segments.mesher, &mesher);
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);  // the second starts from an empty mesher
    EXPECT_EQ(mesher.facets.count(), 1);
    EXPECT_EQ(vertex_count(mesher), 6);
    EXPECT_EQ(mesher.segments.count, 7);
    mesher.clear();
    EXPECT_EQ(mesher.facets.count(), 0);
    EXPECT_EQ(vertex_count(mesher), 0);
    EXPECT_EQ(mesher.segments.count, 0);
    EXPECT_EQ(mesher.cell_count(), 0);
    EXPECT_EQ(mesher_memory->mesher_segment_pool->memory->total_count, 0);
    EXPECT_EQ(mesher_memory->mesher_vertex_pool->memory->total_count, 0);
}

TEST_F(refine_mesher_test, deleting_a_cell_its_outer_sides_and_corners_leaves_the_other_square)
{
    first_mesh m;
    two_squares(m);
    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    zqFacetMesher& fm = mesher.facets.at(0)->facet_mesher;
    zqMesherSegment* shared = segment_at(mesher, 6);
    zqMesherSegment* outer[] = {segment_at(mesher, 0), segment_at(mesher, 4), segment_at(mesher, 5)};
    zqMesherVertex* corners_gone[] = {vertex_at(mesher, 0), vertex_at(mesher, 3)};
    zqPolyLine* first = fm.cells->first();
    mesher.delete_cell(first);
    for (zqMesherSegment* s : outer)
        mesher.delete_mesher_segment(s);
    for (zqMesherVertex* v : corners_gone)
        mesher.delete_mesher_vertex(v);
    EXPECT_EQ(mesher.cell_count(), 1);
    EXPECT_EQ(fm.edges->count(), 4);
    EXPECT_EQ(fm.vertices->count(), 4);
    EXPECT_EQ(mesher.segments.count, 4);
    EXPECT_EQ(vertex_count(mesher), 4);
    ASSERT_EQ(shared->facet_edge_count(), 1);
    zqEdge* inner = shared->facet_edge_at(0);
    EXPECT_EQ(inner->left_cell, nullptr);
    EXPECT_EQ(inner->right_cell, fm.cells->first());
    EXPECT_EQ(fm.cells->first()->edges().count(), 4);
}

TEST_F(refine_mesher_test, final_statistics_count_cells_and_a_lone_vertex_in_the_last_valence_counter)
{
    first_mesh m;
    two_squares(m);
    t_quality_limits limits;
    t_mesher_quality quality;
    ASSERT_EQ(mesher_final_statistics(m.g.record(), &m.mesh, limits, quality), 0);
    ASSERT_EQ(quality.count(), 1);
    EXPECT_EQ(quality.at(0).facet_id, 0);
    EXPECT_EQ(quality.at(0).cell_count, 2);
    EXPECT_EQ(quality.at(0).good, 2);

    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    zqFacet* facet = mesher.facets.at(0);
    zqVertex* lone = new_vertex_at(zqPoint_R2(0.5, 0.5), facet);
    mesher_list_add_vertex(mesher.vertices, lone->mesher_vertex());
    facet->facet_mesher.vertices->add(lone);
    t_facet_quality q;
    facet_statistics(facet, limits, q);
    EXPECT_EQ(q.vertex_count, 7);
    EXPECT_EQ(q.hard_valence[9] + q.free_valence[9], 1);
}

TEST_F(refine_mesher_test, print_level_2_logs_the_final_statistics_of_the_mesh)
{
    mesher_geometry g;
    add_rectangle(g, 0, 0, 96, 48);
    quadmesher_param param = refine_param(1, 1);
    param.print_level = 2;
    param.log_stream = log;
    quadmesher_output out{};
    quadmesher_error error{};
    ASSERT_EQ(quadmesher_run(&param, g.record(), &out, nullptr, nullptr, &error), 0);
    std::string text = log_text();
    char expected[64];
    std::snprintf(expected, sizeof expected, "\n number of cells = %d\n", out.polygons[0].element_count);
    EXPECT_NE(text.find("\n\n MESH Statistics:"), std::string::npos);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    free_quadmesher_output(out);
}

TEST_F(refine_mesher_test, rectangle_and_l_shape_refine_into_sound_meshes)
{
    struct shape {
        std::vector<point2> outline;
        double area;
    };
    const shape shapes[] = {
        {{{0, 0}, {96, 0}, {96, 48}, {0, 48}}, 96.0 * 48.0},
        {{{0, 0}, {96, 0}, {96, 36}, {36, 36}, {36, 72}, {0, 72}}, 96.0 * 36.0 + 36.0 * 36.0},
    };
    for (int32_t mode : {0, 1}) {
        for (const shape& s : shapes) {
            mesher_geometry g;
            std::vector<int> ids;
            for (const point2& p : s.outline)
                ids.push_back(g.add_point(p.x, p.y));
            std::vector<std::pair<int, int>> list;
            for (size_t i = 0; i < ids.size(); ++i)
                list.push_back({g.add_edge(ids[i], ids[(i + 1) % ids.size()]), 1});
            g.add_polygon_from(list);
            quadmesher_param param = refine_param(1, mode);
            quadmesher_output out{};
            quadmesher_error error{};
            ASSERT_EQ(quadmesher_run(&param, g.record(), &out, nullptr, nullptr, &error), 0);
            expect_sound_mesh(out, s.outline, s.area);
            free_quadmesher_output(out);
        }
    }
}

TEST_F(refine_mesher_test, cancel_during_an_action_ends_the_list_with_101)
{
    first_mesh m;
    two_squares(m);
    quadmesher_param param = refine_param(1, 0);
    zqMesher mesher;
    convert_qms3_to_zq(m.g.record(), &m.mesh, mesher, false);
    mesher_progress()->mesher_progress_stages(&param, 0, 100, nullptr, counting_poll);
    cancel_after = 0;
    refine_run runner;
    zq_dynamic_array<int32_t> actions;
    for (int32_t a : {action_subdivision, action_smooth})
        actions.append(a);
    EXPECT_EQ(runner.run_actions(actions, mesher), mesher_cancelled_status);
    std::string text = log_text();
    EXPECT_EQ(count_of(text, "\n\nStart "), 1);
    EXPECT_NE(text.find("Status = 101."), std::string::npos);
    EXPECT_EQ(mesher.cell_count(), 2);  // nothing was subdivided
}

TEST_F(refine_mesher_test, cancel_at_any_poll_gives_101_inside_and_1_at_stage_bounds)
{
    quadmesher_param param = refine_param(1, 0);
    param.method = 0;
    auto run = [&](int32_t after, quadmesher_output& out) {
        first_mesh m;
        two_squares(m);
        mesher_progress()->mesher_progress_stages(&param, 0, 100, nullptr, counting_poll);
        polls = 0;
        cancel_after = after;
        return mesher_refine(m.g.record(), &m.mesh, &out, &param);
    };
    quadmesher_output out{};
    ASSERT_EQ(run(1000000, out), 0);
    free_quadmesher_output(out);
    const int32_t total = polls;
    ASSERT_GT(total, 4);
    int32_t inside = 0;
    for (int32_t after = 0; after < total; ++after) {
        int32_t status = run(after, out);
        EXPECT_TRUE(status == 1 || status == mesher_cancelled_status) << after << ": " << status;
        inside += status == mesher_cancelled_status;
        free_quadmesher_output(out);
    }
    EXPECT_GT(inside, 0);
}

TEST_F(refine_mesher_test, cancelled_run_returns_1_wherever_it_stops)
{
    mesher_geometry g;
    add_rectangle(g, 0, 0, 96, 48);
    quadmesher_param param = refine_param(1, 0);
    quadmesher_output out{};
    quadmesher_error error{};
    polls = 0;
    ASSERT_EQ(quadmesher_run(&param, g.record(), &out, nullptr, counting_poll, &error), 0);
    free_quadmesher_output(out);
    const int32_t total = polls;
    for (int32_t after = 0; after < total; after += 1 + total / 60) {
        polls = 0;
        cancel_after = after;
        EXPECT_EQ(quadmesher_run(&param, g.record(), &out, nullptr, counting_poll, &error), 1) << after;
        free_quadmesher_output(out);
    }
}

TEST_F(refine_mesher_test, allocation_failure_gives_minus_10005)
{
    bool failed_once = false;
    for (long n : {0L, 5L, 40L, 120L, 400L}) {
        first_mesh m;
        two_squares(m);
        quadmesher_param param = refine_param(1, 0);
        quadmesher_output out{};
        allocations_left = n;
        int32_t status = mesher_refine(m.g.record(), &m.mesh, &out, &param);
        allocations_left = -1;
        EXPECT_TRUE(status == 0 || status == -10005) << n << ": " << status;
        failed_once = failed_once || status == -10005;
        free_quadmesher_output(out);
    }
    EXPECT_TRUE(failed_once);
}

}  // namespace
