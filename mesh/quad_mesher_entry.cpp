#include "mesh/quad_mesher_entry.h"

#include <chrono>
#include <cstdio>

#include "mesh/qmf3_driver.h"
#include "mesh/quad_mesher_input_checks.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/quad_mesher_refine.h"
#include "mesh/zq_polyline.h"

namespace {

double seconds_now()
{
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

// Ends the run's stage list whichever way the run ends: the caller's controls may be gone once it
// returns, so the interface must not keep pointing at them.
struct run_stage_list {
    run_stage_list(const quadmesher_param* param, progress_channel* window, int32_t (*cancel_poll)())
    {
        mesher_progress()->mesher_progress_stages(param, 0, 100, window, cancel_poll);
    }
    ~run_stage_list() { mesher_progress()->finish(); }
};

int32_t run_stages(const quadmesher_param* param, const quadmesher_input* geometry, quadmesher_output* mesh,
                   quadmesher_error* error)
{
    int32_t r = 0;
    try {
        r = mesher_check_input(geometry, param, error);
    } catch (...) {
        return quadmesher_check_exception;
    }
    if (r)
        return r;
    if (error && error->err_code)
        return error->err_code;

    quadmesher_output first_mesh;
    init_quadmesher_output(first_mesh);
    try {
        r = qmf3_quadmesher(param, geometry, &first_mesh, error);
    } catch (...) {
        free_quadmesher_output(first_mesh);
        return quadmesher_mesh_exception;
    }
    if (r) {
        free_quadmesher_output(first_mesh);
        return r;
    }

    try {
        r = mesher_refine(geometry, &first_mesh, mesh, param);
    } catch (...) {
        free_quadmesher_output(first_mesh);
        return quadmesher_refine_exception;
    }
    free_quadmesher_output(first_mesh);
    if (r == 101)
        return quadmesher_cancelled;
    return r;
}

void log_final_mesh(std::FILE* log, const quadmesher_output& mesh, double seconds)
{
    std::fprintf(log, "\n\nFINAL MESH AFTER REFINEMENT:\n number of points = %d\n number of edges = %d"
                      "\n number of polygons = %d",
                 mesh.point_count, mesh.edge_count, mesh.polygon_count);
    int32_t total = 0;
    for (int32_t p = 0; p < mesh.polygon_count; ++p)
        total += mesh.polygons[p].element_count;
    std::fprintf(log, "\n total number of elements = %d", total);
    std::fprintf(log, "\n number of elements on each polygon:");
    for (int32_t p = 0; p < mesh.polygon_count; ++p)
        std::fprintf(log, "\n   id = %d \tnelements = %d", p, mesh.polygons[p].element_count);
    std::fprintf(log, "\n\n TOTAL TIME OF QUADMESHER = %.2f", seconds);
    std::fflush(log);
}

// The statistics' status is not used: a failure only leaves the counts at zero.
void log_final_statistics(std::FILE* log, const quadmesher_param& param, const quadmesher_input* geometry,
                          const quadmesher_output& mesh)
{
    t_quality_limits limits;
    limits.x = param.big_ratio;
    limits.y = param.small_angle;
    limits.z = param.big_angle;
    t_mesher_quality quality;
    mesher_final_statistics(geometry, &mesh, limits, quality);
    t_facet_quality sum;
    for (const t_facet_quality& q : quality.elements)
        sum.add(q);
    std::fprintf(log, "\n\n MESH Statistics:\n number of vertices = %d\n number of edges = %d\n number of cells = %d",
                 sum.vertex_count, sum.edge_count, sum.cell_count);
    std::fprintf(log, "\n\t good = %d\n\t degeneration = %d\n\t non_convex = %d\n\t small angle = %d"
                      "\n\t big angle = %d\n\t big ratio = %d",
                 sum.good, sum.degeneration, sum.non_convex, sum.small_angle, sum.big_angle, sum.big_ratio);
    std::fflush(log);
}

}  // namespace

int32_t quadmesher_run(const quadmesher_param* param, const quadmesher_input* geometry, quadmesher_output* mesh,
                       progress_channel* window, int32_t (*cancel_poll)(), quadmesher_error* error)
{
    if (error)
        error->err_code = 0;
    const double start = seconds_now();
    int32_t r = 0;
    {
        run_stage_list scope(param, window, cancel_poll);
        r = run_stages(param, geometry, mesh, error);
    }
    if (r)
        return r;
    if (param && param->print_level >= 1 && param->log_stream)
        log_final_mesh(param->log_stream, *mesh, seconds_now() - start);
    if (param && param->print_level >= 2 && param->log_stream)
        log_final_statistics(param->log_stream, *param, geometry, *mesh);
    return 0;
}
