#include "analysis/fnd_dof_work.h"

#include "core/alloc_failure.h"
#include "model/fnd_tables.h"
#include "model/point_finders.h"

#include <cstdlib>

beam_point_lists::beam_point_lists()
{
    room = fnd_point_count + 2;
    points = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * room));
    if (!points)
        alloc_failure_exit("fnd_beam_points");
}

beam_point_lists::~beam_point_lists() { std::free(points); }

int32_t beam_point_lists::list(int32_t beam)
{
    if (beam < 0 || beam >= fnd_beam_count)
        return 0;
    const int32_t first = fnd_beams[beam].start_point;
    const int32_t second = fnd_beams[beam].end_point;
    if (first < 1 || second < 1 || first > fnd_point_count || second > fnd_point_count)
        return 0;
    int32_t listed = 0;
    find_points_on_segment(3, first, second, fnd_point_count, points, room, &listed, 0);
    return listed;
}

bool fnd_plate_is_quad(const int32_t corners[4])
{
    return corners[3] > 0 && corners[3] != corners[0] && corners[3] != corners[2];
}
