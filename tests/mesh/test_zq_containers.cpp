#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "mesh/zq_containers.h"
#include "mesh/zq_containers_lists.h"
#include "mesh/zq_facet.h"
#include "mesh/zq_mesher.h"

namespace {

// Three free-standing vertices at given plane points (no facet, no mesher vertex).
struct three_vertices {
    three_vertices()
    {
        for (int i = 0; i < 3; ++i)
            v[i].set(i + 1.0, 10.0 * (i + 1));
    }
    zqVertex v[3];
};

}  // namespace

TEST(zq_containers, pointer_array_cursor_walk)
{
    three_vertices t;
    ArrayPtrVertex array;
    EXPECT_EQ(array.growth_hint, 10);
    EXPECT_EQ(ArrayPtrVertex(4).growth_hint, 4);
    EXPECT_EQ(ArrayPtrFacet().growth_hint, 6);
    EXPECT_EQ(array.first(), nullptr);
    EXPECT_TRUE(array.at_end());
    EXPECT_EQ(array.first_point(), nullptr);

    for (zqVertex& v : t.v)
        array.add(&v);
    zqListVertex_Intf& walk = array;
    EXPECT_EQ(walk.count(), 3);
    EXPECT_EQ(walk.first(), &t.v[0]);
    EXPECT_EQ(walk.next(), &t.v[1]);
    EXPECT_EQ(walk.last(), &t.v[2]);
    EXPECT_EQ(walk.next(), nullptr);
    EXPECT_EQ(array.cursor, -1);
    EXPECT_TRUE(walk.at_end());
    EXPECT_EQ(walk.first(), &t.v[0]);
    EXPECT_EQ(walk.prev(), nullptr);
    EXPECT_EQ(array.cursor, -1);

    // The point walk goes through the vertices' plane points.
    CListPoint_R2_Intf& points = array;
    const zqPoint_R2* p = points.last_point();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 3.0);
    EXPECT_EQ(p->y, 30.0);
    EXPECT_EQ(points.prev_point()->x, 2.0);

    // clear keeps the cursor, so the next access finds it beyond the array.
    walk.clear();
    EXPECT_EQ(walk.count(), 0);
    EXPECT_EQ(array.cursor, 1);
    try {
        walk.current();
        FAIL() << "no out-of-range error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
}

TEST(zq_containers, unique_arrays_refuse_duplicates)
{
    zqEdge a, b;
    ArrayPtrUniqueEdge unique;
    ArrayPtrEdge plain;
    for (zqEdge* e : {&a, &b, &a}) {
        unique.add_element(e);
        plain.add_element(e);
    }
    EXPECT_EQ(unique.count(), 2);
    EXPECT_EQ(plain.count(), 3);
    EXPECT_EQ(unique.insert(0, &b), -1);
    EXPECT_EQ(unique.at(0), &a);

    ArrayPtrUniqueVertex vertices;
    zqVertex v;
    vertices.add(&v);
    vertices.add(&v);
    EXPECT_EQ(vertices.count(), 1);
    ArrayPtrUniquePolyLine polylines;
    zqPolyLine p;
    polylines.add(&p);
    polylines.add(&p);
    EXPECT_EQ(polylines.count(), 1);

    // The facet arrays of mesher entities allow duplicates; their users add uniquely.
    zqListEdgeOnFacet on_facet;
    ArrayPtr_add_unique(on_facet, &a);
    ArrayPtr_add_unique(on_facet, &a);
    ArrayPtr_add_unique(on_facet, &b);
    EXPECT_EQ(on_facet.count(), 2);
    ArrayPtr_remove_value(on_facet, &a);
    ArrayPtr_remove_value(on_facet, &a);
    ASSERT_EQ(on_facet.count(), 1);
    EXPECT_EQ(on_facet.at(0), &b);
}

TEST(zq_containers, edge_array_segments_and_seek)
{
    three_vertices t;
    zqEdge e[3];
    for (int i = 0; i < 3; ++i)
        e[i].set_value(zqVertexSegment{});
    e[0].value.set(&t.v[0], &t.v[1]);
    ArrayPtrEdge array;
    for (zqEdge& x : e)
        array.add_element(&x);
    CListSegment_R2_Intf& walk = array;
    EXPECT_EQ(walk.seek(&e[2]), 1);  // the cursor stands on no element: nothing moves
    EXPECT_EQ(array.cursor, -1);
    const CSegment_R2_Intf* s = walk.first_segment();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->start_point(), &t.v[0]);
    EXPECT_EQ(s->end_point(), &t.v[1]);
    EXPECT_EQ(walk.seek(&e[2]), 3);
    EXPECT_EQ(walk.current_element(), &e[2]);
    zqEdge absent;
    EXPECT_EQ(walk.seek(&absent), 3);
    EXPECT_EQ(array.cursor, 2);
    EXPECT_EQ(walk.next_segment(), nullptr);
    EXPECT_EQ(walk.current_element(), nullptr);

    EXPECT_EQ(ArrayPtr_set_marks(array, 7), 3);
    for (zqEdge& x : e)
        EXPECT_EQ(x.mark, 7);
}

TEST(zq_containers, polyline_array_walks_edge_arrays)
{
    zqPolyLine a, b;
    ArrayPtrPolyLine array(3);
    array.add(&a);
    array.add(&b);
    CListPolyLine_R2_Intf& walk = array;
    EXPECT_EQ(walk.first_polyline(), &a.edges());
    EXPECT_EQ(walk.next_polyline(), &b.edges());
    EXPECT_EQ(walk.next_polyline(), nullptr);
    EXPECT_TRUE(walk.at_end());
}

TEST(zq_containers, facet_vertex_list_membership_and_cursor)
{
    zqMesher mesher;  // holds the memory manager
    zqMesherVertex mv[3];  // outlives the facet, whose vertices leave it on deletion
    zqFacet facet(1, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0});
    zqListVertex& list = *facet.facet_mesher.vertices;
    zqVertex* v[3];
    for (int i = 0; i < 3; ++i) {
        mv[i].set(i * 1.0, 0.0, 0.0);
        v[i] = new_vertex(&mv[i], &facet);
        list.add(v[i]);
    }
    list.add(v[1]);  // already in: nothing changes
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(v[1]->in_list, 1);
    EXPECT_EQ(list.current(), nullptr);  // the cursor starts on the head

    // Removing the current vertex during a walk leaves the cursor on its predecessor.
    EXPECT_EQ(list.first(), v[0]);
    list.remove(v[0]);
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_EQ(list.next(), v[1]);
    EXPECT_EQ(list.next(), v[2]);
    list.remove(v[2]);
    EXPECT_EQ(list.current(), v[1]);
    EXPECT_EQ(list.next(), nullptr);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(v[2]->in_list, 0);
    EXPECT_EQ(v[0]->next, v[0]);  // unlinked

    // Walked as points, the vertices give their plane coordinates.
    CListPoint_R2_Intf& points = list;
    ASSERT_NE(points.first_point(), nullptr);
    EXPECT_EQ(points.first_point()->x, 1.0);
    EXPECT_EQ(points.count(), 1);

    list.add(v[0]);
    EXPECT_EQ(list.last(), v[0]);
    delete_vertex(v[2]);
    // The facet's destruction returns v[0] and v[1].
}

TEST(zq_containers, facet_edge_and_cell_lists)
{
    zqMesher mesher;  // holds the memory manager
    zqMesherVertex mv[2];  // outlives the facet, whose vertices leave it on deletion
    zqFacet facet(1, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0});
    zqFacetMesher& fm = facet.facet_mesher;
    mv[1].set(4.0, 0.0, 0.0);
    zqVertex* a = new_vertex(&mv[0], &facet);
    zqVertex* b = new_vertex(&mv[1], &facet);
    fm.vertices->add(a);
    fm.vertices->add(b);

    zqEdge* e[2];
    for (zqEdge*& x : e) {
        x = new_edge(nullptr, &facet, false);
        x->value.set(a, b);
        a->edges.append(x);
        fm.edges->add(x);
    }
    fm.edges->add(e[0]);
    EXPECT_EQ(fm.edges->count(), 2);
    CListSegment_R2_Intf& segments = *fm.edges;
    const CSegment_R2_Intf* s = segments.first_segment();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, &e[0]->segment());
    EXPECT_EQ(segments.current_element(), e[0]);
    EXPECT_EQ(segments.seek(e[1]), 1);
    EXPECT_EQ(fm.edges->current_edge(), e[1]);
    EXPECT_EQ(segments.next_segment(), nullptr);
    EXPECT_EQ(segments.current_element(), nullptr);

    zqArrayEdgeOrient sides;
    sides.append(zqEdgeOrient(e[0], 0));
    zqPolyLine* cell = new_polyline(sides, false);
    fm.cells->add(cell);
    EXPECT_EQ(fm.cells->first(), cell);
    EXPECT_EQ(fm.cells->current_polyline(), &cell->edges());
    EXPECT_EQ(fm.cells->next(), nullptr);
    EXPECT_EQ(fm.cells->next_polyline(), &cell->edges());

    // Clearing the edges returns them without detaching: the vertex keeps its (now stale) entries
    // and the cell its sides.
    fm.edges->clear();
    EXPECT_EQ(fm.edges->count(), 0);
    EXPECT_TRUE(fm.edges->at_end());
    EXPECT_EQ(a->edges.count(), 2);
    EXPECT_EQ(cell->edges().count(), 1);
    a->edges.clear();
    cell->edges().clear();
}
