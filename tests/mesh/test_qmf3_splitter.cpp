#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mesh/qmf3_edge_division.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_input.h"
#include "mesh/qmf3_sizing.h"
#include "mesh/qmf3_splitter.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"
#include "test_qmf3_fixtures.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// One polygon whose ring runs through the given corners, each edge divided into nodes one
// size apart, as boundary sizing leaves it.
struct split_fixture {
    qmf3_mesher mesher{};
    qmf3_polygon* polygon = nullptr;
    qmf3_subregion* main = nullptr;

    split_fixture(std::vector<std::pair<double, double>> corners, int method, double size = 1.0,
                  int double_meshsize = 0)
    {
        mesher_log_level = 0;
        mesher_log_stream = nullptr;
        qmf3_method = method;
        qmf3_double_meshsize = double_meshsize;
        qmf3_acceleration = 0;
        qmf3_mesher_init(mesher);
        qmf3_pools_init(mesher);
        mesher.numberofpolygons = 1;
        mesher.polygons = static_cast<qmf3_polygon*>(std::calloc(1, sizeof(qmf3_polygon)));
        polygon = mesher.polygons;
        polygon->meshsize = size;
        polygon->gradient = 1.2;
        for (int i = 0; i < 3; ++i)
            polygon->transition[i][i] = polygon->transpose[i][i] = 1.0;
        main = qmf3_new_subregion(mesher, qmf3_pool_working_subregions);
        main->polygon = polygon;
        polygon->subregion = main;
        build(corners, size);
    }
    ~split_fixture()
    {
        qmf3_mesher_deinit(mesher);
        qmf3_double_meshsize = qmf3_acceleration = 0;
    }

    qmf3_vertex* vertex(double u, double v, int type, int edge, double size, qmf3_vertex* after)
    {
        qmf3_plane_point* pp = qmf3_new_plane_point(mesher);
        pp->u = u;
        pp->v = v;
        pp->point = qmf3_new_point(mesher);
        qmf3_to_global(polygon, pp, pp->point);
        pp->point->size = size;
        qmf3_vertex* x = qmf3_new_vertex(mesher);
        x->type = type;
        x->ownerid = edge;
        x->size = size;
        x->point = pp;
        x->owner = main;
        if (after) {
            x->prev = after;
            after->next = x;
        }
        return x;
    }

    void build(const std::vector<std::pair<double, double>>& corners, double size)
    {
        qmf3_vertex *first = nullptr, *last = nullptr;
        int n = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            auto [u0, v0] = corners[i];
            auto [u1, v1] = corners[(i + 1) % corners.size()];
            int steps = static_cast<int>(std::lround(std::hypot(u1 - u0, v1 - v0) / size));
            int edge = static_cast<int>(i);
            last = vertex(u0, v0, qmf3_vertex_on_input_point, edge, size, last);
            first = first ? first : last;
            ++n;
            for (int k = 1; k < steps; ++k, ++n)
                last = vertex(u0 + (u1 - u0) * k / steps, v0 + (v1 - v0) * k / steps, qmf3_vertex_division_node,
                              edge, size, last);
        }
        last->next = first;
        first->prev = last;
        main->first = first;
        main->numberofvertices = n;
        for (qmf3_vertex* v = first;;) {
            qmf3_update_angle(v);
            v = v->next;
            if (v == first)
                break;
        }
    }

    qmf3_vertex* at(double u, double v)
    {
        qmf3_vertex* x = main->first;
        for (int i = 0; i < main->numberofvertices; ++i, x = x->next)
            if (std::fabs(x->point->u - u) < 1e-9 && std::fabs(x->point->v - v) < 1e-9)
                return x;
        return nullptr;
    }

    std::vector<qmf3_subregion*> parts()
    {
        std::vector<qmf3_subregion*> list;
        qmf3_pool& pool = mesher.pools[qmf3_pool_working_subregions];
        qmf3_pool_walk_start(pool);
        while (qmf3_subregion* s = qmf3_pool_walk_owned(pool, polygon))
            list.push_back(s);
        return list;
    }
};

double signed_area(const qmf3_subregion* s)
{
    double sum = 0.0;
    const qmf3_vertex* v = s->first;
    for (int i = 0; i < s->numberofvertices; ++i, v = v->next)
        sum += v->point->u * v->next->point->v - v->next->point->u * v->point->v;
    return sum / 2.0;
}

using place = std::pair<long long, long long>;
place key(const qmf3_vertex* v)
{
    return {std::llround(v->point->u * 1e6), std::llround(v->point->v * 1e6)};
}

// Every subregion is a closed, even, counter-clockwise ring; the subregions tile the region; and every
// edge inside the region is met once from each side, so both sides of every cut carry the same
// nodes: the edges met from one side only are the outline's.
template <typename Parts>
void expect_tiling(const Parts& parts, double area, double perimeter, int most_nodes)
{
    std::map<std::pair<place, place>, double> edges;
    double sum = 0.0;
    for (qmf3_subregion* s : parts) {
        ASSERT_GE(qmf3_check_subregion(s), 0) << "subregion " << s->id;
        EXPECT_EQ(s->numberofvertices % 2, 0);
        EXPECT_LE(s->numberofvertices, most_nodes);
        double a = signed_area(s);
        EXPECT_GT(a, 0.0) << "subregion " << s->id;
        sum += a;
        const qmf3_vertex* v = s->first;
        for (int i = 0; i < s->numberofvertices; ++i, v = v->next) {
            auto [it, fresh] = edges.insert({{key(v), key(v->next)}, qmf3_dist2d(v->point, v->next->point)});
            EXPECT_TRUE(fresh) << "edge met twice from one side";
        }
    }
    EXPECT_NEAR(sum, area, 1e-9);
    double outline = 0.0;
    for (const auto& [e, length] : edges)
        if (!edges.count({e.second, e.first}))
            outline += length;
    EXPECT_NEAR(outline, perimeter, 1e-9);
}

// An input carried through ring building and boundary sizing, then split.
struct sized : qmf3_staged_run {
    sized(qmf3_test_input& in, double meshsize, int method, int acceleration = 0, int double_meshsize = 0)
        : qmf3_staged_run(meshsize, 1.2)
    {
        qmf3_method = method;
        qmf3_double_meshsize = double_meshsize;
        qmf3_acceleration = acceleration;
        run_until(in.record(), qmf3_stage::split);
    }
    ~sized() { qmf3_double_meshsize = qmf3_acceleration = 0; }

    std::vector<qmf3_subregion*> parts(int polygon) { return owned(qmf3_pool_working_subregions, polygon); }
};

}  // namespace

TEST(qmf3_splitter, rectangle_with_method_1_ends_in_four_node_subregions)
{
    split_fixture f({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 1);
    ASSERT_EQ(f.main->numberofvertices, 12);
    qmf3_mesher_splitter(f.mesher);
    expect_tiling(f.parts(), 8.0, 12.0, 4);
    EXPECT_EQ(f.parts().size(), 8u);
}

TEST(qmf3_splitter, rectangle_splits_into_subregions_of_at_most_six_nodes_for_the_templates)
{
    split_fixture f({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, 3);
    ASSERT_EQ(f.main->numberofvertices, 20);
    qmf3_vertex *v1 = nullptr, *v2 = nullptr;
    f.polygon->tree = nullptr;
    // the split loop of the driver, without the templates
    while (true) {
        qmf3_subregion* big = nullptr;
        for (qmf3_subregion* s : f.parts())
            if (qmf3_split_count(s) > qmf3_split_limit())
                big = s;
        if (!big)
            break;
        qmf3_subregion* added = qmf3_new_subregion(f.mesher, qmf3_pool_working_subregions);
        added->polygon = f.polygon;
        qmf3_find_splitter_line(f.mesher, big, &v1, &v2);
        qmf3_divide_subregion_new(f.mesher, big, added, v1, v2);
    }
    expect_tiling(f.parts(), 24.0, 20.0, 6);
}

TEST(qmf3_splitter, l_shape_is_cut_from_its_reflex_corner)
{
    split_fixture f({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, 3);
    qmf3_vertex* corner = f.at(2, 2);
    ASSERT_NE(corner, nullptr);
    EXPECT_NEAR(corner->angle, 1.5 * pi, 1e-12);
    qmf3_vertex *v1 = nullptr, *v2 = nullptr;
    qmf3_find_splitter_line(f.mesher, f.main, &v1, &v2);
    ASSERT_TRUE(v1 && v2);
    EXPECT_TRUE(v1 == corner || v2 == corner);
    qmf3_vertex* other = v1 == corner ? v2 : v1;
    // straight down or straight across: both leave a 2 x 2 square and a 2 x 4 rectangle
    EXPECT_TRUE((other->point->u == 2.0 && other->point->v == 0.0) ||
                (other->point->u == 0.0 && other->point->v == 2.0));

    qmf3_subregion* added = qmf3_new_subregion(f.mesher, qmf3_pool_working_subregions);
    qmf3_divide_subregion_new(f.mesher, f.main, added, v1, v2);
    expect_tiling(f.parts(), 12.0, 16.0, 16);
    double a = signed_area(f.main), b = signed_area(added);
    EXPECT_NEAR(std::fmin(a, b), 4.0, 1e-9);
    EXPECT_NEAR(std::fmax(a, b), 8.0, 1e-9);
    // the cut of length 2 carries one node, on both sides
    EXPECT_EQ(std::min(f.main->numberofvertices, added->numberofvertices), 8);
    EXPECT_EQ(std::max(f.main->numberofvertices, added->numberofvertices), 12);
    EXPECT_EQ(added->state, 4);
}

TEST(qmf3_splitter, line_passing_a_large_reflex_corner_is_rejected)
{
    split_fixture f({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, 3);
    f.main->convex = 0;
    // the line from (3, 0) to (0, 3) passes (2, 2) at a distance of 1 / sqrt(2)
    qmf3_vertex *a = f.at(3, 0), *b = f.at(0, 3), *corner = f.at(2, 2);
    ASSERT_TRUE(a && b && corner);
    EXPECT_EQ(qmf3_check_splitter(a, b), 1);  // the corner's size 1 reaches over the line
    corner->point->point->size = 0.7;
    EXPECT_EQ(qmf3_check_splitter(a, b), 0);
    // a line whose foot from the corner falls outside it is not the corner's business
    corner->point->point->size = 5.0;
    qmf3_vertex *c = f.at(4, 2), *d = f.at(4, 0);
    ASSERT_TRUE(c && d);
    EXPECT_EQ(qmf3_check_splitter(d, c), 0);
    f.main->convex = 1;
    EXPECT_EQ(qmf3_check_splitter(a, b), 0);
}

TEST(qmf3_splitter, angle_deviation_measures_from_the_nearest_right_angle_multiple)
{
    const std::pair<double, double> cases[] = {
        {0.0, pi / 2}, {pi / 2, 0.0}, {0.7 * pi, 0.2 * pi}, {0.9 * pi, 0.1 * pi},
        {1.2 * pi, 0.2 * pi}, {1.4 * pi, 0.1 * pi}, {1.6 * pi, 0.1 * pi},
    };
    for (auto [a, want] : cases)
        EXPECT_NEAR(qmf3_angle_deviation(a), want, 1e-12) << a;
}

TEST(qmf3_splitter, leaf_walk_finds_large_leaves_left_to_right_and_halves_with_double_meshsize)
{
    qmf3_subregion s[5]{};
    qmf3_tree_element e[5]{};
    int counts[5] = {20, 4, 12, 8, 12};
    for (int i = 0; i < 5; ++i) {
        s[i].numberofvertices = counts[i];
        e[i].subregion = &s[i];
    }
    // root 0 with leaves 1 (left) and 2 (right, split into 3 and 4)
    e[0].left = &e[1], e[0].right = &e[2];
    e[1].parent = e[2].parent = &e[0];
    e[2].left = &e[3], e[2].right = &e[4];
    e[3].parent = e[4].parent = &e[2];
    qmf3_method = 3;
    qmf3_double_meshsize = 0;
    EXPECT_EQ(qmf3_next_leaf_to_split(&e[1]), &e[3]);
    EXPECT_EQ(qmf3_next_leaf_to_split(&e[4]), &e[4]);
    s[3].numberofvertices = 6;
    EXPECT_EQ(qmf3_next_leaf_to_split(&e[1]), &e[4]);
    qmf3_double_meshsize = 1;  // 12 nodes count as 6
    EXPECT_EQ(qmf3_next_leaf_to_split(&e[1]), nullptr);
    qmf3_double_meshsize = 0;
}

TEST(qmf3_splitter, outline_touching_itself_is_first_cut_at_the_joint)
{
    // two triangles meeting at (5, 5)
    qmf3_test_input in;
    two_triangles_at_a_joint(in);
    sized r(in, 2.5, 1);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.mesher.polygons[0].stickvertexlist, nullptr);
    double perimeter = 2.0 * (10.0 + 2.0 * std::sqrt(50.0));
    expect_tiling(r.parts(0), 50.0, perimeter, 4);
}

TEST(qmf3_splitter, large_l_shape_with_visibility_sweeps_and_acceleration)
{
    qmf3_test_input in;
    // 56 boundary nodes or more: the first searches use the sweeps instead of crossing tests
    int p0 = in.point(0, 0), p1 = in.point(14, 0), p2 = in.point(14, 7), p3 = in.point(7, 7), p4 = in.point(7, 14),
        p5 = in.point(0, 14);
    in.polygon(in.loop({p0, p1, p2, p3, p4, p5}));
    for (int acceleration : {0, 1}) {
        sized r(in, 1.0, 1, acceleration);
        ASSERT_EQ(r.status, 0) << acceleration;
        expect_tiling(r.parts(0), 147.0, 56.0, 4);
    }
}

TEST(qmf3_splitter, method_3_closes_the_six_node_subregions_with_templates)
{
    qmf3_test_input in;
    int p0 = in.point(0, 0), p1 = in.point(7, 0), p2 = in.point(7, 5), p3 = in.point(3, 5), p4 = in.point(0, 3);
    in.polygon(in.loop({p0, p1, p2, p3, p4}));
    sized r(in, 1.0, 3);
    ASSERT_EQ(r.status, 0);
    double area = 35.0 - 0.5 * 3.0 * 2.0;
    double perimeter = 7.0 + 5.0 + 4.0 + std::sqrt(13.0) + 3.0;
    expect_tiling(r.parts(0), area, perimeter, 4);
}

TEST(qmf3_splitter, visibility_marks_hide_what_the_reflex_corner_hides)
{
    split_fixture f({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, 3);
    f.at(2, 2)->point->point->size = 0.1;
    f.main->convex = 0;
    qmf3_vertex* v = f.at(4, 1);
    qmf3_compute_visible_vertices(v);
    for (auto [u, w] : std::vector<std::pair<double, double>>{{0, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}})
        EXPECT_EQ(f.at(u, w)->marker, 1) << u << ", " << w;
    for (auto [u, w] : std::vector<std::pair<double, double>>{{0, 3}, {0, 4}, {1, 4}, {2, 4}})
        EXPECT_EQ(f.at(u, w)->marker, 0) << u << ", " << w;
    f.main->convex = 1;
    qmf3_compute_visible_vertices(v);
    EXPECT_EQ(f.at(1, 4)->marker, 1);
}

TEST(qmf3_splitter, cut_passing_a_small_reflex_corner_gets_finer_nodes_near_it)
{
    // the cut (3, 0)-(0, 3) passes the corner (2, 2) at 1 / sqrt(2); its foot is (1.5, 1.5)
    auto nodes_on_cut = [](double corner_size) {
        split_fixture f({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, 3);
        f.at(2, 2)->point->point->size = corner_size;
        f.main->convex = 0;
        qmf3_vertex *v1 = f.at(3, 0), *v2 = f.at(0, 3);
        qmf3_subregion* added = qmf3_new_subregion(f.mesher, qmf3_pool_working_subregions);
        qmf3_divide_subregion_new(f.mesher, f.main, added, v1, v2);
        expect_tiling(f.parts(), 12.0, 16.0, 20);
        double nearest = 1e9;
        int count = 0;
        for (qmf3_vertex* x = v1->next; !qmf3_same_point(x, v2); x = x->next, ++count)
            nearest = std::fmin(nearest, std::hypot(x->point->u - 1.5, x->point->v - 1.5));
        return std::make_pair(count, nearest);
    };
    auto [plain, plain_gap] = nodes_on_cut(1.0);  // grown to the cut it exceeds the mesh size
    auto [fine, fine_gap] = nodes_on_cut(0.2);
    EXPECT_EQ(plain, 3);  // 3 sqrt(2) at size 1: four segments
    EXPECT_GT(fine, plain);
    EXPECT_LT(fine_gap, 0.3);
    (void)plain_gap;
}

TEST(qmf3_splitter, inconsistent_input_stops_with_the_inconsistency_status)
{
    auto status = [](auto&& run) {
        try {
            run();
        } catch (int code) {
            return code;
        }
        return 0;
    };
    split_fixture f({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 1);
    split_fixture other({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1);
    qmf3_vertex *v1 = nullptr, *v2 = nullptr;
    qmf3_subregion* added = qmf3_new_subregion(f.mesher, qmf3_pool_working_subregions);
    EXPECT_EQ(status([&] { qmf3_stick_vertices(f.mesher, f.polygon, added, &v1, &v2); }), -10002);
    EXPECT_EQ(status([&] { qmf3_divide_subregion_new(f.mesher, f.main, added, f.at(1, 0), other.at(2, 2)); }),
              -10002);
    EXPECT_EQ(status([&] { qmf3_divide_subregion_new(f.mesher, f.main, added, f.at(1, 0), f.at(2, 0)); }), -10002);
    f.main->numberofvertices = 11;  // the ring no longer closes after its count
    EXPECT_EQ(status([&] { qmf3_find_splitter_line(f.mesher, f.main, &v1, &v2); }), -10002);
}

TEST(qmf3_splitter, double_meshsize_splits_by_node_pairs)
{
    qmf3_test_input in;
    int p0 = in.point(0, 0), p1 = in.point(8, 0), p2 = in.point(8, 6), p3 = in.point(0, 6);
    in.polygon(in.loop({p0, p1, p2, p3}));
    sized r(in, 1.0, 3, 0, 1);
    ASSERT_EQ(r.status, 0);
    for (qmf3_subregion* s : r.parts(0))
        EXPECT_EQ(s->numberofvertices % 4, 0) << s->id;  // corners with their mid-nodes
    expect_tiling(r.parts(0), 48.0, 28.0, 8);
}
