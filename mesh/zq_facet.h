// A plane facet of the refinement mesh: its plane, the rotation that maps spatial points to plane
// coordinates, and the facet mesher that owns the facet's vertex, edge and cell lists.
#pragma once

#include <cstdint>

#include "mesh/zq_containers_lists.h"
#include "mesh/zq_facet_quality.h"
#include "mesh/zq_geometry.h"

struct zqFacet;
class zqMesher;
class t_cleanup_param;

class zqFacetMesher {
public:
    zqFacetMesher();
    // Every element goes back to the memory manager without detaching; pools left wholly free
    // give their memory back.
    virtual ~zqFacetMesher();
    zqFacetMesher(const zqFacetMesher&) = delete;
    zqFacetMesher& operator=(const zqFacetMesher&) = delete;

    // Work units of the clean-up: vertices times passes.
    int32_t cleanup_units(const t_cleanup_param& parameters) const;

    zqListVertex* vertices = nullptr;
    zqListEdge* edges = nullptr;
    zqListPolyLine* cells = nullptr;
    zqFacet* facet = nullptr;
    t_facet_quality statistics;
};

struct zqFacet {
    zqFacet(int32_t id, const zqPoint_R3& normal, const zqPoint_R3& plane_point);
    virtual ~zqFacet() = default;
    zqFacet(const zqFacet&) = delete;
    zqFacet& operator=(const zqFacet&) = delete;

    // (row1 . p, row2 . p); a point off the plane lands on its orthogonal projection.
    zqPoint_R2 to_local(const zqPoint_R3& p) const;
    // The point of the plane whose plane coordinates are q.
    zqPoint_R3 to_global(const zqPoint_R2& q) const;
    zqMesher* get_mesher() const { return mesher; }

    int32_t id;
    zqPoint_R3 normal;
    zqPoint_R3 plane_point;
    zq_matrix_3 rotation;
    double plane_offset = 0.0;
    zqMesher* mesher = nullptr;
    zqFacetMesher facet_mesher;
};
