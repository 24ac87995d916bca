#include "mesh/qmf3_splitter.h"

#include <chrono>
#include <cmath>

#include "mesh/qmf3_closure.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr int32_t progress_units = 100;

double seconds()
{
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

[[noreturn]] void terminated()
{
    mesher_log("\n Solution was terminated.");
    throw_mesher_status(1);
}

// Splits and template uses as a share of the stage's units.
struct split_progress {
    int64_t total = 1;
    int64_t done = 0;
    int32_t reported = 0;

    void count()
    {
        ++done;
        int32_t now = static_cast<int32_t>(done * progress_units / total);
        if (now <= reported)
            return;
        zqProgress_Interface* progress = mesher_progress();
        if (progress && progress->step(now - reported))
            terminated();
        reported = now;
    }
};

int64_t estimate_work(const qmf3_mesher& mesher)
{
    int64_t n = 0;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        const qmf3_subregion* s = mesher.polygons[i].subregion;
        if (!s || !s->first || s->numberofvertices <= 0)
            continue;
        double perimeter = 0.0;
        const qmf3_vertex* v = s->first;
        for (int32_t k = 0; k < s->numberofvertices; ++k, v = v->next)
            perimeter += qmf3_dist2d(v->point, v->next->point);
        double mean = perimeter / s->numberofvertices;
        if (mean > 0.0)
            n += static_cast<int64_t>(qmf3_chain_area(s->first, s->first->prev) / (mean * mean));
    }
    if (qmf3_double_meshsize)
        n /= 4;
    return n < 1 ? 1 : n;
}

qmf3_tree_element* new_leaf(qmf3_mesher& mesher, qmf3_subregion* s, qmf3_tree_element* parent)
{
    qmf3_tree_element* e = qmf3_new_tree_element(mesher);
    e->subregion = s;
    e->parent = parent;
    e->left = e->right = nullptr;
    return e;
}

void grow(qmf3_mesher& mesher, qmf3_tree_element* leaf, qmf3_subregion* left, qmf3_subregion* right)
{
    leaf->left = new_leaf(mesher, left, leaf);
    leaf->right = new_leaf(mesher, right, leaf);
}

qmf3_tree_element* leftmost(qmf3_tree_element* e)
{
    while (e->left)
        e = e->left;
    return e;
}

qmf3_subregion* new_part(qmf3_mesher& mesher, qmf3_polygon* polygon)
{
    qmf3_subregion* s = qmf3_new_subregion(mesher, qmf3_pool_working_subregions);
    s->state = 4;
    s->polygon = polygon;
    s->convex = 0;
    return s;
}

// The leaf that holds d: found among all tree elements in creation order, then down its left side.
qmf3_tree_element* holder(qmf3_mesher& mesher, const qmf3_subregion* d)
{
    if (mesher_log_level > 2)
        mesher_log("\n\n Start 'qmf3_find_parent_tree_element()' routine.\n Input : subreg = %d",
                   d->numberofvertices);
    qmf3_pool& pool = mesher.pools[qmf3_pool_tree_elements];
    qmf3_pool_walk_start(pool);
    while (void* item = qmf3_pool_walk(pool)) {
        qmf3_tree_element* e = static_cast<qmf3_tree_element*>(item);
        if (e->subregion == d)
            return leftmost(e);
    }
    mesher_log("\n Error of 'qmf3_find_parent_tree_element()': subregion is not in the tree.");
    throw_mesher_status(-10002);
}

void split_polygon(qmf3_mesher& mesher, qmf3_polygon* polygon, split_progress& progress)
{
    qmf3_subregion* main = polygon->subregion;
    main->state = 4;
    polygon->tree = new_leaf(mesher, main, nullptr);
    qmf3_vertex *v1 = nullptr, *v2 = nullptr;
    while (polygon->stickvertexlist) {
        qmf3_subregion* added = new_part(mesher, polygon);
        qmf3_subregion* d = qmf3_stick_vertices(mesher, polygon, added, &v1, &v2);
        grow(mesher, holder(mesher, d), d, added);
    }
    qmf3_tree_element* leaf = qmf3_next_leaf_to_split(leftmost(polygon->tree));
    while (leaf) {
        qmf3_subregion* added = new_part(mesher, polygon);
        qmf3_find_splitter_line(mesher, leaf->subregion, &v1, &v2);
        qmf3_divide_subregion_new(mesher, leaf->subregion, added, v1, v2);
        grow(mesher, leaf, leaf->subregion, added);
        progress.count();
        leaf = qmf3_next_leaf_to_split(leaf->left);
    }
}

void close_small_parts(qmf3_mesher& mesher, qmf3_polygon* polygon, split_progress& progress)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_working_subregions];
    qmf3_pool_walk_start(pool);
    while (qmf3_subregion* s = qmf3_pool_walk_owned(pool, polygon)) {
        int32_t n = s->numberofvertices;
        if (qmf3_double_meshsize && n == 10)
            qmf3_five_node_closure_dm(mesher, s);
        else if (qmf3_double_meshsize && n == 12)
            qmf3_six_node_closure_dm(mesher, s);
        else if (!qmf3_double_meshsize && n == 6)
            qmf3_six_node_closure(mesher, s);
        progress.count();
    }
}

}  // namespace

int32_t qmf3_split_limit() { return qmf3_method == 1 ? 4 : 6; }

int32_t qmf3_split_count(const qmf3_subregion* subregion)
{
    return qmf3_double_meshsize ? subregion->numberofvertices / 2 : subregion->numberofvertices;
}

qmf3_tree_element* qmf3_next_leaf_to_split(qmf3_tree_element* e)
{
    if (!e)
        return nullptr;
    int32_t limit = qmf3_split_limit();
    if (qmf3_split_count(e->subregion) > limit)
        return e;
    while (e->parent) {
        qmf3_tree_element* parent = e->parent;
        if (e == parent->left) {
            e = leftmost(parent->right);
            if (qmf3_split_count(e->subregion) > limit)
                return e;
        } else
            e = parent;
    }
    return nullptr;
}

void qmf3_mesher_splitter(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_mesher_splitter()' routine.");
    split_progress progress;
    progress.total = estimate_work(mesher);
    zqProgress_Interface* bar = mesher_progress();
    if (bar && bar->begin_stage(progress_units))
        terminated();
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* polygon = &mesher.polygons[i];
        if (!polygon->subregion)
            continue;
        double start = seconds();
        split_polygon(mesher, polygon, progress);
        mesher.timings[qmf3_time_find_splitter] += seconds() - start;
        if (qmf3_method != 2 && qmf3_method != 3)
            continue;
        start = seconds();
        close_small_parts(mesher, polygon, progress);
        mesher.timings[qmf3_time_templates] += seconds() - start;
    }
}
