#include "sections/shapes/section_properties.h"

#include <algorithm>
#include <cmath>

namespace {

struct plate {
    double width, height, bottom;  // along z, along y, y of its lower edge
};

// First moment about y0 of the part of a plate above (sign 1) or below (sign -1) y0, taken
// positive.
double plastic_moment(const plate& p, double y0)
{
    const double low = p.bottom, high = p.bottom + p.height;
    double sum = 0;
    if (high > y0) {
        const double from = std::max(low, y0);
        sum += p.width * (high - from) * ((high + from) / 2 - y0);
    }
    if (low < y0) {
        const double to = std::min(high, y0);
        sum += p.width * (to - low) * (y0 - (low + to) / 2);
    }
    return sum;
}

} // namespace

i_shape_section i_shape_plates(double d, double bt, double bb, double tt, double tb, double tw)
{
    const double hw = d - tt - tb;
    const plate plates[3] = {{bb, tb, 0}, {tw, hw, tb}, {bt, tt, d - tt}};
    i_shape_section s;
    double moment = 0;
    for (const plate& p : plates) {
        s.area += p.width * p.height;
        moment += p.width * p.height * (p.bottom + p.height / 2);
    }
    if (s.area <= 0)
        return {};
    const double centroid = moment / s.area;
    for (const plate& p : plates) {
        const double a = p.width * p.height;
        const double offset = p.bottom + p.height / 2 - centroid;
        s.izz += p.width * p.height * p.height * p.height / 12 + a * offset * offset;
        s.iyy += p.height * p.width * p.width * p.width / 12;
        s.zyy += p.height * p.width * p.width / 4;
    }
    // Open-section torsion: each plate's length times its thickness cubed, over three.
    s.j = (bt * tt * tt * tt + bb * tb * tb * tb + hw * tw * tw * tw) / 3;
    // Plastic neutral axis: half the area on each side, found in the plate where it falls.
    double below = 0, axis = 0;
    for (const plate& p : plates) {
        const double a = p.width * p.height;
        if (below + a >= s.area / 2) {
            axis = p.bottom + (s.area / 2 - below) / p.width;
            break;
        }
        below += a;
    }
    for (const plate& p : plates)
        s.zzz += plastic_moment(p, axis);
    return s;
}

void section_properties(int32_t type, const double* in, double* out)
{
    std::fill(out, out + 24, 0.0);
    if (type == 91) {
        const i_shape_section start = i_shape_plates(in[0], in[2], in[4], in[3], in[5], in[1]);
        const i_shape_section end = i_shape_plates(in[6], in[8], in[10], in[9], in[11], in[7]);
        out[0] = start.area;
        out[1] = in[0];
        out[2] = in[1];
        out[3] = in[2];
        out[4] = in[3];
        out[5] = in[4];
        out[6] = start.izz;
        out[7] = start.iyy;
        out[8] = in[5];
        out[9] = in[10];
        out[10] = start.j;
        out[11] = in[11];
        out[12] = in[6];
        out[13] = in[7];
        out[14] = in[8];
        out[15] = in[9];
        out[16] = start.zyy;
        out[17] = start.zzz;
        out[18] = end.area;
        out[19] = end.iyy;
        out[20] = end.izz;
        out[21] = end.j;
        out[22] = end.zyy;
        out[23] = end.zzz;
    } else if (type == 99) {
        out[0] = in[0];
        out[1] = in[4] + in[5];
        out[2] = in[8];
        out[3] = in[6] + in[7];
        out[4] = in[4];
        out[5] = in[5];
        out[6] = in[2];
        out[7] = in[1];
        out[8] = in[9];
        out[9] = in[10];
        out[10] = in[3];
        out[12] = in[6];
        out[13] = in[7];
        out[14] = in[11];
        out[15] = in[12];
    }
}
