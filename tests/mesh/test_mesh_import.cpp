// Bringing a finished mesh into the foundation model: points of kind 4, plates with their slab,
// corners from the element sides, and refusal of meshes that do not fit or do not hold together.
#include <cmath>
#include <cstring>
#include <set>

#include "core/error_state.h"
#include "core/message_pump.h"
#include "mesh/fnd_mesh_state.h"
#include "mesh/mesh_import.h"
#include "model/mesh_plate_add.h"
#include "test_slab_meshing_fixtures.h"

namespace {

// A structured mesh of nz x nx cells over a plan rectangle given in feet, held in vectors that
// the output record points into. Points are in inches, (x, y, z) = (X, 0, Z) * 12.
struct grid_mesh {
    std::vector<quadmesher_point> points;
    std::vector<quadmesher_output_edge> edges;
    std::vector<quadmesher_element> elements;
    quadmesher_output_polygon polygon{};
    quadmesher_output output{};

    grid_mesh(double z0, double x0, double z1, double x1, int32_t nz, int32_t nx, int32_t slab_row)
    {
        auto id = [&](int32_t i, int32_t j) { return j * (nz + 1) + i; };
        for (int32_t j = 0; j <= nx; ++j)
            for (int32_t i = 0; i <= nz; ++i) {
                quadmesher_point p;
                init_quadmesher_point(p, id(i, j), 12.0 * (x0 + (x1 - x0) * j / nx), 0.0,
                                      12.0 * (z0 + (z1 - z0) * i / nz));
                points.push_back(p);
            }
        auto edge = [&](int32_t a, int32_t b) {
            edges.push_back({static_cast<int32_t>(edges.size()), a, b, -1});
            return static_cast<int32_t>(edges.size()) - 1;
        };
        std::vector<int32_t> along_z((nz + 1) * (nx + 1), -1), along_x((nz + 1) * (nx + 1), -1);
        for (int32_t j = 0; j <= nx; ++j)
            for (int32_t i = 0; i <= nz; ++i) {
                if (i < nz)
                    along_z[id(i, j)] = edge(id(i, j), id(i + 1, j));
                if (j < nx)
                    along_x[id(i, j)] = edge(id(i, j), id(i, j + 1));
            }
        for (int32_t j = 0; j < nx; ++j)
            for (int32_t i = 0; i < nz; ++i) {
                quadmesher_element e{};
                e.number = static_cast<int32_t>(elements.size());
                e.sides[0] = {along_z[id(i, j)], 1, -1};
                e.sides[1] = {along_x[id(i + 1, j)], 1, -1};
                e.sides[2] = {along_z[id(i, j + 1)], -1, -1};
                e.sides[3] = {along_x[id(i, j)], -1, -1};
                elements.push_back(e);
            }
        polygon = {slab_row, static_cast<int32_t>(elements.size()), elements.data()};
        output = {static_cast<int32_t>(points.size()), points.data(), static_cast<int32_t>(edges.size()),
                  edges.data(), 1, &polygon};
    }
};

progress_channel* const no_progress = nullptr;

double plate_plan_area(const plate_record& plate)
{
    double sum = 0.0;
    for (int32_t c = 0; c < 4; ++c) {
        const fnd_point& a = fnd_points[plate.corners[c] - 1];
        const fnd_point& b = fnd_points[plate.corners[(c + 1) % 4] - 1];
        sum += a.z * b.x - b.z * a.x;
    }
    return sum / 2.0;
}

class mesh_import : public slab_meshing_test {};

TEST_F(mesh_import, grid_becomes_points_of_kind_4_and_plates_of_the_slab)
{
    // A 20 ft by 10 ft slab cut into 4 x 2 cells: 15 mesh points, of which the 4 corners exist.
    const int32_t row = slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}}, 1.5);
    grid_mesh mesh(0, 0, 20, 10, 4, 2, row);

    ASSERT_EQ(import_fnd_mesh(mesh.output, no_progress), mesh_import_done);

    EXPECT_EQ(fnd_point_count, 15);
    EXPECT_EQ(fnd_node_count, 15);
    for (int32_t i = 4; i < fnd_point_count; ++i) {
        EXPECT_EQ(fnd_points[i].point_kind, fnd_point_kind_generated);
    }
    std::set<std::pair<double, double>> positions;
    for (int32_t i = 0; i < fnd_point_count; ++i)
        positions.insert({fnd_points[i].z, fnd_points[i].x});
    EXPECT_EQ(positions.size(), 15u) << "no duplicate points";

    ASSERT_EQ(fnd_plate_count, 8);
    double area = 0.0;
    std::set<std::string> labels;
    for (int32_t k = 0; k < fnd_plate_count; ++k) {
        const plate_record& plate = fnd_plate_data[k];
        std::set<int32_t> corners(plate.corners, plate.corners + 4);
        EXPECT_EQ(corners.size(), 4u);
        EXPECT_GT(plate_plan_area(plate), 0.0) << "corners follow the element's sides counter-clockwise";
        EXPECT_EQ(plate.material_type, 5);
        EXPECT_EQ(plate.material, 2);
        EXPECT_EQ(plate.thickness, 1.5);
        EXPECT_EQ(plate.ints_after_plane_stress[1], row + 1);
        labels.insert(std::string(plate.label));
        area += plate_plan_area(plate);
    }
    EXPECT_NEAR(area, 200.0, 1e-9);  // 20 ft x 10 ft
    EXPECT_EQ(labels.size(), 8u);
    EXPECT_EQ(fnd_mesh_built, 1);
}

TEST_F(mesh_import, point_within_a_millionth_inch_of_a_corner_is_the_corner)
{
    slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    int32_t added = -1;
    // 0.5e-6 in off the corner (20, 10) ft.
    EXPECT_EQ(find_or_add_mesh_point(20.0 + 0.5e-6 / 12.0, 10.0, &added, mesh_point_tolerance / 12.0), 3);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(find_or_add_mesh_point(20.0 + 2e-6 / 12.0, 10.0, &added, mesh_point_tolerance / 12.0), 5);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(fnd_points[4].point_kind, fnd_point_kind_generated);
}

TEST_F(mesh_import, mesh_that_would_overfill_a_table_is_refused_whole)
{
    const int32_t row = slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    grid_mesh mesh(0, 0, 20, 10, 4, 2, row);
    struct capacity_case {
        int32_t points_before;
        int32_t plates_before;
        int32_t expected;
    };
    // The mesh adds 11 points and 8 plates.
    const capacity_case cases[] = {
        {fnd_point_capacity - 11, 0, mesh_import_done},
        {fnd_point_capacity - 10, 0, mesh_import_too_large},
        {4, fnd_plate_capacity - 8, mesh_import_done},
        {4, fnd_plate_capacity - 7, mesh_import_too_large},
    };
    for (const capacity_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points_before) + " points, " + std::to_string(c.plates_before) + " plates");
        fnd_point_count = 4;
        for (int32_t i = 4; i < c.points_before; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].z = -1000.0 - i;
        }
        fnd_point_count = c.points_before;
        fnd_plate_count = c.plates_before;
        EXPECT_EQ(import_fnd_mesh(mesh.output, no_progress), c.expected);
        if (c.expected == mesh_import_too_large) {
            EXPECT_EQ(fnd_point_count, c.points_before);
            EXPECT_EQ(fnd_plate_count, c.plates_before);
        } else {
            EXPECT_EQ(fnd_point_count, c.points_before + 11);
            EXPECT_EQ(fnd_plate_count, c.plates_before + 8);
        }
    }
}

TEST_F(mesh_import, mesh_naming_missing_items_is_refused_as_internal_error)
{
    const int32_t row = slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    struct fault {
        const char* what;
        void (*apply)(grid_mesh&);
    };
    const fault faults[] = {
        {"side edge past the edges", [](grid_mesh& m) { m.elements[1].sides[2].edge = m.output.edge_count; }},
        {"negative side edge", [](grid_mesh& m) { m.elements[0].sides[0].edge = -1; }},
        {"edge point past the points", [](grid_mesh& m) { m.edges[3].second_point = m.output.point_count; }},
        {"polygon past the slabs", [](grid_mesh& m) { m.polygon.polygon = 1; }},
    };
    for (const fault& f : faults) {
        SCOPED_TRACE(f.what);
        grid_mesh mesh(0, 0, 20, 10, 4, 2, row);
        f.apply(mesh);
        error_id = 0;
        EXPECT_EQ(import_fnd_mesh(mesh.output, no_progress), mesh_import_inconsistent);
        EXPECT_EQ(error_id, 2250);
        EXPECT_EQ(fnd_point_count, 4);
        EXPECT_EQ(fnd_plate_count, 0);
    }
}

TEST_F(mesh_import, cancel_stops_the_import_and_keeps_the_message)
{
    const int32_t row = slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    grid_mesh mesh(0, 0, 20, 10, 4, 2, row);
    fnd_mesh_built = 0;
    cancel_requested = 1;
    EXPECT_EQ(import_fnd_mesh(mesh.output, no_progress), mesh_import_done);
    cancel_requested = 0;
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(fnd_plate_count, 0);
    EXPECT_EQ(fnd_mesh_built, 0);
}

// Mesh points jittered around the grid by fractions of the tolerance, some near user points
// (two of them both within reach of one mesh point, the later one nearer), some near one
// another: the import must find and number exactly as the plain search in table order does.
TEST_F(mesh_import, points_near_others_are_found_as_the_plain_search_finds_them)
{
    const double tol = mesh_point_tolerance / 12.0;  // feet
    auto build = [&](grid_mesh& mesh) {
        slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
        point(5.0 + 0.9 * tol, 0.0, 0);   // within reach of the grid point (5, 0)...
        point(5.0 + 0.1 * tol, 0.0, 0);   // ...and so is this later, nearer one
        point(10.0, 5.0 - 1.6 * tol, 0);  // out of reach of (10, 5)
        for (size_t k = 0; k < mesh.points.size(); ++k) {
            const double dz = (static_cast<double>(k % 9) - 4.0) * 0.45 * tol;
            const double dx = (static_cast<double>(k * 5 % 9) - 4.0) * 0.3 * tol;
            mesh.points[k].z += 12.0 * dz;
            mesh.points[k].x += 12.0 * dx;
        }
        mesh.points[1].z = 12.0 * 5.0;  // the grid point (5, 0) itself
        mesh.points[1].x = 0.0;
        mesh.points[8] = mesh.points[7];  // a mesh point on top of another
        mesh.points[8].z += 12.0 * 0.7 * tol;
        mesh.points[11] = mesh.points[10];  // and one just out of its reach
        mesh.points[11].x += 12.0 * 1.3 * tol;
    };

    grid_mesh mesh(0, 0, 20, 10, 4, 2, 0);
    build(mesh);
    // The plain search, point by point through the public finder.
    std::vector<int32_t> number;
    for (const quadmesher_point& p : mesh.points) {
        int32_t added = 0;
        number.push_back(find_or_add_mesh_point(p.z / 12.0, p.x / 12.0, &added, tol));
    }
    std::vector<fnd_point> plain(fnd_points, fnd_points + fnd_point_count);
    EXPECT_EQ(number[1], 5) << "the first of two points within reach, not the nearer";

    restore_fnd_startup_state();
    units_selection.lengths = 0;  // feet, as the fixture starts
    refresh_unit_labels();
    grid_mesh again(0, 0, 20, 10, 4, 2, 0);
    build(again);
    ASSERT_EQ(import_fnd_mesh(again.output, no_progress), mesh_import_done);
    ASSERT_EQ(fnd_point_count, static_cast<int32_t>(plain.size()));
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        EXPECT_EQ(std::memcmp(&fnd_points[i], &plain[static_cast<size_t>(i)], sizeof(fnd_point)), 0) << "point " << i + 1;
    }
    ASSERT_EQ(fnd_plate_count, static_cast<int32_t>(again.elements.size()));
    for (int32_t k = 0; k < fnd_plate_count; ++k)
        for (int32_t c = 0; c < 4; ++c) {
            const quadmesher_element_side& side = again.elements[static_cast<size_t>(k)].sides[c];
            const quadmesher_output_edge& edge = again.edges[static_cast<size_t>(side.edge)];
            const int32_t corner = side.direction == 1 ? edge.first_point : edge.second_point;
            EXPECT_EQ(fnd_plate_data[k].corners[c], number[static_cast<size_t>(corner)]) << "plate " << k + 1;
        }
}

}  // namespace
