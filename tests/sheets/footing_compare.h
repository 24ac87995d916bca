// Field-by-field comparison of two footing definitions (the record has padding, so no memcmp).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/fnd_definitions.h"

inline ::testing::AssertionResult same_footing(const footing_def& a, const footing_def& b)
{
    if (std::strncmp(a.label, b.label, sizeof a.label) != 0)
        return ::testing::AssertionFailure() << "labels differ: " << a.label << " / " << b.label;
    const double footing_def::*reals[] = {
        &footing_def::max_length,      &footing_def::min_length,        &footing_def::max_width,
        &footing_def::min_width,       &footing_def::max_thickness,     &footing_def::min_thickness,
        &footing_def::lw_increment,    &footing_def::thick_increment,   &footing_def::ped_x,
        &footing_def::ped_z,           &footing_def::ped_height,        &footing_def::ecc_x,
        &footing_def::ecc_z,           &footing_def::bl_x,              &footing_def::bl_z,
        &footing_def::allowable_bearing, &footing_def::overburden,      &footing_def::passive,
        &footing_def::friction_coeff,  &footing_def::min_steel_ratio,   &footing_def::max_steel_ratio,
    };
    for (size_t k = 0; k < sizeof reals / sizeof reals[0]; ++k) {
        const double x = a.*reals[k], y = b.*reals[k];
        if (std::fabs(x - y) > 1e-9 * std::fmax(1.0, std::fabs(y)))
            return ::testing::AssertionFailure() << "real " << k << ": " << x << " / " << y;
    }
    const int32_t ia[] = {a.option_a, a.use_bl, a.is_gross, a.options_b[0], a.options_b[1], a.options_b[2],
                          a.options_b[3], a.option_c, a.option_d, a.option_e, a.material, a.design_rule};
    const int32_t ib[] = {b.option_a, b.use_bl, b.is_gross, b.options_b[0], b.options_b[1], b.options_b[2],
                          b.options_b[3], b.option_c, b.option_d, b.option_e, b.material, b.design_rule};
    for (size_t k = 0; k < sizeof ia / sizeof ia[0]; ++k)
        if (ia[k] != ib[k])
            return ::testing::AssertionFailure() << "integer " << k << ": " << ia[k] << " / " << ib[k];
    return ::testing::AssertionSuccess();
}
