#include "mesh/qmf3_driver.h"

#include <ctime>

#include "mesh/qmf3_input.h"
#include "mesh/qmf3_model.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher_status.h"

namespace {

// The core's share of the run: one stage of units on the progress interface, when there is one.
constexpr int32_t core_stage_units = 5;

bool progress_begin(int32_t units) { return mesher_progress()->begin_stage(units) != 0; }

bool progress_step() { return mesher_progress()->step(1) != 0; }

bool progress_complete() { return mesher_progress()->complete_stage() != 0; }

[[noreturn]] void terminated()
{
    mesher_log("\n Solution was terminated.");
    throw_mesher_status(qmf3_status_cancelled);
}

void check_cancel(bool cancelled)
{
    if (cancelled)
        terminated();
}

double seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Adds the time since start to a timing slot.
struct stage_timer {
    double& slot;
    double start = seconds();
    explicit stage_timer(double& s) : slot(s) {}
    ~stage_timer() { slot += seconds() - start; }
};

void log_run_input(const quadmesher_param* param, const quadmesher_input* input)
{
    if (mesher_log_level < 1)
        return;
    mesher_log("\n\n START QUADMESHER \n\n Input parameters:\n method = %d, gradient = %.2f, meshsize = %.2f \n "
               "double_meshsize = %d, acceleration = %d, print info = %d",
               param->method, param->gradient, param->meshsize, param->double_meshsize, param->acceleration,
               param->print_level);
    mesher_log("\n\n Geom input data:\n number of points = %d \n number of edges = %d\n number of polygons = %d \n "
               "number of edges on each polygon:",
               input->point_count, input->edge_count, input->polygon_count);
    for (int32_t i = 0; input->polygons && i < input->polygon_count; ++i)
        mesher_log("\n   id = %d \tnedges = %d", input->polygons[i].index, input->polygons[i].entry_count);
}

void log_run_output(const qmf3_mesher& mesher, const quadmesher_output* output)
{
    if (mesher_log_level < 1)
        return;
    mesher_log("\n\nOUTPUT MESH:\n number of points = %d\n number of edges = %d\n number of polygons = %d",
               output->point_count, output->edge_count, output->polygon_count);
    int32_t total = 0;
    for (int32_t i = 0; output->polygons && i < output->polygon_count; ++i)
        total += output->polygons[i].element_count;
    mesher_log("\n total number of elements = %d", total);
    mesher_log("\n number of elements on each polygon:");
    for (int32_t i = 0; output->polygons && i < output->polygon_count; ++i)
        mesher_log("\n   id = %d \tnelements = %d", output->polygons[i].polygon, output->polygons[i].element_count);
    const double* t = mesher.timings;
    mesher_log("\n\n ***TIMINGS***\n\n parse input:         \t%8.3f\n make single connect: \t%8.3f\n set edge sizes: "
               "     \t%8.3f\n compute angles:      \t%8.3f\n meshsize:            \t%8.3f\n splitter:            "
               "\t%8.3f\n     find splitter:   \t%8.3f\n     templates:       \t%8.3f\n decomposition:       \t%8.3f\n "
               "prepare output:      \t%8.3f\n check output:        \t%8.3f\n total:               \t%8.3f\n",
               t[qmf3_time_parse_input], t[qmf3_time_make_single_connect], t[qmf3_time_set_edge_sizes],
               t[qmf3_time_compute_angles], t[qmf3_time_meshsize], t[qmf3_time_splitter], t[qmf3_time_find_splitter],
               t[qmf3_time_templates], t[qmf3_time_decomposition], t[qmf3_time_prepare_output],
               t[qmf3_time_check_output], t[qmf3_time_total]);
}

void log_output_fault(const quadmesher_error* error)
{
    mesher_log("\n\n SPLITTER OUTPUT ERROR:\n err_code = %d\n out_err_point_1 = %d\n out_err_point_2 = %d\n "
               "out_err_edge_1 = %d\n out_err_edge_2 = %d\n out_err_edge_3 = %d\n out_err_polygon = %d\n "
               "out_err_element_1 = %d\n out_err_element_2 = %d",
               error->err_code, error->out_err_point_1, error->out_err_point_2, error->out_err_edge_1,
               error->out_err_edge_2, error->out_err_edge_3, error->out_err_polygon, error->out_err_element_1,
               error->out_err_element_2);
}

void make_rings(qmf3_mesher& mesher, const quadmesher_input* input)
{
    stage_timer timer(mesher.timings[qmf3_time_make_single_connect]);
    qmf3_make_single_connected_subregions(mesher, input);
    if (progress_step()) {
        mesher_log("\n Soultion was terminated.");
        throw_mesher_status(qmf3_status_cancelled);
    }
    qmf3_make_common_edges_list(mesher, input);
    check_cancel(progress_step());
    qmf3_merge_subregions(mesher);
}

void size_boundaries(qmf3_mesher& mesher, const quadmesher_input* input)
{
    {
        stage_timer timer(mesher.timings[qmf3_time_set_edge_sizes]);
        qmf3_assign_edge_sizes(mesher, input);
    }
    {
        stage_timer timer(mesher.timings[qmf3_time_compute_angles]);
        qmf3_compute_angles(mesher);
    }
    check_cancel(progress_step());
    {
        stage_timer timer(mesher.timings[qmf3_time_meshsize]);
        qmf3_meshsize(mesher);
    }
    check_cancel(progress_step());
}

void split_and_output(qmf3_mesher& mesher, const quadmesher_param* param, const quadmesher_input* input,
                      quadmesher_output* output, quadmesher_error* error)
{
    {
        stage_timer timer(mesher.timings[qmf3_time_splitter]);
        qmf3_mesher_splitter(mesher);
    }
    check_cancel(progress_step());
    if (qmf3_double_meshsize) {
        stage_timer timer(mesher.timings[qmf3_time_decomposition]);
        qmf3_decomposition_dm(mesher);
    }
    check_cancel(progress_step());
    {
        stage_timer timer(mesher.timings[qmf3_time_prepare_output]);
        qmf3_prepare_output_data(mesher, output);
    }
    check_cancel(progress_step());
    int32_t result;
    {
        stage_timer timer(mesher.timings[qmf3_time_check_output]);
        result = qmf3_check_output(param, input, output, error);
    }
    if (result > 0) {
        log_output_fault(error);
        throw_mesher_status(error->err_code);
    }
}

void run_stages(qmf3_mesher& mesher, const quadmesher_param* param, const quadmesher_input* input,
                quadmesher_output* output, quadmesher_error* error, double start)
{
    qmf3_mesher_init(mesher);
    check_cancel(progress_begin(core_stage_units));
    {
        stage_timer timer(mesher.timings[qmf3_time_parse_input]);
        qmf3_parse_input(mesher, param, input, output);
    }
    check_cancel(progress_step());
    make_rings(mesher, input);
    check_cancel(progress_step());
    size_boundaries(mesher, input);
    split_and_output(mesher, param, input, output, error);
    check_cancel(progress_complete());
    mesher.timings[qmf3_time_total] = seconds() - start;
    log_run_output(mesher, output);
}

}  // namespace

int32_t qmf3_quadmesher(const quadmesher_param* param, const quadmesher_input* input, quadmesher_output* output,
                        quadmesher_error* error)
{
    if (!param || !input || !output || !error)
        return qmf3_status_null_argument;
    qmf3_method = param->method;
    mesher_log_level = param->print_level;
    mesher_log_stream = param->log_stream;
    qmf3_double_meshsize = param->double_meshsize;
    qmf3_acceleration = param->acceleration;
    error->err_code = 0;
    double start = seconds();
    log_run_input(param, input);

    qmf3_mesher mesher{};
    int32_t result = 0;
    try {
        run_stages(mesher, param, input, output, error, start);
    } catch (int status) {
        result = status;
        error->err_code = status;
    } catch (...) {
        result = qmf3_status_inconsistent;
    }
    qmf3_mesher_deinit(mesher);
    return result;
}
