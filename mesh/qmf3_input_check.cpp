#include "mesh/qmf3_input_check.h"

#include <ctime>
#include <exception>

#include "mesh/quad_mesher_input_checks.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"

namespace {

constexpr int32_t stage_units = 100;

int32_t first_or_unset(const zq_dynamic_array<int>& list) { return list.count() > 0 ? list.at(0) : -1; }

void copy_polygon_record(const zq_qms_check_polygon& record, quadmesher_error& error)
{
    auto word = [&](int32_t w) -> int32_t& { return quadmesher_error_word(error, w); };
    word(0) = record.code;
    word(5) = record.polygon;
    if (record.details.count() == 0)
        return;
    const zq_qms_check_edge_on_polygon& d = record.details.at(0);
    word(0) = d.code;
    word(7) = d.edge;
    word(8) = d.second_edge;
    word(9) = d.point;
    word(10) = d.second_point;
}

void copy_placement_record(const zq_qms_check_place_polygons& record, quadmesher_error& error)
{
    auto word = [&](int32_t w) -> int32_t& { return quadmesher_error_word(error, w); };
    word(0) = record.code;
    word(5) = record.polygon_a;
    word(6) = record.polygon_b;
    word(7) = first_or_unset(record.edges_a);
    word(8) = first_or_unset(record.edges_b);
    word(9) = first_or_unset(record.points_a);
    word(10) = first_or_unset(record.points_b);
    if (record.positions.count() > 0) {
        error.x = record.positions.at(0).x;
        error.y = record.positions.at(0).y;
        error.z = record.positions.at(0).z;
    }
}


// Runs the checks and fills the error record; 1 when the checks were cancelled.
int32_t run_and_report(const quadmesher_input* input, const quadmesher_param* parameters, quadmesher_error* error)
{
    std::clock_t start = std::clock();
    qms_check_input_data checks;
    check_input_data(input, parameters, checks);
    if (checks.status == check_cancelled)
        return check_cancelled;
    if (error)
        mesher_check_fill_error(checks, *error);
    if (mesher_log_level >= 1)
        mesher_log("\n\nCheck iput data.\tTime = %8.4f\n", static_cast<double>(std::clock() - start) / 1000.0);
    return 0;
}

}  // namespace

void mesher_check_fill_error(const qms_check_input_data& checks, quadmesher_error& error)
{
    // Only the input check's own fields: the output check's group is not ours to reset.
    for (int32_t w = 1; w <= quadmesher_error_words; ++w)
        quadmesher_error_word(error, w) = -1;
    error.x = error.y = error.z = quadmesher_unset_position;
    error.err_code = checks.status;
    if (checks.status == check_bad_points && checks.point_checks.count() > 0) {
        const zq_qms_check_point& r = checks.point_checks.at(0);
        error.err_code = r.code;
        quadmesher_error_word(error, 1) = r.point;
        quadmesher_error_word(error, 2) = r.second_point;
    } else if (checks.status == check_bad_edges && checks.edge_checks.count() > 0) {
        const zq_qms_check_edge& r = checks.edge_checks.at(0);
        error.err_code = r.code;
        quadmesher_error_word(error, 3) = r.edge;
        quadmesher_error_word(error, 4) = r.second_edge;
    } else if (checks.status == check_bad_polygon && checks.polygon_checks.count() > 0) {
        copy_polygon_record(checks.polygon_checks.at(0), error);
    } else if (checks.status == check_bad_placement && checks.placement_checks.count() > 0) {
        copy_placement_record(checks.placement_checks.at(0), error);
    }
}

int32_t mesher_check_input(const quadmesher_input* input, const quadmesher_param* parameters,
                           quadmesher_error* error)
{
    mesher_log_stream = parameters ? parameters->log_stream : nullptr;
    mesher_log_level = parameters ? parameters->print_level : 0;
    if (mesher_progress()->begin_stage(stage_units) != 0)
        return check_cancelled;
    try {
        int32_t result = run_and_report(input, parameters, error);
        if (result != 0)
            return result;
    } catch (int status) {
        return status;
    } catch (...) {
        return check_unexpected_error;
    }
    if (mesher_progress()->complete_stage() != 0)
        return check_cancelled;
    return 0;
}
