#include "mesh/quad_mesher_input_checks.h"

#include <cmath>
#include <exception>
#include <new>

#include "mesh/quad_mesher_facet_checks.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher.h"

namespace {

void add_point_record(qms_check_input_data& result, int32_t code, int32_t point)
{
    zq_qms_check_point record;
    record.code = code;
    record.point = point;
    result.point_checks.append(record);
}

void add_edge_record(qms_check_input_data& result, int32_t code, int32_t edge, int32_t second_edge)
{
    zq_qms_check_edge record;
    record.code = code;
    record.edge = edge;
    record.second_edge = second_edge;
    result.edge_checks.append(record);
}

void add_entry_detail(zq_qms_check_polygon& record, int32_t code, int32_t position)
{
    zq_qms_check_edge_on_polygon detail;
    detail.code = code;
    detail.edge = position;
    record.details.append(detail);
}

// Record code of a polygon that is faulty as a whole; 0 when its header is sound.
int32_t polygon_header_code(const quadmesher_polygon& polygon, int32_t position)
{
    // A missing entry table counts as no entries rather than being read.
    if (polygon.entry_count <= 0 || !polygon.entries)
        return -33;
    if (polygon.index != position)
        return -31;
    zqPoint_R3 normal{polygon.normal.x, polygon.normal.y, polygon.normal.z};
    if (length(normal) < 1e-8)
        return -32;
    return 0;
}

void check_entries(const quadmesher_input* input, const quadmesher_polygon& polygon, zq_qms_check_polygon& record,
                   std::vector<char>& edge_used, int32_t& used_count)
{
    for (int32_t i = 0; i < polygon.entry_count; ++i) {
        const quadmesher_polygon_entry& entry = polygon.entries[i];
        if (entry.position != i)
            add_entry_detail(record, -34, entry.position);
        if (entry.edge < 0 || entry.edge >= input->edge_count) {
            add_entry_detail(record, -35, entry.position);
            continue;
        }
        if (!edge_used[static_cast<size_t>(entry.edge)]) {
            edge_used[static_cast<size_t>(entry.edge)] = 1;
            ++used_count;
        }
        const quadmesher_edge& edge = input->edges[entry.edge];
        if (entry.kind == 0 && edge.first_point != edge.second_point)
            add_entry_detail(record, -36, entry.position);
    }
}

// The facet steps after loading, each only while nothing has been found.
void check_facet(qmsFacet& facet, const quadmesher_param* parameters, zq_qms_arr_check_edge_on_polygon& details,
                 qms_check_progress& progress)
{
    points_off_plane(facet, parameters->tolerance_zero, details, progress);
    if (details.count() == 0)
        check_spacing(facet, parameters->tolerance_distance, details, progress);
    if (details.count() == 0)
        unbalanced_points(facet, details);
    if (details.count() == 0)
        crossing_edges(facet, details, progress);
    if (details.count() > 0)
        return;
    int32_t failed_edge = -1;
    if (build_loops(facet, failed_edge, progress) != 0) {
        zq_qms_check_edge_on_polygon detail;
        detail.code = -43;
        detail.edge = failed_edge >= 0 ? input_edge_of(facet, failed_edge) : -1;
        details.append(detail);
        return;
    }
    if (facet.outer_loop < 0) {
        zq_qms_check_edge_on_polygon detail;
        detail.code = -51;
        details.append(detail);
        return;
    }
    edge_sides_wrong(facet, details);
    if (details.count() == 0)
        loop_orientation_wrong(facet, details);
    if (details.count() == 0)
        points_outside_region(facet, details);
    if (details.count() == 0)
        inner_edges_outside(facet, details);
}

void check_polygons(const quadmesher_input* input, const quadmesher_param* parameters, qms_check_input_data& result,
                    qms_check_progress& progress)
{
    progress.begin_stage(20);
    progress.set_steps(15LL * input->polygon_count + 2);
    std::vector<char> edge_used;
    try {
        edge_used.assign(static_cast<size_t>(input->edge_count), 0);
    } catch (const std::bad_alloc&) {
        result.status = check_out_of_memory;
        return;
    }
    int32_t used_count = 0;
    qmsInput_Object model(input, parameters);
    for (int32_t p = 0; p < input->polygon_count; ++p) {
        zq_qms_check_polygon record;
        if (check_polygon(model, p, record, edge_used, used_count, progress) != 0) {
            result.status = check_bad_polygon;
            result.polygon_checks.append(record);
        }
    }
    progress.end_stage();
    for (int32_t e = 0; e < input->edge_count; ++e)
        if (!edge_used[static_cast<size_t>(e)]) {
            add_edge_record(result, -24, e, -1);
            if (result.status == check_accepted)
                result.status = check_bad_edges;
        }
    if (result.status != check_accepted)
        return;
    progress.begin_stage(25);
    int64_t n = model.facets.count();
    progress.set_steps(n * (n - 1) / 2);
    if (!model.check_placement(result.placement_checks, progress))
        result.status = check_bad_placement;
    progress.end_stage();
}

void run_checks(const quadmesher_input* input, const quadmesher_param* parameters, qms_check_input_data& result)
{
    double tz = parameters->tolerance_zero, td = parameters->tolerance_distance;
    if (!(tz / td < 0.01)) {
        result.status = check_bad_tolerance_ratio;
        return;
    }
    if (td >= parameters->meshsize) {
        result.status = check_bad_distance_tolerance;
        return;
    }
    qms_check_progress progress;
    progress.begin_stage(5);
    check_points(input, result);
    progress.end_stage();
    if (result.status != check_accepted)
        return;
    progress.begin_stage(50);
    check_edges(input, result, progress);
    progress.end_stage();
    if (result.status != check_accepted)
        return;
    if (input->polygon_count <= 0 || !input->polygons) {
        result.status = check_no_polygons;
        return;
    }
    check_polygons(input, parameters, result, progress);
}

}  // namespace

void check_points(const quadmesher_input* input, qms_check_input_data& result)
{
    if (input->point_count <= 0 || !input->points) {
        result.status = check_bad_points;
        add_point_record(result, -11, -1);
        return;
    }
    for (int32_t i = 0; i < input->point_count; ++i)
        if (input->points[i].index != i) {
            result.status = check_bad_points;
            add_point_record(result, -12, i);
        }
}

void check_edges(const quadmesher_input* input, qms_check_input_data& result, qms_check_progress& progress)
{
    int64_t edges = input->edge_count;
    progress.set_steps(edges + edges * (edges - 1) / 2 + input->point_count + 7);
    if (edges <= 0 || !input->edges) {
        result.status = check_bad_edges;
        add_edge_record(result, -21, -1, -1);
        return;
    }
    std::vector<char> point_used;
    try {
        point_used.assign(static_cast<size_t>(input->point_count), 0);
    } catch (const std::bad_alloc&) {
        throw mesher_alloc_failure("Out of memory in check input data");
    }
    for (int32_t i = 0; i < input->edge_count; ++i) {
        const quadmesher_edge& edge = input->edges[i];
        if (edge.index != i)
            add_edge_record(result, -22, i, -1);
        bool in_range = edge.first_point >= 0 && edge.first_point < input->point_count && edge.second_point >= 0 &&
                        edge.second_point < input->point_count;
        if (!in_range) {
            add_edge_record(result, -23, i, -1);
        } else {
            point_used[static_cast<size_t>(edge.first_point)] = 1;
            point_used[static_cast<size_t>(edge.second_point)] = 1;
        }
        progress.step(1);
    }
    for (int32_t i = 0; i < input->edge_count; ++i) {
        const quadmesher_edge& a = input->edges[i];
        for (int32_t j = i + 1; j < input->edge_count; ++j) {
            const quadmesher_edge& b = input->edges[j];
            if ((a.first_point == b.first_point && a.second_point == b.second_point) ||
                (a.first_point == b.second_point && a.second_point == b.first_point))
                add_edge_record(result, -25, i, j);
        }
        progress.step(input->edge_count - i - 1);
    }
    if (result.edge_checks.count() > 0)
        result.status = check_bad_edges;
    int32_t used = 0;
    for (char flag : point_used)
        used += flag;
    if (used < input->point_count) {
        if (result.status == check_accepted)
            result.status = check_bad_points;
        for (int32_t p = 0; p < input->point_count; ++p)
            if (!point_used[static_cast<size_t>(p)])
                add_point_record(result, -14, p);
    }
    progress.step(input->point_count + 7);
}

int32_t check_polygon(qmsInput_Object& model, int32_t polygon, zq_qms_check_polygon& record,
                      std::vector<char>& edge_used, int32_t& used_count, qms_check_progress& progress)
{
    const quadmesher_input* input = model.input;
    const quadmesher_polygon& source = input->polygons[polygon];
    record.polygon = polygon;
    record.code = polygon_header_code(source, polygon);
    if (record.code != 0)
        return check_bad_polygon;
    check_entries(input, source, record, edge_used, used_count);
    progress.step(1);
    if (record.details.count() > 0)
        return check_bad_polygon;
    qmsFacet* facet = model.add_facet(polygon);
    check_facet(*facet, model.parameters, record.details, progress);
    progress.step(14);
    return record.details.count() > 0 ? check_bad_polygon : 0;
}

int32_t check_input_data(const quadmesher_input* input, const quadmesher_param* parameters,
                         qms_check_input_data& result)
{
    try {
        run_checks(input, parameters, result);
    } catch (int32_t status) {
        result.status = status == check_cancelled ? check_cancelled : check_out_of_memory;
    } catch (const std::bad_alloc&) {
        result.status = check_out_of_memory;
    } catch (const std::exception&) {
        result.status = check_unexpected_error;
    } catch (...) {
        result.status = check_out_of_memory;
    }
    return result.status;
}
