// Quality of the finished slab meshes as the mesher's own statistics measure it: the share of
// plates inside the angle and aspect-ratio limits of the meshing parameters. The floors are what
// the first working build reached; a change that meshes worse fails here.
#include <cstdio>

#include "mesh/quad_mesher_entry.h"
#include "mesh/quad_mesher_refine.h"
#include "mesh/slab_mesher_input.h"
#include "mesh/zq_polyline.h"
#include "mesh/zq_refine_mesher_quality.h"
#include "test_mesh_end_to_end_fixtures.h"
#include "settings/global_params.h"

namespace {

class mesh_quality : public mesh_end_to_end {
protected:
    // Sums over the facets of the statistics of the finished mesh of the current layout.
    static t_facet_quality measure()
    {
        t_facet_quality totals;
        mark_point_usage();
        quadmesher_param param;
        init_quadmesher_param(param, global_params.fnd_mesh_size * units_factors[1]);
        quadmesher_input geometry;
        build_slab_mesher_input(geometry);
        quadmesher_output mesh;
        init_quadmesher_output(mesh);
        quadmesher_error error;
        init_quadmesher_error(error);
        const int32_t run = quadmesher_run(&param, &geometry, &mesh, nullptr, [] { return 0; }, &error);
        EXPECT_EQ(run, 0);
        if (run == 0) {
            t_quality_limits limits;
            limits.x = param.big_ratio;
            limits.y = param.small_angle;
            limits.z = param.big_angle;
            t_mesher_quality quality;
            EXPECT_EQ(mesher_final_statistics(&geometry, &mesh, limits, quality), 0);
            for (int32_t i = 0; i < quality.count(); ++i) {
                const t_facet_quality& f = quality.at(i);
                totals.cell_count += f.cell_count;
                totals.good += f.good;
                totals.degeneration += f.degeneration;
                totals.non_convex += f.non_convex;
                totals.small_angle += f.small_angle;
                totals.big_angle += f.big_angle;
                totals.big_ratio += f.big_ratio;
            }
        }
        free_slab_mesher_input(geometry);
        free_quadmesher_output(mesh);
        return totals;
    }

    static double share(int32_t part, int32_t whole) { return whole > 0 ? double(part) / whole : 0.0; }
};

TEST_F(mesh_quality, share_of_good_plates_stays_above_its_floor)
{
    struct quality_case {
        const char* name;
        void (*build)();
        double good_floor;         // plates within every limit
        double angle_floor;        // plates with neither a small nor a big angle
        double ratio_floor;        // plates within the aspect-ratio limit
    };
    const quality_case cases[] = {
        {"rectangle", build_rectangle, 1.0, 1.0, 1.0},
        {"L-shape", build_l_shape, 1.0, 1.0, 1.0},
        {"notched slab", build_notched_slab, 1.0, 1.0, 1.0},
        {"slabs around an opening", build_slabs_around_opening, 1.0, 1.0, 1.0},
    };
    for (const quality_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_model();
        c.build();
        const t_facet_quality q = measure();
        const int32_t cells = q.cell_count;
        const double good = share(q.good, cells);
        const double angles = 1.0 - share(q.small_angle + q.big_angle, cells);
        const double ratio = 1.0 - share(q.big_ratio, cells);
        std::printf("%-42s cells %5d  good %.3f  angles %.3f  ratio %.3f  degenerate %d  non-convex %d\n", c.name,
                    cells, good, angles, ratio, q.degeneration, q.non_convex);
        ASSERT_GT(cells, 0);
        EXPECT_EQ(q.degeneration, 0);
        EXPECT_EQ(q.non_convex, 0);
        EXPECT_GE(good, c.good_floor);
        EXPECT_GE(angles, c.angle_floor);
        EXPECT_GE(ratio, c.ratio_floor);
    }
}

}  // namespace
