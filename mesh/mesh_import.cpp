#include "mesh/mesh_import.h"

#include <cfloat>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/error_state.h"
#include "core/progress.h"
#include "files/fnd_point_insert.h"
#include "floor/unique_labels.h"
#include "mesh/fnd_mesh_state.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/geometry_helpers.h"
#include "model/mesh_plate_add.h"
#include "model/point_finders.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t material_type_concrete = 5;

int32_t find_fnd_point(double z, double x, double tolerance)
{
    for (int32_t i = 0; i < fnd_point_count; ++i)
        if (is_within_tol(fnd_points[i].z, z, tolerance) && is_within_tol(fnd_points[i].x, x, tolerance))
            return i + 1;
    return 0;
}

// The foundation points in square cells of twice the tolerance, so that a look-up reads only
// the cells the tolerance square touches. It answers as find_fnd_point does (the first point in
// table order), so the points found and their numbers are those of the plain search.
class point_cells {
public:
    explicit point_cells(double tolerance)
        : tolerance_(tolerance), size_(2.0 * tolerance), usable_(std::isfinite(size_) && size_ > 0.0)
    {
        for (int32_t i = 0; usable_ && i < fnd_point_count; ++i)
            add(i);
    }

    // Number (from 1) of the first point within the tolerance of (z, x), else 0.
    int32_t find(double z, double x) const
    {
        // The cells read reach past the tolerance, so that rounding of the sums in the
        // tolerance test can never put a matching point in a cell left unread.
        const double z_reach = 2.0 * tolerance_ + 4.0 * DBL_EPSILON * std::fabs(z);
        const double x_reach = 2.0 * tolerance_ + 4.0 * DBL_EPSILON * std::fabs(x);
        int64_t z_low, z_high, x_low, x_high;
        if (!usable_ || !cell_of(z - z_reach, z_low) || !cell_of(z + z_reach, z_high) ||
            !cell_of(x - x_reach, x_low) || !cell_of(x + x_reach, x_high) || z_high - z_low > 4 ||
            x_high - x_low > 4)
            return find_fnd_point(z, x, tolerance_);
        int32_t first = -1;
        auto consider = [&](int32_t i) {
            if ((first < 0 || i < first) && is_within_tol(fnd_points[i].z, z, tolerance_) &&
                is_within_tol(fnd_points[i].x, x, tolerance_))
                first = i;
        };
        for (int64_t cz = z_low; cz <= z_high; ++cz)
            for (int64_t cx = x_low; cx <= x_high; ++cx) {
                const auto cell = cells_.find(key(cz, cx));
                if (cell != cells_.end())
                    for (int32_t i : cell->second)
                        consider(i);
            }
        for (int32_t i : far_)
            consider(i);
        return first + 1;
    }

    // Row `i` of the point table joins the cells.
    void add(int32_t i)
    {
        int64_t cz, cx;
        if (cell_of(fnd_points[i].z, cz) && cell_of(fnd_points[i].x, cx))
            cells_[key(cz, cx)].push_back(i);
        else
            far_.push_back(i);  // beyond the cells' reach: always read
    }

private:
    bool cell_of(double v, int64_t& cell) const
    {
        const double c = std::floor(v / size_);
        if (!(std::fabs(c) < 1e15))
            return false;
        cell = static_cast<int64_t>(c);
        return true;
    }
    static uint64_t key(int64_t cz, int64_t cx)
    {
        return (static_cast<uint64_t>(cz) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(cx);
    }

    double tolerance_;
    double size_;
    bool usable_;
    std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
    std::vector<int32_t> far_;
};

// A new generated point at (z, x); its number from 1, or -1 when the table is full.
int32_t add_mesh_point(double z, double x)
{
    const int32_t point = add_joint(0, x, 0.0, z, program_settings.fnd_jointprefix, 0);
    if (point < 1)
        return -1;
    fnd_points[point - 1].point_kind = fnd_point_kind_generated;
    fnd_node_count = fnd_point_count;
    return point;
}

// A step's text and a bar from 0 to `high`; the range wraps at 16 bits, as the bar has always
// taken it here.
void begin_step(progress_channel* window, const char* text, int32_t high)
{
    if (!window)
        return;
    window->set_text(progress_line::step, text);
    window->begin_stage(static_cast<uint16_t>(high));
}

void step_bar(progress_channel* window)
{
    if (window)
        window->step();
}

int32_t mesh_point_of_side(const quadmesher_output& mesh, const quadmesher_element_side& side)
{
    const quadmesher_output_edge& edge = mesh.edges[side.edge];
    return side.direction == 1 ? edge.first_point : edge.second_point;
}

// A mesh from the mesher is trusted only after every reference in it has been checked, so that
// a fault there can never write plates with corners taken from outside the tables.
bool mesh_is_consistent(const quadmesher_output& mesh)
{
    if (mesh.point_count < 0 || mesh.edge_count < 0 || mesh.polygon_count < 0)
        return false;
    if ((mesh.point_count > 0 && !mesh.points) || (mesh.edge_count > 0 && !mesh.edges) ||
        (mesh.polygon_count > 0 && !mesh.polygons))
        return false;
    for (int32_t e = 0; e < mesh.edge_count; ++e) {
        const quadmesher_output_edge& edge = mesh.edges[e];
        if (edge.first_point < 0 || edge.first_point >= mesh.point_count || edge.second_point < 0 ||
            edge.second_point >= mesh.point_count)
            return false;
    }
    for (int32_t p = 0; p < mesh.polygon_count; ++p) {
        const quadmesher_output_polygon& polygon = mesh.polygons[p];
        if (polygon.polygon < 0 || polygon.polygon >= fnd_slab_count || polygon.element_count < 0 ||
            (polygon.element_count > 0 && !polygon.elements))
            return false;
        for (int32_t k = 0; k < polygon.element_count; ++k)
            for (const quadmesher_element_side& side : polygon.elements[k].sides)
                if (side.edge < 0 || side.edge >= mesh.edge_count)
                    return false;
    }
    return true;
}

// Whether the mesh fits into the point and plate tables. The point count is an upper bound:
// mesh points that match no existing point.
bool mesh_fits(const quadmesher_output& mesh, double factor)
{
    int64_t plates = fnd_plate_count;
    for (int32_t p = 0; p < mesh.polygon_count; ++p)
        plates += mesh.polygons[p].element_count;
    if (plates > fnd_plate_capacity)
        return false;
    if (static_cast<int64_t>(fnd_point_count) + mesh.point_count <= fnd_point_capacity)
        return true;
    int64_t points = fnd_point_count;
    const double tolerance = mesh_point_tolerance / factor;
    for (int32_t i = 0; i < mesh.point_count; ++i)
        if (!find_fnd_point(mesh.points[i].z / factor, mesh.points[i].x / factor, tolerance))
            ++points;
    return points <= fnd_point_capacity;
}

// 1 when the user cancelled.
int32_t create_joints(const quadmesher_output& mesh, progress_channel* window, double factor,
                      std::vector<int32_t>& number)
{
    begin_step(window, "Creating Joints...", mesh.point_count / 10);
    // Only this loop adds points meanwhile, so the labels taken need reading once.
    fnd_point_insert_run run;
    point_cells cells(mesh_point_tolerance / factor);
    for (int32_t i = 0; i < mesh.point_count; ++i) {
        if (i % 10 == 0) {
            step_bar(window);
            if (progress().cancelled())
                return 1;
        }
        const double z = mesh.points[i].z / factor;
        const double x = mesh.points[i].x / factor;
        if (const int32_t found = cells.find(z, x)) {
            number[i] = found;
            continue;
        }
        number[i] = add_mesh_point(z, x);
        if (number[i] > 0)
            cells.add(number[i] - 1);
    }
    return 0;
}

int32_t create_elements(const quadmesher_output& mesh, progress_channel* window, const std::vector<int32_t>& number)
{
    begin_step(window, "Creating Elements...", mesh.polygon_count / 3 + 1);
    const double zeros[2] = {0.0, 0.0};
    const int32_t releases[4] = {0, 0, 0, 0};
    // Only this loop adds plates meanwhile, so their labels are indexed rather than read per plate.
    plate_label_batch batch;
    for (int32_t p = 0; p < mesh.polygon_count; ++p) {
        if (p % 3 == 0) {
            step_bar(window);
            if (progress().cancelled())
                return 1;
        }
        const quadmesher_output_polygon& polygon = mesh.polygons[p];
        const fnd_slab& slab = fnd_slabs[polygon.polygon];
        for (int32_t k = 0; k < polygon.element_count; ++k) {
            int32_t corners[4];
            for (int32_t c = 0; c < 4; ++c)
                corners[c] = number[mesh_point_of_side(mesh, polygon.elements[k].sides[c])];
            add_mesh_plate(corners, material_type_concrete, slab.material, slab.thickness, zeros[0], zeros[1], 0, 0,
                           releases, program_settings.plateprefix, polygon.polygon + 1);
        }
    }
    return 0;
}

}  // namespace

int32_t find_or_add_mesh_point(double z, double x, int32_t* added, double tolerance)
{
    *added = 0;
    if (const int32_t found = find_fnd_point(z, x, tolerance))
        return found;
    const int32_t point = add_mesh_point(z, x);
    if (point < 1)
        return -1;
    *added = 1;
    return point;
}

int32_t import_fnd_mesh(const quadmesher_output& mesh, progress_channel* window)
{
    const double factor = units_factors[0];
    if (!mesh_is_consistent(mesh)) {
        error_id = 2250;
        return mesh_import_inconsistent;
    }
    if (!mesh_fits(mesh, factor))
        return mesh_import_too_large;
    std::vector<int32_t> number(static_cast<size_t>(mesh.point_count), 0);
    if (create_joints(mesh, window, factor, number))
        return mesh_import_done;
    if (create_elements(mesh, window, number))
        return mesh_import_done;
    fnd_mesh_built = 1;
    return mesh_import_done;
}
