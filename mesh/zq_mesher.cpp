#include "mesh/zq_mesher.h"

#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

const char* mesher_action_name(int32_t action)
{
    static const char* const names[] = {"Empty",          "Smooth",        "Subdivision",
                                        "Clean up",       "Statistic",     "Valuation",
                                        "Subdivision IF", "Choice action", "Exit"};
    return action >= 0 && action <= action_exit ? names[action] : "";
}

void zqMesher::reset()
{
    facets.clear();
    vertices.clear();
    segments.clear();
    vertex_pool.reset();
    facet_vertex_pool.reset();
    segment_pool.reset();
    edge_pool.reset();
    cell_pool.reset();
}

zqFacet* zqMesher::add_facet(int32_t polygon, const zqPoint_R3& normal, const zqPoint_R3& origin)
{
    auto facet = std::make_unique<zqFacet>();
    facet->polygon = polygon;
    facet->normal = normalised(normal);
    facet->origin = origin;
    facet->frame.set_from_direction(facet->normal);
    facets.push_back(std::move(facet));
    return facets.back().get();
}

int32_t zqMesher::run_actions(const zq_dynamic_array<int32_t>& actions)
{
    // The smoothing and subdivision actions keep the mesh as it is until the refinement is built;
    // every action is still logged and polls for cancellation.
    for (int32_t action : actions.elements) {
        mesher_check_cancel();
        mesher_log("Action: %s.\n", mesher_action_name(action));
        if (action == action_exit)
            break;
    }
    return 0;
}
