// Proves the output record against the input and reports the first fault in the error record.
#include <cmath>
#include <initializer_list>

#include "mesh/qmf3_output.h"
#include "mesh/quad_mesher_log.h"

namespace {

struct vec3 {
    double x, y, z;
};

vec3 sub(const quadmesher_point& a, const quadmesher_point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(vec3 a) { return std::sqrt(dot(a, a)); }
vec3 cross(vec3 a, vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

int32_t fail(quadmesher_error* error, int32_t code)
{
    error->err_code = code;
    return code;
}

int32_t check_points(const quadmesher_input* input, const quadmesher_output* output, quadmesher_error* error)
{
    if (!output->points)
        return fail(error, 11);
    for (int32_t i = 0; i < input->point_count; ++i) {
        const quadmesher_point& in = input->points[i];
        if (i >= output->point_count) {
            error->out_err_point_1 = i;
            return fail(error, 12);
        }
        const quadmesher_point& out = output->points[i];
        if (out.index != in.index || out.kind != in.index || out.x != in.x || out.y != in.y || out.z != in.z) {
            error->out_err_point_1 = i;
            return fail(error, 12);
        }
    }
    for (int32_t i = 0; i < output->point_count; ++i) {
        if (output->points[i].index != i) {
            error->out_err_point_1 = i;
            error->out_err_point_2 = output->points[i].index;
            return fail(error, 13);
        }
    }
    for (int32_t i = input->point_count; i < output->point_count; ++i) {
        if (output->points[i].kind != -1) {
            error->out_err_point_1 = i;
            error->out_err_point_2 = output->points[i].kind;
            return fail(error, 14);
        }
    }
    return 0;
}

// The output edges that lie on one input edge: each end between the input edge's ends, and
// their lengths adding up to its length.
int32_t check_edge_cover(const quadmesher_input* input, const quadmesher_output* output, quadmesher_error* error,
                         int32_t line)
{
    const quadmesher_edge& source = input->edges[line];
    if (source.first_point == source.second_point || source.first_point < 0 || source.second_point < 0 ||
        source.first_point >= input->point_count || source.second_point >= input->point_count)
        return 0;
    const quadmesher_point& a = input->points[source.first_point];
    const quadmesher_point& b = input->points[source.second_point];
    double total = 0.0;
    for (int32_t i = 0; i < output->edge_count; ++i) {
        const quadmesher_output_edge& e = output->edges[i];
        if (e.line != line)
            continue;
        for (int32_t end : {e.first_point, e.second_point}) {
            if (end == source.first_point || end == source.second_point)
                continue;
            const quadmesher_point& p = output->points[end];
            vec3 to_a = sub(a, p), to_b = sub(b, p);
            double la = length(to_a), lb = length(to_b);
            if (!(la > 0.0 && lb > 0.0 && dot(to_a, to_b) / (la * lb) <= -0.999999)) {
                error->out_err_edge_1 = i;
                error->out_err_edge_2 = end;
                error->out_err_edge_3 = line;
                return fail(error, 24);
            }
        }
        total += length(sub(output->points[e.second_point], output->points[e.first_point]));
    }
    double whole = length(sub(b, a));
    if (std::fabs(total - whole) > 1e-6 * whole) {
        error->out_err_edge_1 = -1;
        error->out_err_edge_2 = -1;
        error->out_err_edge_3 = line;
        return fail(error, 24);
    }
    return 0;
}

int32_t check_edges(const quadmesher_input* input, const quadmesher_output* output, quadmesher_error* error)
{
    if (!output->edges)
        return fail(error, 21);
    for (int32_t i = 0; i < output->edge_count; ++i) {
        if (output->edges[i].index != i) {
            error->out_err_edge_1 = i;
            error->out_err_edge_2 = output->edges[i].index;
            return fail(error, 22);
        }
    }
    for (int32_t i = 0; i < output->edge_count; ++i) {
        const quadmesher_output_edge& e = output->edges[i];
        if (e.first_point < 0 || e.first_point >= output->point_count || e.second_point < 0 ||
            e.second_point >= output->point_count) {
            error->out_err_edge_1 = i;
            return fail(error, 23);
        }
    }
    for (int32_t i = 0; i < output->edge_count; ++i) {
        int32_t line = output->edges[i].line;
        if (line < -1 || line >= input->edge_count) {
            error->out_err_edge_1 = i;
            error->out_err_edge_2 = line;
            error->out_err_edge_3 = -1;
            return fail(error, 24);
        }
    }
    for (int32_t line = 0; line < input->edge_count; ++line)
        if (int32_t code = check_edge_cover(input, output, error, line))
            return code;
    return 0;
}

// Start and end point of a cell side taken in its stated direction.
void side_ends(const quadmesher_output* output, const quadmesher_element_side& side, int32_t& from, int32_t& to)
{
    const quadmesher_output_edge& e = output->edges[side.edge];
    from = side.direction == 1 ? e.first_point : e.second_point;
    to = side.direction == 1 ? e.second_point : e.first_point;
}

int32_t check_cell(const quadmesher_input* input, const quadmesher_output* output, quadmesher_error* error,
                   int32_t polygon, int32_t index)
{
    const quadmesher_output_polygon& entry = output->polygons[polygon];
    const quadmesher_element& cell = entry.elements[index];
    error->out_err_polygon = polygon;
    error->out_err_element_1 = index;
    if (cell.number != index) {
        error->out_err_element_2 = cell.number;
        return fail(error, 42);
    }
    for (const quadmesher_element_side& side : cell.sides)
        if (side.edge < 0 || side.edge >= output->edge_count)
            return fail(error, 43);
    int32_t from[4], to[4];
    for (int32_t i = 0; i < 4; ++i)
        side_ends(output, cell.sides[i], from[i], to[i]);
    for (int32_t i = 0; i < 4; ++i)
        if (to[i] != from[(i + 1) % 4])
            return fail(error, 44);
    const quadmesher_point& n = input->polygons[entry.polygon].normal;
    vec3 normal{n.x, n.y, n.z};
    vec3 sum{0.0, 0.0, 0.0};
    for (int32_t i = 0; i < 4; ++i) {
        vec3 u = sub(output->points[to[i]], output->points[from[i]]);
        int32_t j = (i + 1) % 4;
        vec3 w = sub(output->points[to[j]], output->points[from[j]]);
        vec3 c = cross(u, w);
        sum = {sum.x + c.x, sum.y + c.y, sum.z + c.z};
    }
    if (!(dot(sum, normal) > 0.0))
        return fail(error, 45);
    error->out_err_polygon = error->out_err_element_1 = error->out_err_element_2 = -1;
    return 0;
}

int32_t check_polygons(const quadmesher_input* input, const quadmesher_output* output, quadmesher_error* error)
{
    if (!output->polygons)
        return fail(error, 31);
    if (output->polygon_count != input->polygon_count)
        return fail(error, 32);
    for (int32_t i = 0; i < output->polygon_count; ++i) {
        int32_t id = output->polygons[i].polygon;
        if (id < 0 || id >= output->polygon_count) {
            error->out_err_polygon = i;
            return fail(error, 33);
        }
    }
    for (int32_t i = 0; i < output->polygon_count; ++i) {
        const quadmesher_output_polygon& entry = output->polygons[i];
        if (!entry.elements) {
            error->out_err_polygon = i;
            return fail(error, 41);
        }
        for (int32_t j = 0; j < entry.element_count; ++j)
            if (int32_t code = check_cell(input, output, error, i, j))
                return code;
    }
    return 0;
}

}  // namespace

int32_t qmf3_check_output(const quadmesher_param*, const quadmesher_input* input, const quadmesher_output* output,
                          quadmesher_error* error)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_check_output()' routine.");
    error->err_code = 0;
    error->out_err_point_1 = error->out_err_point_2 = -1;
    error->out_err_edge_1 = error->out_err_edge_2 = error->out_err_edge_3 = -1;
    error->out_err_polygon = error->out_err_element_1 = error->out_err_element_2 = -1;
    if (int32_t code = check_points(input, output, error))
        return code;
    if (int32_t code = check_edges(input, output, error))
        return code;
    return check_polygons(input, output, error);
}
