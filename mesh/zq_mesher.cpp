#include "mesh/zq_mesher.h"

#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher_status.h"

void zqMesher::reset()
{
    // Facet edges leave their segments as they go, so the facets go first.
    facets.clear();
    for (zqMesherSegment* segment : segments)
        mesher_memory->delete_mesher_segment(segment);
    segments.clear();
    for (zqMesherVertex* vertex : vertices)
        mesher_memory->delete_mesher_vertex(vertex);
    vertices.clear();
}

zqFacet* zqMesher::add_facet(int32_t polygon, const zqPoint_R3& normal, const zqPoint_R3& origin)
{
    auto facet = std::make_unique<zqFacet>(polygon, normal, origin);
    facet->mesher = this;
    facets.push_back(std::move(facet));
    return facets.back().get();
}

int32_t zqMesher::run_actions(const zq_dynamic_array<int32_t>& actions)
{
    // The smoothing and subdivision actions keep the mesh as it is until the refinement is built;
    // every action is still logged and polls for cancellation.
    for (int32_t action : actions.elements) {
        // Every action opens the next stage of the run's progress list.
        if (mesher_progress()->begin_stage(100))
            throw_mesher_status(mesher_cancelled_status);
        mesher_log("Action: %s.\n", action_name(action).c_str());
        if (action == action_exit)
            break;
    }
    return 0;
}

void zqMesherVertex::set_point_source(const zqVertex* source)
{
    source->global_point(position);
    for (zqMesherSegment* segment : segments)
        segment->length_dirty = true;
    if (facet_vertex && facet_vertex != source)
        facet_vertex->local_valid = 0;
    if (source)
        source->invalidate_cells();
}

zqVertex* zqMesherVertex::facet_vertex_on(const zqFacet* facet) const
{
    return facet_vertex && facet_vertex->facet == facet ? facet_vertex : nullptr;
}

zqMesherSegment* zqMesherVertex::segment_to(const zqMesherVertex* other) const
{
    for (zqMesherSegment* segment : segments)
        if ((segment->ends[0] == this && segment->ends[1] == other) ||
            (segment->ends[1] == this && segment->ends[0] == other))
            return segment;
    return nullptr;
}

double zqMesherSegment::length() const
{
    if (!length_dirty)
        return cached_length;
    if (!ends[0] || !ends[1])
        return 0.0;
    return zqPoint_R3::length(ends[1]->position - ends[0]->position);
}

void zqMesherSegment::add_facet_edge(zqEdge* edge)
{
    for (zqEdge* e : facet_edges)
        if (e == edge)
            return;
    facet_edges.push_back(edge);
}

void zqMesherSegment::remove_facet_edge(zqEdge* edge)
{
    for (size_t i = 0; i < facet_edges.size(); ++i)
        if (facet_edges[i] == edge) {
            facet_edges.erase(facet_edges.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}
