// Values of the footing flexure stage (footing_flexure_stage in footing_design.h) that other
// stages and the reports share.
#pragma once

#include <cstdint>

// Force Square and Force Top Bar of the footing definition being designed (1 on).
extern int32_t footing_force_square;
extern int32_t footing_force_top_bar;

// Bottom steel provided by the bar counts (square inches) of the x and z bars, for the capacity
// routines that depend on the steel.
extern double footing_provided_steel_x;
extern double footing_provided_steel_z;

// footing_flexure_stage returns this when the bottom or the top steel cannot be designed: the
// status is unchanged, the failed face holds 999 and the design goes on to the bearing warning.
constexpr int32_t footing_flexure_failed = -1;

// Temperature-and-shrinkage steel ratio of a footing by concrete code.
double footing_shrinkage_steel_ratio(int32_t code);

// Moment capacity of the plain section of a footing strip of width b (inches) and thickness h
// (inches), kip-inches, for the concrete code; f'c in psi.
double footing_plain_moment_capacity(int32_t code, double fc, double b, double h);
