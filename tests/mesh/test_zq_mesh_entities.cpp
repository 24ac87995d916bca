// Facet vertices, edges and cells: pooled creation and reuse, counter-clockwise incident edges,
// walks over cells in both directions, corner angles and the quality of a cell.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "mesh/zq_containers.h"
#include "mesh/zq_facet.h"
#include "mesh/zq_memory_manager.h"
#include "mesh/zq_mesh_entity_creation.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_pool_object.h"

namespace {

// A small planar mesh built straight from the pools, without a facet: the vertices hold their
// plane points themselves.
struct entity_mesh {
    zqPool_ObjectLocal<zqVertex> vertex_pool{8};
    zqPool_ObjectLocal<zqEdge> edge_pool{8};
    zqPool_ObjectLocal<zqPolyLine> cell_pool{4};
    std::vector<zqVertex*> vertices;
    std::vector<zqEdge*> edges;
    std::vector<zqPolyLine*> cells;
    std::vector<zqMesherSegment> segments = std::vector<zqMesherSegment>(64);

    ~entity_mesh()
    {
        for (zqPolyLine* c : cells)
            cell_pool.release_object(c);
        for (zqEdge* e : edges)
            edge_pool.release_object(e);
        for (zqVertex* v : vertices)
            vertex_pool.release_object(v);
    }

    zqVertex* vertex(double x, double y)
    {
        zqVertex* v = vertex_pool.create_object();
        v->set(x, y);
        vertices.push_back(v);
        return v;
    }

    // Registered in both vertices, on a segment of the given length and input line.
    zqEdge* edge(zqVertex* a, zqVertex* b, double length = 1.0, int32_t line = -1)
    {
        zqEdge* e = edge_pool.create_object();
        zqVertexSegment ends;
        ends.set(a, b);
        e->set_value(ends);
        zqMesherSegment& s = segments.at(edges.size());
        s.source_id = line;
        s.in_list = 1;  // a listed segment keeps the length it was given
        s.set_length(length);
        e->mesher_segment = &s;
        e->source_id = line;
        a->edges.insert_sorted(e);
        b->edges.insert_sorted(e);
        edges.push_back(e);
        return e;
    }

    zqPolyLine* cell(const std::vector<std::pair<zqEdge*, int32_t>>& sides)
    {
        zqPolyLine* c = cell_pool.create_object();
        for (auto [e, reversed] : sides) {
            c->append_edge(e, reversed);
            (reversed ? e->right_cell : e->left_cell) = c;
        }
        cells.push_back(c);
        return c;
    }
};

// The unit square (0,0), (1,0), (1,1), (0,1) with unit edges.
struct square : entity_mesh {
    zqVertex* v[4];
    zqEdge* e[4];
    square()
    {
        v[0] = vertex(0, 0), v[1] = vertex(1, 0), v[2] = vertex(1, 1), v[3] = vertex(0, 1);
        e[0] = edge(v[0], v[1]), e[1] = edge(v[1], v[2]), e[2] = edge(v[3], v[2]), e[3] = edge(v[0], v[3]);
    }
    zqPolyLine* ccw() { return cell({{e[0], 0}, {e[1], 0}, {e[2], 1}, {e[3], 1}}); }
    zqPolyLine* cw() { return cell({{e[3], 0}, {e[2], 0}, {e[1], 1}, {e[0], 1}}); }
};

void expect_index_error(const std::function<void()>& f)
{
    try {
        f();
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
    }
}

}  // namespace

TEST(zq_mesh_entities, pooled_objects_start_empty_and_blocks_are_reused)
{
    zqPool_ObjectLocal<zqVertex> vertices(2);
    zqPool_ObjectLocal<zqEdge> edges(2);
    zqVertex* v = vertices.create_object();
    EXPECT_EQ(v->id, -1);
    EXPECT_EQ(v->local_valid, 0);
    EXPECT_EQ(v->edges.count(), 0);
    EXPECT_EQ(v->edges.vertex, v);
    EXPECT_EQ(v->smooth_link.vertex, v);
    EXPECT_EQ(v->smooth_link.state, 1);
    zqEdge* e = edges.create_object();
    EXPECT_EQ(e->boundary_kind, 3);
    EXPECT_EQ(e->source_id, -1);
    EXPECT_EQ(e->length(), 0.0);
    EXPECT_FALSE(e->length_is_current());

    v->set(3.0, 4.0);
    v->edges.insert_sorted(e);
    vertices.release_object(v);
    edges.release_object(e);
    zqVertex* again = vertices.create_object();
    EXPECT_EQ(again, v) << "the released block comes back";
    EXPECT_EQ(again->edges.count(), 0);
    EXPECT_EQ(again->as_point().x, 0.0);
    EXPECT_EQ(edges.create_object(), e);
    edges.release_object(e);
    vertices.release_object(again);
}

TEST(zq_mesh_entities, incident_edges_run_counter_clockwise_from_edge_0)
{
    entity_mesh m;
    zqVertex* c = m.vertex(0, 0);
    zqVertex* east = m.vertex(1, 0);
    zqVertex* west = m.vertex(-1, 0);
    zqVertex* north = m.vertex(0, 1);
    zqVertex* south = m.vertex(0, -1);
    zqEdge* ee = m.edge(c, east);
    zqEdge* ew = m.edge(west, c);
    zqEdge* en = m.edge(c, north);
    zqEdge* es = m.edge(south, c);
    ASSERT_EQ(c->edges.count(), 4);
    EXPECT_EQ(c->edges.at(0), ee);
    EXPECT_EQ(c->edges.at(1), en);
    EXPECT_EQ(c->edges.at(2), ew);
    EXPECT_EQ(c->edges.at(3), es);
    EXPECT_EQ(c->edges.insert_sorted(ew), 2) << "present: index, order kept";
    EXPECT_EQ(c->edges.count(), 4);
    EXPECT_EQ(c->edges.neighbour(2), west);
    EXPECT_EQ(c->edge_to(south), es);
    EXPECT_EQ(c->edge_to(c), nullptr);

    // Along edge 0 lies between nothing: appended.
    zqEdge* along = m.edge(c, m.vertex(2, 0));
    EXPECT_EQ(c->edges.at(4), along);

    EXPECT_EQ(c->edge_out(2).reversed, 1);
    EXPECT_EQ(c->edge_out(2).target(), west);
    EXPECT_EQ(c->edge_in(2).reversed, 0);
    EXPECT_EQ(c->edge_in(1).origin(), north);
    expect_index_error([&] { c->edge_out(5); });
    expect_index_error([&] { c->edge_in(-1); });
}

TEST(zq_mesh_entities, square_cell_angles_shape_and_quality)
{
    square s;
    zqPolyLine* cell = s.ccw();
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_NEAR(cell->angle(i), 90.0, 1e-9);
    EXPECT_EQ(cell->shape_class(), 0);
    t_valuation_cell q = cell->quality(t_quality_limits());
    EXPECT_EQ(q.good, 1);
    EXPECT_EQ(q.small_angle + q.big_angle + q.big_ratio, 0);
    EXPECT_NEAR(q.score, 10.0 + 50.0 / 40.0 + 60.0 / 150.0 - 2.0 * 0.1 / 3.0, 1e-12);

    // The same square walked the other way: every corner is reflex.
    zqPolyLine* back = s.cw();
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_NEAR(back->angle(i), 270.0, 1e-9);
    EXPECT_EQ(back->shape_class(), 4);
    EXPECT_FALSE(back->is_convex());

    // Tighter limits give a new evaluation, not the cached one.
    t_quality_limits strict{3.0, 95.0, 150.0};
    q = cell->quality(strict);
    EXPECT_EQ(q.good, 0);
    EXPECT_EQ(q.small_angle, 1);
    EXPECT_EQ(q.big_angle, 0);
}

TEST(zq_mesh_entities, zero_length_edge_and_straight_corner)
{
    entity_mesh m;
    zqVertex* a = m.vertex(0, 0);
    zqVertex* b = m.vertex(1, 0);
    zqVertex* c = m.vertex(2, 0);
    zqVertex* d = m.vertex(1, 1);
    zqPolyLine* cell = m.cell({{m.edge(a, b, 0.0), 0}, {m.edge(b, c), 0}, {m.edge(c, d), 0}, {m.edge(d, a), 0}});
    EXPECT_NEAR(cell->angle(0), 45.0, 1e-9);
    EXPECT_NEAR(cell->angle(1), 180.0, 1e-9);
    EXPECT_EQ(cell->shape_class(), 1) << "a straight corner is not reflex";
    t_valuation_cell q = cell->quality(t_quality_limits());
    EXPECT_EQ(q.big_ratio, 1);
    EXPECT_EQ(q.shape_class, 1);
    EXPECT_NEAR(q.score, 5.0 + (45.0 - 40.0) / 40.0 + (150.0 - 180.0) / 150.0 + 10000.0 * 0.1 / 3.0, 1e-9);

    zqPolyLine* three = m.cell({{m.edges[0], 0}, {m.edges[1], 0}, {m.edges[2], 0}});
    expect_index_error([&] { three->evaluate_quality(t_quality_limits()); });
    expect_index_error([&] { three->shape_class(); });
}

TEST(zq_mesh_entities, vertices_of_a_cell_from_any_edge)
{
    square s;
    zqPolyLine* cell = s.ccw();
    zq_dynamic_array<zqVertex*> out;
    cell->collect_vertices_from(out, 2);
    ASSERT_EQ(out.count(), 4);
    EXPECT_EQ(out.at(0), s.v[2]);
    EXPECT_EQ(out.at(1), s.v[3]);
    EXPECT_EQ(out.at(2), s.v[0]);
    EXPECT_EQ(out.at(3), s.v[1]);
    cell->collect_vertices_from(out, -1);
    EXPECT_EQ(out.count(), 0);

    // An open chain keeps both its ends.
    zqPolyLine* chain = s.cell({{s.e[3], 0}, {s.e[2], 0}});
    chain->collect_vertices_from(out, 0);
    ASSERT_EQ(out.count(), 3);
    EXPECT_EQ(out.at(0), s.v[0]);
    EXPECT_EQ(out.at(2), s.v[2]);

    zqArrayEdgeOrient part;
    cell->copy_range(part, 3, 1);
    ASSERT_EQ(part.count(), 3);
    EXPECT_EQ(part.at(0).edge, s.e[3]);
    EXPECT_EQ(part.at(2).edge, s.e[1]);
    expect_index_error([&] { part.segment(3); });
}

TEST(zq_mesh_entities, editing_a_cell_keeps_angles_in_step_and_clears_caches)
{
    square s;
    zqPolyLine* cell = s.ccw();
    cell->in_list = 1;
    cell->quality(t_quality_limits());
    ASSERT_TRUE(cell->angles_valid && cell->quality_valid);
    EXPECT_EQ(cell->remove_edge(s.e[1]), 1);
    EXPECT_FALSE(cell->angles_valid || cell->quality_valid);
    EXPECT_EQ(cell->angles.count(), 3);
    EXPECT_EQ(cell->remove_edge(s.e[1]), -1);
    EXPECT_FALSE(cell->remove_at(-1));
    EXPECT_EQ(cell->insert_edge_after(0, s.e[1], 0), 1);
    EXPECT_EQ(cell->angles.count(), 4);
    EXPECT_EQ(cell->index_of_edge(s.e[1]), 1);
    EXPECT_THROW(cell->insert_edge_at(9, s.e[1], 0), std::out_of_range);
    EXPECT_EQ(cell->angles.count(), 4);
    cell->clear();
    EXPECT_EQ(cell->edges().count() + cell->angles.count(), 0);
}

TEST(zq_mesh_entities, only_cells_in_a_list_cache_their_angles)
{
    square s;
    zqPolyLine* cell = s.ccw();
    EXPECT_NEAR(cell->angle(0), 90.0, 1e-9);
    EXPECT_EQ(cell->angles_valid, 0);
    s.v[3]->set(-1.0, 1.0);  // no spatial vertex, so nothing is invalidated
    EXPECT_NEAR(cell->angle(0), 135.0, 1e-9) << "recomputed outside a list";

    cell->in_list = 1;
    EXPECT_NEAR(cell->angle(0), 135.0, 1e-9);
    s.v[3]->set(0.0, 1.0);
    EXPECT_NEAR(cell->angle(0), 135.0, 1e-9) << "kept while valid";
    s.v[0]->invalidate_cells();
    EXPECT_NEAR(cell->angle(0), 90.0, 1e-9);
}

TEST(zq_mesh_entities, cells_and_ring_around_a_vertex)
{
    // A 2 x 2 grid of unit cells; the middle vertex is 4.
    entity_mesh m;
    zqVertex* g[9];
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t i = 0; i < 3; ++i)
            g[j * 3 + i] = m.vertex(i, j);
    zqEdge* h[6];  // horizontal, left to right
    zqEdge* v[6];  // vertical, upwards
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t i = 0; i < 2; ++i)
            h[j * 2 + i] = m.edge(g[j * 3 + i], g[j * 3 + i + 1], 1.0, j == 1 ? -1 : 7);
    for (int32_t j = 0; j < 2; ++j)
        for (int32_t i = 0; i < 3; ++i)
            v[j * 3 + i] = m.edge(g[j * 3 + i], g[(j + 1) * 3 + i], 1.0, i == 1 ? -1 : 7);
    zqPolyLine* cells[4];
    for (int32_t j = 0; j < 2; ++j)
        for (int32_t i = 0; i < 2; ++i)
            cells[j * 2 + i] = m.cell({{h[j * 2 + i], 0}, {v[j * 3 + i + 1], 0}, {h[(j + 1) * 2 + i], 1},
                                       {v[j * 3 + i], 1}});

    zq_dynamic_array<zqPolyLine*> around;
    g[4]->collect_cells(around, true);
    ASSERT_EQ(around.count(), 4);
    EXPECT_EQ(around.at(0), cells[0]) << "edge 0 of the middle vertex runs west";
    EXPECT_EQ(around.at(1), cells[1]);
    EXPECT_EQ(around.at(2), cells[3]);
    EXPECT_EQ(around.at(3), cells[2]);

    ArrayPtrVertex ring;
    g[4]->collect_ring_vertices(ring, true);
    std::set<zqVertex*> distinct(ring.elements.begin(), ring.elements.end());
    EXPECT_EQ(ring.elements.size(), 8u);
    EXPECT_EQ(distinct.size(), 8u);
    EXPECT_EQ(distinct.count(g[4]), 0u);

    // The corner (0,0) has one cell; its two edges lie on input lines.
    g[0]->collect_cells(around, true);
    EXPECT_EQ(around.count(), 1);
    EXPECT_EQ(common_source_id(g[0], g[1]), 7);
    EXPECT_EQ(common_source_id(g[4], g[1]), -1) << "only interior edges in common";
}

TEST(zq_mesh_entities, lone_vertex_has_no_cells_or_feature_edges)
{
    entity_mesh m;
    zqVertex* v = m.vertex(0, 0);
    zq_dynamic_array<zqPolyLine*> cells;
    v->collect_cells(cells, true);
    EXPECT_EQ(cells.count(), 0);
    int32_t index = 5, side = 5;
    EXPECT_FALSE(v->find_first_feature_edge(index, side));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(v->next_feature_edge(0), -1);
    EXPECT_EQ(v->prev_feature_edge(0), -1);
}

TEST(zq_mesh_entities, feature_edges_of_a_hard_vertex)
{
    entity_mesh m;
    zqMesherVertex hard;
    hard.source_kind = 2;
    zqVertex* c = m.vertex(0, 0);
    c->set_value(&hard);
    zqVertex* east = m.vertex(1, 0);
    zqVertex* north = m.vertex(0, 1);
    zqVertex* west = m.vertex(-1, 0);
    zqEdge* ee = m.edge(east, c, 1.0, 3);   // input line, no cell yet
    m.edge(c, north, 1.0, -1);              // interior
    zqEdge* ew = m.edge(c, west, 1.0, 4);   // input line
    int32_t index, side;
    EXPECT_FALSE(c->find_first_feature_edge(index, side)) << "no feature edge has a cell on its left";
    ee->right_cell = m.cell({{ee, 1}});
    ASSERT_TRUE(c->find_first_feature_edge(index, side));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(c->next_feature_edge(0), 2);
    EXPECT_EQ(c->prev_feature_edge(0), 2);
    EXPECT_EQ(c->next_feature_edge(2), 0);
    EXPECT_EQ(c->edges.at(2), ew);
    c->set_value(nullptr);
}

TEST(zq_mesh_entities, quality_limits_accept_and_compare)
{
    t_quality_limits limits;
    EXPECT_TRUE(limits.accepts(90, 90, 90, 90, 1, 1, 1, 1));
    EXPECT_TRUE(limits.accepts(40, 150, 90, 80, 1, 3, 1, 1));
    EXPECT_FALSE(limits.accepts(39.9, 90, 90, 90, 1, 1, 1, 1));
    EXPECT_FALSE(limits.accepts(90, 90, 90, 150.1, 1, 1, 1, 1));
    EXPECT_FALSE(limits.accepts(90, 90, 90, 90, 1, 3.01, 1, 1));
    EXPECT_FALSE(limits.accepts(90, 90, 90, 90, 0, 1, 1, 1));
    EXPECT_TRUE(limits.equals({3.0 + 1e-9, 40.0, 150.0}));
    EXPECT_FALSE(limits.equals({2.5, 45.0, 145.0}));
}

TEST(zq_mesh_entities, made_through_the_memory_manager_and_linked)
{
    mesher_memory->acquire();
    zqMesherVertex* m[3];
    zqVertex* v[3];
    const double at[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (int32_t i = 0; i < 3; ++i) {
        m[i] = mesher_memory->create_mesher_vertex(zqPoint_R3(at[i][0], at[i][1], 0.0));
        v[i] = new_vertex(m[i], nullptr);
        v[i]->set(at[i][0], at[i][1]);
        EXPECT_EQ(v[i]->mesher_vertex(), m[i]);
    }
    EXPECT_EQ(v[1]->id, v[0]->id + 1);

    zqEdge* up = new_edge_between(m[0], m[2], nullptr, true);
    zqEdge* across = new_edge_between(m[0], m[1], nullptr, true);
    EXPECT_EQ(across->id, up->id + 1);
    ASSERT_NE(across->mesher_segment, nullptr);
    EXPECT_EQ(across->mesher_segment, m[0]->segment_to(m[1]));
    EXPECT_EQ(across->mesher_segment->facet_edge_count(), 1);
    EXPECT_EQ(across->start(), v[0]);
    EXPECT_EQ(across->source_id, -1);
    ASSERT_EQ(v[0]->edges.count(), 2);
    EXPECT_EQ(v[0]->edges.at(0), up);
    EXPECT_EQ(v[0]->edges.at(1), across) << "clockwise from edge 0 comes last";
    EXPECT_EQ(new_edge_between(m[1], m[0], nullptr, false)->mesher_segment, across->mesher_segment)
        << "the existing segment is found";
    delete_edge(m[0]->segments.back()->facet_edge_at(1), false);

    zqArrayEdgeOrient sides;
    sides.append(zqEdgeOrient(across, 0));
    sides.append(zqEdgeOrient(up, 1));
    zqPolyLine* chain = new_polyline(sides, true);
    EXPECT_EQ(chain->angles.count(), 2);
    EXPECT_EQ(chain->source_id, -1);
    EXPECT_EQ(across->left_cell, chain);
    EXPECT_EQ(up->right_cell, chain);

    // Detaching takes the edge out of its vertices and its cell; its block is used again.
    zqMesherSegment* segment = across->mesher_segment;
    delete_edge(across, true);
    EXPECT_EQ(v[0]->edges.count(), 1);
    EXPECT_EQ(v[1]->edges.count(), 0);
    EXPECT_EQ(chain->edges().count(), 1);
    EXPECT_EQ(chain->angles.count(), 1);
    EXPECT_EQ(segment->facet_edge_count(), 0);
    zqEdge* again = new_edge(segment, nullptr, true);
    EXPECT_EQ(again, across);
    EXPECT_EQ(again->left_cell, nullptr);
    EXPECT_EQ(again->id, up->id + 3);

    delete_polyline(chain, true);
    EXPECT_EQ(up->right_cell, nullptr);
    zqPolyLine* empty = new_empty_polyline();
    EXPECT_EQ(empty, chain);
    EXPECT_EQ(empty->edges().count(), 0);

    delete_polyline(empty, true);
    delete_edge(again, true);
    delete_edge(up, true);
    for (zqVertex* vertex : v)
        delete_vertex(vertex);
    // Both segments end at m[0]; each leaves its ends' sets as it goes.
    while (m[0]->segments.size() > 0)
        mesher_memory->delete_mesher_segment(m[0]->segments.at(0));
    for (zqMesherVertex* spatial : m)
        mesher_memory->delete_mesher_vertex(spatial);
    mesher_memory->release();
}

TEST(zq_mesh_entities, plane_point_follows_the_spatial_point_and_back)
{
    zqFacet facet(0, zqPoint_R3(0, 0, 1), zqPoint_R3(0, 0, 0));
    square s;
    zqMesherVertex spatial;
    spatial.set(2.0, 3.0, 0.0);
    zqVertex* v = s.v[2];
    v->set_value(&spatial);
    v->facet = &facet;
    v->local_valid = 0;
    spatial.add_facet_vertex(v);
    EXPECT_NEAR(v->as_point().x, 2.0, 1e-12);
    EXPECT_NEAR(v->as_point().y, 3.0, 1e-12);
    EXPECT_EQ(v->local_valid, 1);

    // Moving the vertex moves the spatial point and drops the cached angles of its cells.
    zqPolyLine* cell = s.ccw();
    cell->in_list = 1;
    cell->angle(0);
    ASSERT_EQ(cell->angles_valid, 1);
    v->set(1.0, 1.0);
    EXPECT_NEAR(spatial.as_point().x, 1.0, 1e-12);
    EXPECT_NEAR(spatial.as_point().y, 1.0, 1e-12);
    EXPECT_NEAR(spatial.as_point().z, 0.0, 1e-12);
    EXPECT_EQ(cell->angles_valid, 0);
    EXPECT_NEAR(cell->angle(2), 90.0, 1e-9);
    v->set_value(nullptr);
}
