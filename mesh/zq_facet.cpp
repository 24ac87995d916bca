#include "mesh/zq_facet.h"

#include <memory>

#include "mesh/zq_memory_manager.h"
#include "mesh/zq_refine_params.h"

namespace {

// A pool whose blocks are all free gives its memory back.
template <typename T>
void release_if_idle(zqPool_ObjectLocal<T>* pool)
{
    if (pool)
        pool->memory->free_if_idle();
}

}  // namespace

zqFacetMesher::zqFacetMesher()
{
    // A list that fails to allocate must not leak the ones made before it.
    auto v = std::make_unique<zqListVertex>();
    auto e = std::make_unique<zqListEdge>();
    auto c = std::make_unique<zqListPolyLine>();
    v->owner = this;
    e->owner = this;
    c->owner = this;
    vertices = v.release();
    edges = e.release();
    cells = c.release();
}

zqFacetMesher::~zqFacetMesher()
{
    vertices->clear();
    edges->clear();
    cells->clear();
    delete cells;
    cells = nullptr;
    release_if_idle(mesher_memory ? mesher_memory->polyline_pool : nullptr);
    delete edges;
    edges = nullptr;
    release_if_idle(mesher_memory ? mesher_memory->edge_pool : nullptr);
    delete vertices;
    vertices = nullptr;
    release_if_idle(mesher_memory ? mesher_memory->vertex_pool : nullptr);
}

int32_t zqFacetMesher::cleanup_units(const t_cleanup_param& parameters) const
{
    return vertices->count() * parameters.pass_count;
}

zqFacet::zqFacet(int32_t id_, const zqPoint_R3& normal_, const zqPoint_R3& plane_point_)
    : id(id_), normal(normal_), plane_point(plane_point_)
{
    rotation.set_from_direction(normal);
    plane_offset = zq_matrix_3::apply(rotation, plane_point).z;
    facet_mesher.facet = this;
}

zqPoint_R2 zqFacet::to_local(const zqPoint_R3& p) const
{
    const zqPoint_R3 r = zq_matrix_3::apply(rotation, p);
    return {r.x, r.y};
}

zqPoint_R3 zqFacet::to_global(const zqPoint_R2& q) const
{
    return q.x * rotation.row(0) + q.y * rotation.row(1) + plane_offset * rotation.row(2);
}
