#include "model/footing_axes.h"

#include <cmath>

#include "core/product_variant.h"
#include "model/element_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t floor_variant = 0;
constexpr int32_t foundation_variant = 3;

void set(double* v, double a, double b, double c)
{
    v[0] = a;
    v[1] = b;
    v[2] = c;
}

}  // namespace

void fnd_footing_axes(double angle_degrees, double* x, double* y, double* z)
{
    set(y, 0.0, -1.0, 0.0);
    // Within a hundredth of a degree the support counts as unturned, so plain supports get exact axes.
    if (std::fabs(angle_degrees) <= 0.01) {
        set(x, 1.0, 0.0, 0.0);
        set(z, 0.0, 0.0, -1.0);
        return;
    }
    const double t = angle_degrees * M_PI / 180.0;
    set(x, std::cos(t), 0.0, std::sin(t));
    set(z, std::sin(t), 0.0, -std::cos(t));
}

void frame_footing_axes(int32_t vertical_axis, double* x, double* y, double* z)
{
    if (vertical_axis == 3) {
        set(x, -1.0, 0.0, 0.0);
        set(y, 0.0, 0.0, -1.0);
        set(z, 0.0, -1.0, 0.0);
        return;
    }
    set(x, 0.0, 0.0, -1.0);
    set(y, 0.0, -1.0, 0.0);
    set(z, -1.0, 0.0, 0.0);
}

void footing_local_axes(int32_t definition, int32_t joint, int32_t support, double* x, double* y, double* z)
{
    if (product_variant == foundation_variant) {
        const bool valid = support >= 0 && support < fnd_point_support_count;
        fnd_footing_axes(valid ? fnd_point_supports[support].angle : 0.0, x, y, z);
        return;
    }
    if (product_variant == floor_variant)
        return;
    // A footing oriented to its column takes the axes of the vertical column standing on it.
    const bool oriented = footing_defs && definition >= 0 && definition < footing_def_count &&
                          footing_defs[definition].options_b[1] != 0;
    if (oriented && column_axes_at_joint(joint, x, y, z))
        return;
    const int32_t vertical = global_params.vertical_axis;
    if (product_variant != floor_variant && (vertical == 2 || vertical == 3))
        frame_footing_axes(vertical, x, y, z);
}
