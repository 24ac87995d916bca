#include "test_qmf3_fixtures.h"

#include <cmath>

#include "mesh/qmf3_driver.h"
#include "mesh/qmf3_input.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"

qmf3_staged_run::qmf3_staged_run(double meshsize, double gradient)
{
    init_quadmesher_param(param, meshsize);
    param.gradient = gradient;
    mesher_log_level = 0;
    mesher_log_stream = nullptr;
    qmf3_mesher_init(mesher);
}

qmf3_staged_run::qmf3_staged_run(qmf3_test_input& in, double meshsize, double gradient, qmf3_stage last)
    : qmf3_staged_run(meshsize, gradient)
{
    run_until(in.record(), last);
}

qmf3_staged_run::~qmf3_staged_run()
{
    qmf3_meshsize_free(mesher);
    qmf3_mesher_deinit(mesher);
}

int32_t qmf3_staged_run::run_until(const quadmesher_input* input, qmf3_stage last)
{
    try {
        qmf3_parse_input(mesher, &param, input, &output);
        if (last >= qmf3_stage::rings) {
            qmf3_make_single_connected_subregions(mesher, input);
            qmf3_make_common_edges_list(mesher, input);
        }
        if (last >= qmf3_stage::merged)
            qmf3_merge_subregions(mesher);
        if (last >= qmf3_stage::angles) {
            qmf3_assign_edge_sizes(mesher, input);
            qmf3_compute_angles(mesher);
        }
        if (last >= qmf3_stage::meshsize)
            qmf3_meshsize(mesher);
        if (last >= qmf3_stage::split)
            qmf3_mesher_splitter(mesher);
    } catch (int code) {
        status = code;
    }
    return status;
}

std::vector<qmf3_subregion*> qmf3_staged_run::owned(qmf3_pool_index pool, int polygon)
{
    std::vector<qmf3_subregion*> list;
    qmf3_pool& walked = mesher.pools[pool];
    qmf3_pool_walk_start(walked);
    while (qmf3_subregion* s = qmf3_pool_walk_owned(walked, &mesher.polygons[polygon]))
        list.push_back(s);
    return list;
}

qmf3_mesh_run::qmf3_mesh_run(double meshsize)
{
    init_quadmesher_param(param, meshsize);
    init_quadmesher_output(output);
    init_quadmesher_error(error);
}

qmf3_mesh_run::~qmf3_mesh_run() { free_quadmesher_output(output); }

int32_t qmf3_mesh_run::run()
{
    int32_t status = qmf3_quadmesher(&param, geometry.record(), &output, &error);
    // The run leaves its log settings behind; a test's log file closes before the next test.
    mesher_log_stream = nullptr;
    mesher_log_level = 0;
    return status;
}

std::vector<qmf3_vertex*> ring_of(const qmf3_subregion* s)
{
    std::vector<qmf3_vertex*> list;
    qmf3_vertex* v = s->first;
    for (int i = 0; i < s->numberofvertices; ++i, v = v->next)
        list.push_back(v);
    return list;
}

qmf3_vertex* vertex_at(const qmf3_subregion* s, double x, double y)
{
    for (qmf3_vertex* v : ring_of(s))
        if (std::fabs(v->point->point->x - x) < 1e-9 && std::fabs(v->point->point->y - y) < 1e-9)
            return v;
    return nullptr;
}
