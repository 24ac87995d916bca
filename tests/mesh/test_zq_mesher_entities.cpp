#include <gtest/gtest.h>

#include <stdexcept>

#include "mesh/zq_memory_manager_edits.h"
#include "mesh/zq_mesh_entity_creation.h"
#include "mesh/zq_mesher.h"

namespace {

struct memory_user {
    memory_user() { mesher_memory->acquire(); }
    ~memory_user() { mesher_memory->release(); }
};

// Two facets meeting along the x axis: F1 is the plane z = 0 with a above c, F2 the plane y = 0
// with d above. a and b are shared, so segment ab has one facet edge in each facet.
//
//   F1:  c(0,1,0)        F2:  d(0,0,1)
//        a(0,0,0) b(1,0,0)    a        b
struct two_facets {
    memory_user user;  // outlives everything below
    zqListMesherVertex mesher_vertices;
    zqListMesherSegment mesher_segments;
    zqFacet f1{1, zqPoint_R3(0, 0, 1), zqPoint_R3(0, 0, 0)};
    zqFacet f2{2, zqPoint_R3(0, 1, 0), zqPoint_R3(0, 0, 0)};
    zqMesherVertex* a = spatial(0, 0, 0);
    zqMesherVertex* b = spatial(1, 0, 0);
    zqMesherVertex* c = spatial(0, 1, 0);
    zqMesherVertex* d = spatial(0, 0, 1);
    zqVertex* a1 = facet_vertex(a, f1);
    zqVertex* b1 = facet_vertex(b, f1);
    zqVertex* c1 = facet_vertex(c, f1);
    zqVertex* a2 = facet_vertex(a, f2);
    zqVertex* b2 = facet_vertex(b, f2);
    zqVertex* d2 = facet_vertex(d, f2);
    zqMesherSegment* ab = segment(a, b);
    zqMesherSegment* ac = segment(a, c);
    zqMesherSegment* bc = segment(b, c);
    zqMesherSegment* ad = segment(a, d);
    zqMesherSegment* bd = segment(b, d);
    zqEdge* ab1 = edge(ab, f1);
    zqEdge* ac1 = edge(ac, f1);
    zqEdge* bc1 = edge(bc, f1);
    zqEdge* ab2 = edge(ab, f2);
    zqEdge* ad2 = edge(ad, f2);
    zqEdge* bd2 = edge(bd, f2);

    zqMesherVertex* spatial(double x, double y, double z)
    {
        zqMesherVertex* v = mesher_vertex_new(zqPoint_R3(x, y, z));
        mesher_list_add_vertex(mesher_vertices, v);
        return v;
    }
    static zqVertex* facet_vertex(zqMesherVertex* m, zqFacet& f)
    {
        zqVertex* v = new_vertex(m, &f);
        v->as_point();
        f.facet_mesher.vertices->add(v);
        return v;
    }
    zqMesherSegment* segment(zqMesherVertex* p, zqMesherVertex* q)
    {
        zqMesherSegment* s = mesher_segment_between(p, q, true);
        mesher_list_add_segment(mesher_segments, s);
        return s;
    }
    static zqEdge* edge(zqMesherSegment* s, zqFacet& f)
    {
        zqEdge* e = new_edge(s, &f, true);
        f.facet_mesher.edges->add(e);
        return e;
    }
};

void expect_point(const zqPoint_R3& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}

}  // namespace

TEST(zq_mesher_entities, shared_vertices_and_segments_tie_both_facets_together)
{
    two_facets m;
    EXPECT_EQ(m.mesher_vertices.List<zqPoint_R3>::count, 4);
    EXPECT_EQ(m.mesher_segments.count, 5);
    EXPECT_EQ(m.b->id, m.a->id + 1);
    EXPECT_EQ(m.ab->id + 1, m.ac->id);

    // One mesher vertex, one facet vertex per facet.
    EXPECT_EQ(m.a->facet_vertex_count(), 2);
    EXPECT_EQ(m.a->facet_vertex_on(&m.f1), m.a1);
    EXPECT_EQ(m.a->facet_vertex_on(&m.f2), m.a2);
    EXPECT_EQ(m.c->facet_vertex_count(), 1);
    EXPECT_EQ(m.c->is_single, 1);
    EXPECT_EQ(m.c->facet_vertex_at(0), m.c1);
    EXPECT_EQ(m.c->facet_vertex_on(&m.f2), nullptr);
    EXPECT_THROW(m.c->facet_vertex_at(1), std::out_of_range);

    // One mesher segment, one facet edge per facet; each edge names it.
    EXPECT_EQ(m.ab1->mesher_segment, m.ab);
    EXPECT_EQ(m.ab2->mesher_segment, m.ab);
    ASSERT_EQ(m.ab->facet_edge_count(), 2);
    EXPECT_EQ(m.ab->facet_edge_at(0), m.ab1);
    EXPECT_EQ(m.ab->facet_edge_at(1), m.ab2);
    EXPECT_EQ(m.a->segments.count(), 3);
    EXPECT_EQ(m.a->segments.owner_vertex, m.a);
    EXPECT_EQ(m.a->segment_to(m.b), m.ab);
    EXPECT_EQ(m.b->segment_to(m.a), m.ab);
    EXPECT_EQ(m.c->segment_to(m.d), nullptr);
    EXPECT_EQ(m.ab->first_vertex(), m.a);
    EXPECT_EQ(m.ab->second_end(), static_cast<const CPoint_R3_Intf*>(m.b));

    // Hard: shared segments and vertices; c, on one facet with only interior segments, is free
    // until one of its segments lies on an input line.
    EXPECT_TRUE(m.ab->is_hard());
    EXPECT_FALSE(m.ac->is_hard());
    EXPECT_TRUE(m.a->is_hard());
    EXPECT_FALSE(m.c->is_hard());
    m.bc->source_id = 4;
    EXPECT_TRUE(m.bc->is_hard());
    EXPECT_TRUE(m.c->is_hard());
    m.bc->source_id = -1;
    m.c->source_kind = 1;
    EXPECT_TRUE(m.c->is_hard());

    zqMesherVertex* lonely = mesher_vertex_new_origin();
    EXPECT_TRUE(lonely->is_hard()) << "no facet vertex";
    mesher_vertex_delete(lonely);
}

TEST(zq_mesher_entities, moving_a_facet_vertex_moves_the_spatial_point_lazily)
{
    two_facets m;
    m.ab->length();
    m.bc->length();
    ASSERT_EQ(m.ab->length_dirty, 0);

    // a moves to (0.25, 0.5, 0) within F1.
    zqPoint_R2 to = m.f1.to_local(zqPoint_R3(0.25, 0.5, 0.0));
    m.a1->set(to.x, to.y);
    EXPECT_EQ(m.a->point_source, m.a1);
    EXPECT_EQ(m.a1->local_valid, 1);
    EXPECT_EQ(m.a2->local_valid, 0) << "the other facet's position is recomputed";
    EXPECT_EQ(m.ab->length_dirty, 1);
    EXPECT_EQ(m.ad->length_dirty, 1);
    EXPECT_EQ(m.bc->length_dirty, 0);

    expect_point(m.a->as_point(), 0.25, 0.5, 0.0);
    EXPECT_EQ(m.a->point_source, nullptr);
    // In F2 the vertex lands on the projection onto y = 0.
    expect_point(m.f2.to_global(m.a2->as_point()), 0.25, 0.0, 0.0);

    // Setting the point directly invalidates every facet position.
    m.a->set(0.0, 0.0, 0.0);
    EXPECT_EQ(m.a1->local_valid, 0);
    EXPECT_EQ(m.a2->local_valid, 0);
    expect_point(m.f1.to_global(m.a1->as_point()), 0.0, 0.0, 0.0);
}

TEST(zq_mesher_entities, segment_length_cached_plane_or_spatial)
{
    two_facets m;
    // ac lies on one facet and both its facet vertices know their plane position: moving c's
    // spatial point behind their back does not change the length.
    m.c->value = zqPoint_R3(0.0, 3.0, 0.0);
    m.ac->length_dirty = 1;
    EXPECT_NEAR(m.ac->length(), 1.0, 1e-12);
    EXPECT_EQ(m.ac->length_dirty, 0);
    // ab is shared: the spatial distance.
    m.b->value = zqPoint_R3(2.0, 0.0, 0.0);
    m.ab->length_dirty = 1;
    EXPECT_NEAR(m.ab->length(), 2.0, 1e-12);
    // A clean listed segment answers its cache.
    m.ab->set_length(7.0);
    EXPECT_EQ(m.ab->length(), 7.0);
    // Out of the list, always the spatial distance.
    mesher_list_remove_segment(m.mesher_segments, m.ac);
    EXPECT_EQ(m.ac->in_list, 0);
    EXPECT_NEAR(m.ac->length(), 3.0, 1e-12);
    mesher_list_add_segment(m.mesher_segments, m.ac);
}

TEST(zq_mesher_entities, ends_and_segment_sets_stay_in_step)
{
    two_facets m;
    m.c->add_segment(m.ac);
    EXPECT_EQ(m.c->segments.count(), 2) << "a segment is held once";

    m.ac->set_length(1.0);
    m.ac->set_ends(m.a, m.c);
    EXPECT_EQ(m.ac->length_dirty, 1);
    EXPECT_EQ(m.a->segments.count(), 3);
    EXPECT_EQ(m.c->segments.count(), 2);

    // Moving the second end from c to d.
    m.ac->set_ends(m.a, m.d);
    EXPECT_EQ(m.c->segments.count(), 1);
    EXPECT_EQ(m.d->segments.count(), 3);
    EXPECT_EQ(m.ac->second_vertex(), m.d);
    m.ac->set_ends(m.a, m.c);

    zqMesherSegment* loose = mesher_segment_between(m.c, m.d, false);
    EXPECT_EQ(m.c->segment_to(m.d), nullptr) << "not registered";
    register_segment_at_ends(loose);
    EXPECT_EQ(m.c->segment_to(m.d), loose);
    EXPECT_EQ(m.d->segment_to(m.c), loose);
    mesher_segment_delete(loose, true);
    EXPECT_EQ(m.c->segment_to(m.d), nullptr);
    EXPECT_EQ(m.d->segments.count(), 2);

    zqMesherSegment* empty = mesher_segment_new_empty();
    EXPECT_EQ(empty->first_vertex(), nullptr);
    EXPECT_EQ(empty->source_id, -1);
    EXPECT_EQ(empty->length(), 0.0);
    mesher_segment_delete(empty, true);
}

TEST(zq_mesher_entities, input_lines_carry_over_to_new_objects)
{
    two_facets m;
    m.ab->source_id = 3;
    m.ab->size = 0.5;
    m.bc->source_id = 3;
    m.bc->size = 0.75;
    m.ac->source_id = 6;
    // a's segments on line 3 (ab) meet b's on line 3.
    zqInputLineTag tag = common_input_line(m.a, m.b);
    EXPECT_EQ(tag.index, 3);
    EXPECT_EQ(tag.size, 0.5) << "the size of a's segment";
    // c's segments: ac on 6, bc on 3; d's: ad and bd on none.
    tag = common_input_line(m.c, m.d);
    EXPECT_EQ(tag.index, -1);
    EXPECT_EQ(tag.size, 0.0);
    EXPECT_EQ(common_input_line(m.a, nullptr).index, -1);

    zqMesherSegment* s = mesher_segment_between(m.a, m.b, false);
    EXPECT_EQ(s->source_id, 3);
    EXPECT_EQ(s->size, 0.5);
    zqMesherSegment* like = mesher_segment_like(m.ac, m.c, m.d, false);
    EXPECT_EQ(like->source_id, 6);
    mesher_segment_delete(s, false);
    mesher_segment_delete(like, false);

    struct case_ {
        int32_t line;
        int32_t kind;
    } cases[] = {{-1, 0}, {0, 1}, {5, 1}};
    for (const case_& c : cases) {
        zqMesherVertex* v = mesher_vertex_new_tagged(zqPoint_R3(1, 2, 3), 0.25, c.line);
        EXPECT_EQ(v->source_kind, c.kind) << c.line;
        EXPECT_EQ(v->size, 0.25) << "kept without a line";
        EXPECT_EQ(v->source_id, -1);
        expect_point(v->as_point(), 1, 2, 3);
        mesher_vertex_delete(v);
    }
    zqMesherVertex* on = mesher_vertex_new_on_segment(zqPoint_R3(0.5, 0, 0), m.ab);
    EXPECT_EQ(on->source_kind, 1);
    EXPECT_EQ(on->size, 0.5);
    mesher_vertex_delete(on);
}

TEST(zq_mesher_entities, mesher_lists_and_cursors)
{
    two_facets m;
    zqListMesherVertex& list = m.mesher_vertices;
    mesher_list_add_vertex(list, m.b);
    EXPECT_EQ(list.List<zqPoint_R3>::count, 4) << "already listed";

    CListPoint_R3_Intf& walk = list;
    EXPECT_EQ(walk.first_point(), &m.a->as_point());
    EXPECT_EQ(walk.next_point(), &m.b->as_point());
    mesher_list_remove_vertex(list, m.b);
    EXPECT_EQ(m.b->in_list, 0);
    EXPECT_EQ(walk.current_point(), &m.a->as_point()) << "back on the predecessor";
    EXPECT_EQ(walk.next_point(), &m.c->as_point());
    EXPECT_EQ(walk.count(), 3);
    EXPECT_EQ(walk.last_point(), &m.d->as_point());
    EXPECT_EQ(walk.next_point(), nullptr);
    EXPECT_TRUE(walk.at_end());
    mesher_list_remove_vertex(list, m.b);  // unlisted: nothing
    EXPECT_EQ(walk.count(), 3);
    mesher_list_add_vertex(list, m.b);
    EXPECT_EQ(walk.last_point(), &m.b->as_point());

    // Arrays: the cursor is an index, -1 on no element; points come back refreshed.
    ArrayPtrMesherVertex points;
    points.add_element(m.a);
    points.add_element(m.c);
    m.c1->set(0.0, 0.0);  // c's point is stale now
    ASSERT_NE(m.c->point_source, nullptr);
    EXPECT_EQ(points.first_point(), &m.a->as_point());
    const CPoint_R3_Intf* p = points.next_point();
    EXPECT_EQ(m.c->point_source, nullptr);
    expect_point(p->as_point(), 0.0, 0.0, 0.0);
    EXPECT_EQ(points.next_point(), nullptr);
    EXPECT_TRUE(points.at_end());
    EXPECT_EQ(points.prev_point(), nullptr);

    ArrayPtrUniqueMesherSegment segments;
    segments.add_element(m.ab);
    segments.add_element(m.bc);
    segments.add_element(m.ab);
    CListSegment_R3_Intf& s = segments;
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.seek(m.bc), 2);
    EXPECT_EQ(s.current_element(), m.bc);
    EXPECT_EQ(s.seek(m.ad), 2);
    EXPECT_EQ(s.current_segment(), static_cast<const CSegment_R3_Intf*>(m.bc)) << "unchanged when absent";
    EXPECT_EQ(s.prev_segment(), static_cast<const CSegment_R3_Intf*>(m.ab));
    EXPECT_EQ(s.prev_segment(), nullptr);
}

TEST(zq_mesher_entities, commit_links_an_edit_and_discard_keeps_what_another_facet_uses)
{
    two_facets m;
    zqFacetMesher& f1 = m.f1.facet_mesher;
    const int32_t listed_vertices = m.mesher_vertices.List<zqPoint_R3>::count;

    // The edit: a new vertex e beside b on F1, the edge b-e and a cell along it.
    zqMesherVertex* e = mesher_vertex_new(zqPoint_R3(1, 1, 0));
    zqVertex* e1 = new_vertex(e, &m.f1);
    zqMesherSegment* be = mesher_segment_between(m.b, e, true);
    zqEdge* be1 = new_edge(be, &m.f1, false);
    zqArrayEdgeOrient sides;
    sides.append(zqEdgeOrient(be1, 1));
    zqPolyLine* cell = new_polyline(sides, false);
    zqOperation_ListCreateObject made;
    made.vertices.add(e1);
    made.edges.add(be1);
    made.polylines.add(cell);
    EXPECT_EQ(e->in_list, 0);
    EXPECT_EQ(be->in_list, 0);

    commit_created(made, f1, m.mesher_vertices, m.mesher_segments);
    EXPECT_EQ(e->in_list, 1);
    EXPECT_EQ(m.mesher_vertices.List<zqPoint_R3>::count, listed_vertices + 1);
    EXPECT_EQ(be->in_list, 1);
    EXPECT_EQ(m.mesher_segments.count, 6);
    EXPECT_EQ(e1->in_list, 1);
    EXPECT_EQ(f1.vertices->count(), 4);
    EXPECT_EQ(f1.edges->count(), 4);
    EXPECT_EQ(f1.cells->count(), 1);
    EXPECT_TRUE(m.b1->edges.contains(be1));
    EXPECT_TRUE(e1->edges.contains(be1));
    EXPECT_EQ(be1->right_cell, cell);
    made.clear();

    // Taking out the new objects, ab's edge on F1 and a: ab stays for F2, a for its F2 vertex.
    zqOperation_ListDestroyObject gone;
    gone.polylines.add(cell);
    gone.edges.add(be1);
    gone.edges.add(m.ab1);
    gone.vertices.add(e1);
    gone.mesher_segments.add_element(be);
    gone.mesher_segments.add_element(m.ab);
    gone.mesher_vertices.add_element(e);
    gone.mesher_vertices.add_element(m.a);
    discard_destroyed(gone, m.mesher_vertices, m.mesher_segments);
    EXPECT_EQ(f1.cells->count(), 0);
    EXPECT_EQ(f1.edges->count(), 2);
    EXPECT_EQ(f1.vertices->count(), 3);
    EXPECT_FALSE(m.b1->edges.contains(be1));
    EXPECT_FALSE(m.a1->edges.contains(m.ab1));
    EXPECT_EQ(m.mesher_segments.count, 5);
    EXPECT_EQ(m.b->segments.count(), 3) << "be left b";
    EXPECT_EQ(m.ab->in_list, 1);
    ASSERT_EQ(m.ab->facet_edge_count(), 1);
    EXPECT_EQ(m.ab->facet_edge_at(0), m.ab2);
    EXPECT_EQ(m.mesher_vertices.List<zqPoint_R3>::count, listed_vertices);
    EXPECT_EQ(m.a->in_list, 1);
    gone.clear();
    gone.clear();  // empty already: nothing
    EXPECT_EQ(gone.edges.count(), 0);
}
