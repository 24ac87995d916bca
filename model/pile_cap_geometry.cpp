#include "model/pile_cap_geometry.h"

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"

namespace {

void put(double* out, double value)
{
    if (out)
        *out = value;
}

}  // namespace

void pile_cap_geometry(int32_t definition, int32_t point, int32_t, double*, double*,
                       double* length_z, double* length_x, double* tip_cut, double* back_cut,
                       int32_t* corner_count, double* pile_z, double* pile_x, int32_t* pile_count,
                       int32_t)
{
    put(length_z, 0.0);
    put(length_x, 0.0);
    put(tip_cut, 0.0);
    put(back_cut, 0.0);
    if (corner_count)
        *corner_count = 0;
    int32_t piles = 0;
    if (fnd_pilecap_defs && definition >= 0 && definition < fnd_pilecap_def_count)
        piles = fnd_pilecap_defs[definition].pile_count + 2;
    if (piles < 0 || piles > 14)
        piles = 0;
    if (pile_count)
        *pile_count = piles;
    if (!pile_z || !pile_x || point < 1 || point > fnd_point_count)
        return;
    for (int32_t i = 0; i < piles; ++i) {
        pile_z[i] = fnd_points[point - 1].z;
        pile_x[i] = fnd_points[point - 1].x;
    }
}
