// A mesher context with one flat polygon in the xy plane, on which small loops are built by hand
// from pool records, and the checks every closed loop must pass.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "mesh/qmf3_closure.h"
#include "mesh/qmf3_closure_ops.h"
#include "mesh/qmf3_model.h"

struct closure_fixture {
    qmf3_mesher mesher{};
    qmf3_polygon polygon{};

    closure_fixture()
    {
        qmf3_mesher_init(mesher);
        qmf3_pools_init(mesher);
        for (int i = 0; i < 3; ++i)
            polygon.transpose[i][i] = polygon.transition[i][i] = 1.0;
        polygon.meshsize = 1.0;
    }
    ~closure_fixture() { qmf3_pools_free(mesher); }

    // A counter-clockwise loop; nodes listed in `mids` carry the mid-node bit. Every edge lies on
    // an input edge numbered like its start node.
    qmf3_subregion* loop(const std::vector<std::pair<double, double>>& nodes, const std::set<int>& mids = {})
    {
        qmf3_subregion* s = qmf3_new_subregion(mesher, qmf3_pool_working_subregions);
        s->state = 4;
        s->polygon = &polygon;
        std::vector<qmf3_vertex*> ring;
        for (size_t i = 0; i < nodes.size(); ++i) {
            qmf3_plane_point* p = closure_new_point(mesher, s, nodes[i].first, nodes[i].second, 1.0);
            qmf3_vertex* v = qmf3_new_vertex(mesher);
            v->point = p;
            v->owner = s;
            v->ownerid = static_cast<int32_t>(i);
            if (mids.count(static_cast<int>(i)))
                v->type |= qmf3_vertex_mid_node;
            ring.push_back(v);
        }
        for (size_t i = 0; i < ring.size(); ++i) {
            ring[i]->next = ring[(i + 1) % ring.size()];
            ring[i]->prev = ring[(i + ring.size() - 1) % ring.size()];
        }
        s->first = ring[0];
        s->numberofvertices = static_cast<int32_t>(ring.size());
        return s;
    }

    std::vector<qmf3_subregion*> loops()
    {
        std::vector<qmf3_subregion*> all;
        qmf3_pool& pool = mesher.pools[qmf3_pool_working_subregions];
        qmf3_pool_walk_start(pool);
        while (void* item = qmf3_pool_walk(pool))
            all.push_back(static_cast<qmf3_subregion*>(item));
        return all;
    }
};

inline double loop_area(const qmf3_subregion* s)
{
    double area = 0.0;
    const qmf3_vertex* v = s->first;
    for (int i = 0; i < s->numberofvertices; ++i, v = v->next)
        area += v->point->u * v->next->point->v - v->next->point->u * v->point->v;
    return 0.5 * area;
}

// Every loop is a convex quadrilateral of positive area on four distinct points, the areas add
// up to the region's, and every interior edge is seen once from each side (when the boundary
// edges are the only ones on input edges).
inline void expect_quads(closure_fixture& f, double area, size_t count, bool match_interior = true)
{
    std::vector<qmf3_subregion*> all = f.loops();
    EXPECT_EQ(all.size(), count);
    double sum = 0.0;
    std::multiset<std::pair<int, int>> interior;
    for (qmf3_subregion* s : all) {
        ASSERT_EQ(s->numberofvertices, 4) << "loop " << s->id;
        ASSERT_EQ(qmf3_check_subregion(s), 1) << "loop " << s->id;
        EXPECT_EQ(s->state, 4);
        std::set<const qmf3_plane_point*> points;
        const qmf3_vertex* v = s->first;
        for (int i = 0; i < 4; ++i, v = v->next) {
            points.insert(v->point);
            const qmf3_plane_point* a = v->prev->point;
            const qmf3_plane_point* b = v->point;
            const qmf3_plane_point* c = v->next->point;
            double cross = (b->u - a->u) * (c->v - b->v) - (b->v - a->v) * (c->u - b->u);
            EXPECT_GE(cross, -1e-9) << "reflex corner in loop " << s->id;
            if (v->ownerid < 0 && match_interior)
                interior.insert({v->point->id, v->next->point->id});
        }
        EXPECT_EQ(points.size(), 4u) << "loop " << s->id;
        double a = loop_area(s);
        EXPECT_GT(a, 1e-9) << "loop " << s->id;
        sum += a;
    }
    EXPECT_NEAR(sum, area, 1e-9 * std::max(1.0, area));
    for (const auto& edge : interior)
        EXPECT_EQ(interior.count({edge.second, edge.first}), 1u)
            << "interior edge " << edge.first << "-" << edge.second << " not matched";
}

// The number of loops that have a node on a point at (u, v).
inline int loops_at(closure_fixture& f, double u, double v)
{
    int n = 0;
    for (qmf3_subregion* s : f.loops()) {
        const qmf3_vertex* w = s->first;
        bool hit = false;
        for (int i = 0; i < s->numberofvertices; ++i, w = w->next)
            hit = hit || (std::fabs(w->point->u - u) < 1e-9 && std::fabs(w->point->v - v) < 1e-9);
        n += hit;
    }
    return n;
}
