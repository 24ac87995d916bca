#include "sheets/result_tables.h"

#include "core/product_variant.h"

namespace {

// Column kinds as the painter and the browser treat them.
constexpr int32_t kind_capacity = result_kind_capacity;
constexpr int32_t kind_value = result_kind_value;
constexpr int32_t kind_text = result_kind_text;
constexpr int32_t kind_unity = result_kind_unity;
constexpr int32_t kind_fixed = result_kind_fixed;
constexpr int32_t kind_safety = result_kind_safety;

const result_column_layout columns_30103[] = {
    {"LC", u_none, kind_fixed, 80, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, kind_text, 80, "Point Label", nullptr, u_none},
    {"UC", u_none, kind_unity, 120, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, kind_value, 120, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, kind_value, 120, "Allowable Bearing", nullptr, u_area_load},
};
const result_column_layout columns_30143[] = {
    {"LC", u_none, kind_fixed, 80, "Load Combination Number", nullptr, u_none},
    {"Label ", u_none, kind_text, 80, "Slab Label", nullptr, u_none},
    {"UC", u_none, kind_unity, 120, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, kind_value, 120, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, kind_value, 120, "Allowable Bearing", nullptr, u_area_load},
    {"Point", u_none, kind_text, 60, "Point Label with Maximum UC", nullptr, u_none},
};
const result_column_layout columns_30144[] = {
    {"LC", u_none, kind_fixed, 80, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, kind_text, 80, "Beam Label", nullptr, u_none},
    {"UC", u_none, kind_unity, 120, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, kind_value, 120, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, kind_value, 120, "Allowable Bearing", nullptr, u_area_load},
    {"Point", u_none, kind_text, 60, "Point Label with Maximum UC", nullptr, u_none},
};
const result_column_layout columns_30145[] = {
    {"LC", u_none, kind_fixed, 80, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, kind_text, 120, "Footing Definition - Point Label", nullptr, u_none},
    {"UC", u_none, kind_unity, 120, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, kind_value, 120, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, kind_value, 120, "Allowable Bearing", nullptr, u_area_load},
    {"Point", u_none, kind_text, 60, "Footing Corner with Maximum UC", nullptr, u_none},
};
const result_column_layout columns_30109[] = {
    {"LC", u_none, kind_fixed, 25, "Load Combination Number", nullptr, u_none},
    {"Point Label", u_none, kind_text, 100, "Point Label", nullptr, u_none},
    {"Y [%s]", u_deflection, kind_value, 60, "Point deflection in the global Y direction", nullptr, u_deflection},
    {"X Rotation [rad]", u_none, kind_value, 60, "Point rotation about the global X axis", nullptr, u_radians},
    {"Z Rotation [rad]", u_none, kind_value, 60, "Point rotation about the global Z axis", nullptr, u_radians},
};
const result_column_layout columns_30110[] = {
    {"LC", u_none, kind_fixed, 25, "Load Combination Number", nullptr, u_none},
    {"Point Label", u_none, kind_text, 100, "Point Label", nullptr, u_none},
    {"X [%s]", u_force, kind_value, 60, "Reaction in the global X direction", nullptr, u_force},
    {"Y [%s]", u_force, kind_value, 60, "Reaction in the global Y direction", nullptr, u_force},
    {"Z [%s]", u_force, kind_value, 60, "Reaction in the global Z direction", nullptr, u_force},
    {"MX [%s]", u_moment, kind_value, 60, "Reaction about the global X axis", nullptr, u_moment},
    {"MY [%s]", u_moment, kind_value, 60, "Reaction about the global Y axis", nullptr, u_moment},
    {"MZ [%s]", u_moment, kind_value, 60, "Reaction about the global Z axis", nullptr, u_moment},
};
const result_column_layout columns_30114[] = {
    {"LC", u_none, kind_fixed, 25, "Load Combination Number", nullptr, u_none},
    {"Plate Label", u_none, kind_text, 100, "Plate Label", nullptr, u_none},
    {"Qx[%s]", u_force, kind_value, 60, "Transverse shear, on face perpendicular to the local x-axis", nullptr, u_force},
    {"Qy[%s]", u_force, kind_value, 60, "Transverse shear, on face perpendicular to the local y-axis", nullptr, u_force},
    {"Mx[%s]", u_moment, kind_value, 60, "Moment causing local x-direction stresses on the element top", nullptr, u_moment},
    {"My[%s]", u_moment, kind_value, 60, "Moment causing local y-direction stresses on the element top", nullptr, u_moment},
    {"Mxy[%s]", u_moment, kind_value, 60, "Moment causing out of plane warping-twist in the element", nullptr, u_moment},
};
const result_column_layout columns_30115[] = {
    {"LC", u_none, kind_fixed, 25, "Load Combination Number", nullptr, u_none},
    {"Plate Label", u_none, kind_text, 80, "Plate Label", nullptr, u_none},
    {"Point", u_none, kind_fixed, 60, "Plate corner", nullptr, u_none},
    {"Y[%s]", u_force, kind_value, 60, "Corner force in the global Y direction", nullptr, u_force},
    {"MX[%s]", u_moment, kind_value, 60, "Corner moment about the global X-axis", nullptr, u_moment},
    {"MZ[%s]", u_moment, kind_value, 60, "Corner moment about the global Z-axis", nullptr, u_moment},
};
const result_column_layout columns_30104[] = {
    {"LC", u_none, kind_fixed, 25, "Load Combination Number", nullptr, u_none},
    {"Beam Label", u_none, kind_text, 100, "Beam Label", nullptr, u_none},
    {"Sec", u_none, kind_fixed, 30, "Location number, along beam, of reported forces. (See Help)", nullptr, u_none},
    {"y Shear[%s]", u_force, kind_value, 60, "Shear force in beam local y-axis direction", nullptr, u_force},
    {"Torque[%s]", u_moment, kind_value, 60, "Torsional moment about the beam local x-axis", nullptr, u_moment},
    {"z-z Moment[%s]", u_moment, kind_value, 60, "Moment about the beam local z-axis", nullptr, u_moment},
};
const result_column_layout columns_30105[] = {
    {"Beam", u_none, kind_text, 80, "Beam Label", nullptr, u_none},
    {"Shape", u_none, kind_fixed, 80, "Beam Design Shape", nullptr, u_none},
    {"UC Max Top", u_none, kind_unity, 60, "Maximum Unity Check for top of beam (ratio of required stength to actual strength)", nullptr, u_none},
    {"Loc[%s]", u_length, kind_fixed, 60, "Location, along member, where the maximum top unity check occurs", nullptr, u_length},
    {"UC Max Bot", u_none, kind_unity, 60, "Maximum Unity Check for bottom of beam (ratio of required stength to actual strength)", nullptr, u_none},
    {"Loc[%s]", u_length, kind_fixed, 60, "Location, along member, where the maximum bottom unity check occurs", nullptr, u_length},
    {"Shear UC", u_none, kind_unity, 60, "Maximum Shear Check (ratio of required shear stength to actual shear strength)", nullptr, u_none},
    {"Loc[%s]", u_length, kind_fixed, 80, "Location, along member, where the maximum shear check occurs", nullptr, u_length},
    {"Phi*Mnz Top[%s]", u_moment, kind_value, 80, "Factored Moment Capacity for the top of the beam at its critical location", nullptr, u_moment},
    {"Phi*Mnz Bot[%s]", u_moment, kind_capacity, 80, "Factored Moment Capacity for the bottom of the beam at its critical location", nullptr, u_moment},
    {"Phi*Vny[%s]", u_force, kind_value, 80, "Factored Shear Capacity at its critical location", nullptr, u_force},
};
const result_column_layout columns_30106[] = {
    {"Beam", u_none, kind_text, 80, "Beam Label", nullptr, u_none},
    {"Shape", u_none, kind_fixed, 80, "Beam Design Shape", nullptr, u_none},
    {"Span", u_none, kind_fixed, 50, "Beam Span number", nullptr, u_none},
    {"Left Top", u_none, kind_value, 80, "Main Reinforcing for the Top Left of Beam Span", nullptr, u_none},
    {"Left Bot", u_none, kind_value, 80, "Main Reinforcing for the Bottom Left of Beam Span", nullptr, u_none},
    {"Mid Top", u_none, kind_value, 80, "Main Reinforcing for the Middle Section of the Beam Span", nullptr, u_none},
    {"Mid Bot", u_none, kind_value, 80, "Main Reinforcing for the Middle Section of the Beam Span", nullptr, u_none},
    {"Right Top", u_none, kind_value, 80, "Main Reinforcing for the Top Right of Beam Span", nullptr, u_none},
    {"Right Bot", u_none, kind_value, 80, "Main Reinforcing for the Bottom Right of Beam Span", nullptr, u_none},
};
const result_column_layout columns_30107[] = {
    {"Beam", u_none, kind_text, 80, "Beam Label", nullptr, u_none},
    {"Span", u_none, kind_fixed, 80, "Beam Span number", nullptr, u_none},
    {"Region 1", u_none, kind_value, 80, "Shear Reinforcing in Region 1", nullptr, u_none},
    {"Region 2", u_none, kind_value, 80, "Shear Reinforcing in Region 2", nullptr, u_none},
    {"Region 3", u_none, kind_value, 80, "Shear Reinforcing in Region 3", nullptr, u_none},
    {"Region 4", u_none, kind_value, 80, "Shear Reinforcing in Region 4", nullptr, u_none},
};
const result_column_layout columns_30108[] = {
    {"Label", u_none, kind_text, 100, "Srip Label", nullptr, u_none},
    {"UC Top", u_none, kind_unity, 100, "UC Top", nullptr, u_none},
    {"Top Bars", u_none, kind_value, 100, "Top Bars", nullptr, u_none},
    {"Governing Design Cut for UC Top", u_none, kind_value, 100, "Design Cut Label With Max UC Top", nullptr, u_none},
    {"UC Bot", u_none, kind_unity, 100, "UC Bot", nullptr, u_none},
    {"Bot Bars/Mid Bars", u_none, kind_value, 60, "Mid Bars if the Option Selected Otherwise Bot Bars", nullptr, u_none},
    {"Governing Design Cut for UC Bot", u_none, kind_value, 60, "Design Cut Label With Max UC Bot", nullptr, u_none},
    {"UC Shear", u_none, kind_unity, 60, "UC Shear", nullptr, u_none},
    {"Governing Design Cut for UC Shear", u_none, kind_value, 60, "Design Cut Label With Max UC Shear", nullptr, u_none},
};
const result_column_layout columns_30102[] = {
    {"Label", u_none, kind_text, 80, "Label", nullptr, u_none},
    {"UC Top", u_none, kind_value, 80, "UC Top", nullptr, u_none},
    {"UC Bot", u_none, kind_value, 80, "UC Bot", nullptr, u_none},
    {"Shear UC", u_none, kind_value, 80, "Shear UC", nullptr, u_none},
    {"Phi*Mnz Top[%s]", u_moment, kind_value, 80, "Phi*Mnz Top", nullptr, u_moment},
    {"Phi*Mnz Bot[%s]", u_moment, kind_value, 80, "Phi*Mnz Bot", nullptr, u_moment},
    {"Phi*Vny[%s]", u_force, kind_value, 80, "Phi*Vny", nullptr, u_force},
    {"Top Flex Bars", u_none, kind_value, 80, "Top Flex Bars", nullptr, u_none},
    {"Bot/Mid Flex Bars", u_none, kind_value, 80, "Mid Bars if the Option Selected Otherwise Bot Bars", nullptr, u_none},
};
const result_column_layout columns_30123[] = {
    {"Label", u_none, kind_text, 80, "Label", nullptr, u_none},
    {"UC", u_none, kind_unity, 80, "Maximum Bending Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Gov LC", u_none, kind_fixed, 80, "Load Combination that Produces the Maximum Code Check", nullptr, u_none},
    {"Shear UC", u_none, kind_unity, 80, "Maximum Shear Check (Ratio of Required Shear Stength to Actual Shear Strength)", nullptr, u_none},
    {"Dir", u_none, kind_text, 80, "Local Axis Direction of the Controlling Shear", nullptr, u_none},
    {"Phi Used", u_none, kind_fixed, 80, "Strength Reduction Factor Used for the Maximum Code Check", nullptr, u_none},
    {"Ped Long", u_none, kind_value, 80, "Pedestal Longitudinal Steel", nullptr, u_none},
    {"Ped Shear", u_none, kind_value, 80, "Pedestal Shear Steel", nullptr, u_none},
};
const result_column_layout columns_30120[] = {
    {"Label", u_none, kind_text, 80, "Label", nullptr, u_none},
    {"UC", u_none, kind_unity, 80, "Unity Check (Ratio of Total Shear Stress to Allowable Shear Stress)", nullptr, u_none},
    {"Gov LC", u_none, kind_fixed, 80, "Load Combination Which Produces the Maximum Shear Stress", nullptr, u_none},
    {"Location", u_none, kind_text, 80, "Pedestal Location", nullptr, u_none},
    {"Vuy[%s]", u_force, kind_value, 80, "Factored Shear Force", nullptr, u_force},
    {"Muz[%s]", u_moment, kind_value, 80, "Factored Moment about the Local zz Axis", nullptr, u_moment},
    {"Mux[%s]", u_moment, kind_value, 80, "Factored Moment about the Local xx Axis", nullptr, u_moment},
    {"Total Stress[%s]", u_stress, kind_value, 80, "Direct Shear + Shear due to Moment", nullptr, u_stress},
    {"Phi*Vny[%s]", u_stress, kind_value, 80, "Allowable Shear Stress", nullptr, u_stress},
};
const result_column_layout columns_30121[] = {
    {"Label", u_none, kind_text, 80, "Label", nullptr, u_none},
    {"Shape", u_none, kind_fixed, 80, "Pedestal Shape", nullptr, u_none},
    {"Location", u_none, kind_text, 50, "Pedestal Location", nullptr, u_none},
    {"Effective Depth[%s]", u_dimension, kind_value, 80, "Effective Depth", nullptr, u_dimension},
    {"L1[%s]", u_dimension, kind_value, 80, "Length of the Critical Section along the Local zz Axis", nullptr, u_dimension},
    {"L2[%s]", u_dimension, kind_value, 80, "Length of the Critical Section along the Local xx Axis", nullptr, u_dimension},
    {"Polar Moment-xx[%s^4]", u_dimension, kind_value, 80, "Polar Moment of Inertia about the Local xx Axis", nullptr, u_dimension_4},
    {"Polar Moment-zz[%s^4]", u_dimension, kind_value, 80, "Polar Moment of Inertia about the Local zz Axis", nullptr, u_dimension_4},
    {"Gamma-x", u_none, kind_value, 80, "Gamma Factor about the Local xx Axis", nullptr, u_none},
    {"Gamma-z", u_none, kind_value, 60, "Gamma Factor about the Local zz Axis", nullptr, u_none},
};
const result_column_layout columns_30129[] = {
    {"Label", u_none, kind_text, 80, "Label", nullptr, u_none},
    {"Pile", u_none, kind_fixed, 80, "Pile parameter set", nullptr, u_none},
    {"Shear UC", u_none, kind_unity, 80, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Shear[%s]", u_force, kind_value, 80, "Maximum Shear in the Pile", nullptr, u_force},
    {"Shear LC", u_none, kind_fixed, 80, "Load Combination Which Produces the Maximum Shear", nullptr, u_none},
    {"Comp UC", u_none, kind_unity, 80, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Comp[%s]", u_force, kind_value, 80, "Maximum Axial Compression in the Pile", nullptr, u_force},
    {"Comp LC", u_none, kind_fixed, 80, "Load Combination Which Produces the Maximum Axial Compression", nullptr, u_none},
    {"Tens UC", u_none, kind_unity, 80, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Tens[%s]", u_force, kind_value, 60, "Maximum Axial Tension in the Pile", nullptr, u_force},
    {"Tens LC", u_none, kind_fixed, 60, "Load Combination Which Produces the Maximum Axial Tension", nullptr, u_none},
};
const result_column_layout columns_30126[] = {
    {"Label", u_none, kind_text, 80, "Label", nullptr, u_none},
    {"Pile", u_none, kind_fixed, 80, "Pile parameter set", nullptr, u_none},
    {"UC", u_none, kind_unity, 80, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Gov LC", u_none, kind_fixed, 80, "Load Combination Which Produces the Maximum Shear", nullptr, u_none},
    {"Location", u_none, kind_text, 80, "Pile Location", nullptr, u_none},
    {"Vuy[%s]", u_force, kind_value, 80, "Punching Shear Force", nullptr, u_force},
    {"Phi*Vny[%s]", u_force, kind_value, 80, "Allowable Punching Shear", nullptr, u_force},
};
const result_column_layout columns_30127[] = {
    {"Label", u_none, kind_text, 80, "Label", nullptr, u_none},
    {"Pile", u_none, kind_fixed, 80, "Pile parameter set", nullptr, u_none},
    {"Shape", u_none, kind_fixed, 50, "Pile Shape", nullptr, u_none},
    {"Location", u_none, kind_text, 80, "Pile Location", nullptr, u_none},
    {"Effective Depth[%s]", u_dimension, kind_value, 80, "Effective Depth", nullptr, u_dimension},
    {"L1[%s]", u_dimension, kind_value, 80, "Length of the Critical Section along the Local zz Axis", nullptr, u_dimension},
    {"L2[%s]", u_dimension, kind_value, 80, "Length of the Critical Section along the Local xx Axis", nullptr, u_dimension},
};
const result_column_layout columns_30135[] = {
    {"Label", u_none, kind_fixed, 75, "Pile cap label", nullptr, u_none},
    {"Pile Cap", u_none, kind_fixed, 75, "Pile cap parameter set", nullptr, u_none},
    {"UC Shear", u_none, kind_unity, 70, "UC shear", nullptr, u_none},
    {"Gov Pile(Shear)", u_none, kind_fixed, 68, "Pile label with max UC shear", nullptr, u_none},
    {"Gov LC(Shear)", u_none, kind_fixed, 64, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC Comp", u_none, kind_unity, 70, "UC axial compression", nullptr, u_none},
    {"Gov Pile(Comp)", u_none, kind_fixed, 68, "Pile label with max UC axial compression", nullptr, u_none},
    {"Gov LC(Comp)", u_none, kind_fixed, 64, "Load combination which produces the maximum compression", nullptr, u_none},
    {"UC Tens", u_none, kind_unity, 70, "UC axial tension", nullptr, u_none},
    {"Gov Pile(Tens)", u_none, kind_fixed, 68, "Pile label with max UC tension", nullptr, u_none},
    {"Gov LC(Tens)", u_none, kind_fixed, 64, "Load combination which produces the maximum tension", nullptr, u_none},
    {"UC Punch", u_none, kind_unity, 70, "UC punching shear", nullptr, u_none},
    {"Gov Pile(Punch)", u_none, kind_fixed, 68, "Pile label with max UC punching shear", nullptr, u_none},
    {"Gov LC(Punch)", u_none, kind_fixed, 64, "Load combination which produces the maximum punching shear", nullptr, u_none},
};
const result_column_layout columns_30131[] = {
    {"Label", u_none, kind_fixed, 75, "Pile cap label", nullptr, u_none},
    {"Pile Cap", u_none, kind_fixed, 75, "Pile cap parameter set", nullptr, u_none},
    {"Length[%s]", u_length, kind_fixed, 70, "Pile cap length", nullptr, u_length},
    {"Width[%s]", u_length, kind_fixed, 60, "Pile cap width", nullptr, u_length},
    {"Thickness[%s]", u_dimension, kind_fixed, 85, "Pile cap thickness", nullptr, u_dimension},
    {"Pedestal Ht[%s]", u_dimension, kind_fixed, 95, "Pedestal height", nullptr, u_dimension},
    {"Ped Xdim[%s]", u_dimension, kind_fixed, 85, "Pedestal cross section dimension in the local x direction (width)", nullptr, u_dimension},
    {"Ped Zdim[%s]", u_dimension, kind_fixed, 85, "Pedestal cross section dimension in the local z direction (length)", nullptr, u_dimension},
};
const result_column_layout columns_30132[] = {
    {"Label", u_none, kind_fixed, 75, "Pile cap label", nullptr, u_none},
    {"Pile Cap", u_none, kind_fixed, 75, "Pile cap parameter set", nullptr, u_none},
    {"Bot z Dir. Steel[%s^2]", u_dimension, kind_fixed, 125, "Pile cap bottom steel, along local z direction", nullptr, u_dimension_sq},
    {"Bot x Dir. Steel[%s^2]", u_dimension, kind_fixed, 125, "Pile cap bottom steel, along local x direction", nullptr, u_dimension_sq},
    {"Top z Dir. Steel[%s^2]", u_dimension, kind_fixed, 125, "Pile cap top steel, along local z direction", nullptr, u_dimension_sq},
    {"Top x Dir. Steel[%s^2]", u_dimension, kind_fixed, 125, "Pile cap top steel, along local x direction", nullptr, u_dimension_sq},
    {"Ped Long", u_none, kind_fixed, 85, "Pedestal longitudinal steel", nullptr, u_none},
    {"Ped Shear", u_none, kind_fixed, 85, "Pedestal shear steel", nullptr, u_none},
};
const result_column_layout columns_30133[] = {
    {"Label", u_none, kind_fixed, 75, "Pile cap label", nullptr, u_none},
    {"Pile Cap", u_none, kind_fixed, 75, "Pile cap parameter set", nullptr, u_none},
    {"Muxx[%s]", u_moment, kind_fixed, 75, "Pile cap maximum Mu for x-x flexure", nullptr, u_moment},
    {"Muxx LC", u_none, kind_fixed, 85, "Load combination for max Muxx", nullptr, u_none},
    {"Muzz[%s]", u_moment, kind_fixed, 75, "Pile cap maximum Mu for z-z flexure", nullptr, u_moment},
    {"Muzz LC", u_none, kind_fixed, 85, "Load combination for max Muzz", nullptr, u_none},
    {"Vu-p[%s]", u_force, kind_fixed, 75, "Pile cap pedestal punching shear", nullptr, u_force},
    {"Vu-p LC", u_none, kind_fixed, 85, "Load combination for max punching shear", nullptr, u_none},
    {"Vu-x[%s]", u_force, kind_fixed, 75, "Pile cap one way shear, x direction cut", nullptr, u_force},
    {"Vu-x LC", u_none, kind_fixed, 85, "Load combination for max one way shear, x direction cut", nullptr, u_none},
    {"Vu-z[%s]", u_force, kind_fixed, 75, "Pile cap one way shear, z direction cut", nullptr, u_force},
    {"Vu-z LC", u_none, kind_fixed, 90, "Load combination for max one way shear, z direction cut", nullptr, u_none},
};
const result_column_layout columns_30134[] = {
    {"Label", u_none, kind_fixed, 75, "Pile cap label", nullptr, u_none},
    {"Pile Cap", u_none, kind_fixed, 75, "Pile cap parameter set", nullptr, u_none},
    {"UC Bend", u_none, kind_unity, 80, "UC Bending", nullptr, u_none},
    {"UC Bend LC", u_none, kind_fixed, 85, "Load combination which produces the maximum UC bending", nullptr, u_none},
    {"UC Shear", u_none, kind_unity, 75, "UC shear", nullptr, u_none},
    {"UC Shear LC", u_none, kind_fixed, 90, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC Punch", u_none, kind_unity, 85, "UC punching shear", nullptr, u_none},
    {"UC Punch LC", u_none, kind_fixed, 100, "Load combination which produces the maximum punching shear", nullptr, u_none},
};
const result_column_layout columns_30141[] = {
    {"LC", u_none, kind_fixed, 80, "Load combination number", nullptr, u_none},
    {"Slab", u_none, kind_text, 80, "Slab label", nullptr, u_none},
    {"Mo-XX[%s]", u_moment, kind_value, 80, "Governing overturning moment about XX", nullptr, u_moment},
    {"Ms-XX[%s]", u_moment, kind_value, 80, "Governing stablizing moment about XX", nullptr, u_moment},
    {"Mo-ZZ[%s]", u_moment, kind_value, 80, "Governing overturning moment about ZZ", nullptr, u_moment},
    {"Ms-ZZ[%s]", u_moment, kind_value, 80, "Governing stablizing moment about ZZ", nullptr, u_moment},
    {"Ms-XX/Mo-XX", u_none, kind_safety, 130, "Ratio of Ms-XX to Mo-XX", nullptr, u_none},
    {"Ms-ZZ/Mo-ZZ", u_none, kind_safety, 130, "Ratio of Ms-ZZ to Mo-ZZ", nullptr, u_none},
};
const result_column_layout columns_30142[] = {
    {"LC", u_none, kind_fixed, 80, "Load combination number", nullptr, u_none},
    {"Slab", u_none, kind_text, 80, "Slab label", nullptr, u_none},
    {"Va-XX[%s]", u_force, kind_value, 80, "Applied lateral force to cause sliding along XX Axis", nullptr, u_force},
    {"Vr-XX[%s]", u_force, kind_value, 80, "Resisting lateral force against sliding along XX axis", nullptr, u_force},
    {"Va-ZZ[%s]", u_force, kind_value, 80, "Applied lateral force to cause sliding along ZZ axis", nullptr, u_force},
    {"Vr-ZZ[%s]", u_force, kind_value, 80, "Resisting lateral force against sliding along ZZ axis", nullptr, u_force},
    {"SR-XX", u_none, kind_safety, 80, "Ratio of Vr-XX to Va-XX", nullptr, u_none},
    {"SR-ZZ", u_none, kind_safety, 60, "Ratio of Vr-ZZ to Va-ZZ", nullptr, u_none},
};
const result_column_layout columns_900[] = {
    {"Joint", u_none, kind_fixed, 75, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Footing", u_none, kind_fixed, 75, "Footing parameter label", nullptr, u_none},
    {"Length[%s]", u_length, kind_fixed, 60, "Footing design length", nullptr, u_length},
    {"Width[%s]", u_length, kind_fixed, 60, "Footing design width", nullptr, u_length},
    {"Thickness[%s]", u_dimension, kind_fixed, 85, "Footing design thickness", nullptr, u_dimension},
    {"ex[%s]", u_dimension, kind_fixed, 85, "Pedestal eccentricity in the local x (width) direction", nullptr, u_dimension},
    {"ez[%s]", u_dimension, kind_fixed, 85, "Pedestal eccentricity in the local z (width) direction", nullptr, u_dimension},
    {"Pedestal Ht[%s]", u_dimension, kind_fixed, 85, "Pedestal height", nullptr, u_dimension},
    {"Ped Xdim[%s]", u_dimension, kind_fixed, 85, "Pedestal cross section dimension in the local x direction (width)", nullptr, u_dimension},
    {"Ped Zdim[%s]", u_dimension, kind_fixed, 85, "Pedestal cross section dimension in the local z direction (length)", nullptr, u_dimension},
};
const result_column_layout columns_901[] = {
    {"Joint", u_none, kind_fixed, 75, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Footing", u_none, kind_fixed, 75, "Footing parameter label", nullptr, u_none},
    {"Bot x Steel[%s^2]", u_dimension, kind_fixed, 100, "Footing bottom steel, local x direction (width)", nullptr, u_dimension_sq},
    {"Bot z Steel[%s^2]", u_dimension, kind_fixed, 100, "Footing bottom steel, local z direction (width)", nullptr, u_dimension_sq},
    {"Top x Steel[%s^2]", u_dimension, kind_fixed, 75, "Footing top steel, local x direction (width)", nullptr, u_dimension_sq},
    {"Top z Steel[%s^2]", u_dimension, kind_fixed, 75, "Footing top steel, local z direction (width)", nullptr, u_dimension_sq},
    {"Ped Long", u_none, kind_fixed, 85, "Pedestal longitudinal steel", nullptr, u_none},
    {"Ped Shear", u_none, kind_fixed, 85, "Pedestal shear steel", nullptr, u_none},
};
const result_column_layout columns_902[] = {
    {"Joint", u_none, kind_fixed, 75, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Footing", u_none, kind_fixed, 75, "Footing parameter label", nullptr, u_none},
    {"Bearing Ratio", u_none, kind_unity, 75, "Maximum/Allowable bearing ratio", nullptr, u_none},
    {"Bearing Pressure[%s]", u_area_load, kind_fixed, 75, "Maximum bearing pressure", nullptr, u_area_load},
    {"Gov LC", u_none, kind_fixed, 60, "Load combination for maximum bearing pressure", nullptr, u_none},
    {"UC Max", u_none, kind_unity, 75, "UC max for x-x flexure", nullptr, u_none},
    {"Muxx[%s]", u_moment, kind_fixed, 75, "Maximum Mu for x-x flexure", nullptr, u_moment},
    {"Gov LC", u_none, kind_fixed, 60, "Load combination for max Muxx", nullptr, u_none},
    {"UC Max", u_none, kind_unity, 75, "UC max for z-z flexure", nullptr, u_none},
    {"Muzz[%s]", u_moment, kind_fixed, 75, "Maximum Mu for z-z flexure", nullptr, u_moment},
    {"Gov LC", u_none, kind_fixed, 60, "Load combination for max Muzz", nullptr, u_none},
};
const result_column_layout columns_30147[] = {
    {"Joint", u_none, kind_fixed, 75, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Footing", u_none, kind_fixed, 75, "Footing parameter label", nullptr, u_none},
    {"UC Shear", u_none, kind_unity, 75, "UC shear", nullptr, u_none},
    {"Vux[%s]", u_force, kind_fixed, 75, "Vux", nullptr, u_force},
    {"Gov LC", u_none, kind_fixed, 60, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC Shear", u_none, kind_unity, 75, "UC shear", nullptr, u_none},
    {"Vuz[%s]", u_force, kind_fixed, 75, "Vuz", nullptr, u_force},
    {"Gov LC", u_none, kind_fixed, 60, "Load combination which produces the maximum shear", nullptr, u_none},
};
const result_column_layout columns_903[] = {
    {"Joint", u_none, kind_fixed, 75, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Footing", u_none, kind_fixed, 75, "Footing parameter label", nullptr, u_none},
    {"UC Bend", u_none, kind_unity, 100, "UC Bending", nullptr, u_none},
    {"UC Bend LC", u_none, kind_fixed, 100, "Load combination which produces the maximum UC bending", nullptr, u_none},
    {"UC Shear", u_none, kind_unity, 100, "UC shear", nullptr, u_none},
    {"UC Shear LC", u_none, kind_fixed, 100, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC Punch", u_none, kind_unity, 100, "UC punching shear", nullptr, u_none},
    {"UC Punch LC", u_none, kind_fixed, 100, "Load combination which produces the maximum punching shear", nullptr, u_none},
};
const result_column_layout columns_904[] = {
    {"Joint", u_none, kind_fixed, 75, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Footing", u_none, kind_fixed, 75, "Footing parameter label", nullptr, u_none},
    {"OSF-xx", u_none, kind_fixed, 75, "Minimum overturning safety factor, x-x rotation", nullptr, u_none},
    {"LC", u_none, kind_fixed, 35, "Load combination for minimum overturning safety factor, x-x rotation", nullptr, u_none},
    {"OSF-zz", u_none, kind_fixed, 75, "Minimum overturning safety factor, z-z rotation", nullptr, u_none},
    {"LC", u_none, kind_fixed, 35, "Load combination for minimum overturning safety factor, z-z rotation", nullptr, u_none},
    {"SR-xx", u_none, kind_fixed, 75, "Minimum sliding resistance safety Factor, x direction movement", nullptr, u_none},
    {"LC", u_none, kind_fixed, 35, "Load combination for minimum sliding resistance safety factor, x direction movement", nullptr, u_none},
    {"SR-zz", u_none, kind_fixed, 75, "Minimum sliding resistance safety factor, z direction movement", nullptr, u_none},
    {"LC", u_none, kind_fixed, 35, "Load combination for minimum sliding resistance safety factor, z direction movement", nullptr, u_none},
};
const result_column_layout columns_30161[] = {
    {"Label", u_none, kind_fixed, 90, "Wall Label", nullptr, u_none},
    {"Heel Flex UC", u_none, kind_unity, 90, "Heel Flex UC", nullptr, u_none},
    {"Heel Flex LC", u_none, kind_fixed, 90, "Load Combination Which Produces the Maximum Heel Flex UC", nullptr, u_none},
    {"Toe Flex UC", u_none, kind_unity, 90, "Toe Flex UC", nullptr, u_none},
    {"Toe Flex LC", u_none, kind_fixed, 90, "Load Combination Which Produces the Maximum Toe Flex UC", nullptr, u_none},
    {"Heel Shear UC", u_none, kind_unity, 100, "Heel Shear UC", nullptr, u_none},
    {"Heel Shear LC", u_none, kind_fixed, 100, "Load Combination Which Produces the Maximum Heel Shear UC", nullptr, u_none},
    {"Toe Shear UC", u_none, kind_unity, 90, "Toe Shear UC", nullptr, u_none},
    {"Toe Shear LC", u_none, kind_fixed, 90, "Load Combination Which Produces the Maximum Toe Shear LC", nullptr, u_none},
};
const result_column_layout columns_30162[] = {
    {"Label", u_none, kind_fixed, 100, "Wall Label", nullptr, u_none},
    {"UC Max Int", u_none, kind_unity, 100, "UC Max Internal", nullptr, u_none},
    {"UC Int LC", u_none, kind_fixed, 100, "Load Combination Which Produces the Maximum UC Internal", nullptr, u_none},
    {"UC Max Ext", u_none, kind_unity, 100, "UC Max External", nullptr, u_none},
    {"UC Ext LC", u_none, kind_fixed, 100, "Load Combination Which Produces the Maximum UC External", nullptr, u_none},
    {"Max Shear UC", u_none, kind_unity, 100, "Max Shear UC", nullptr, u_none},
    {"Max Shear LC", u_none, kind_fixed, 100, "Load Combination Which Produces the Maximum Shear UC", nullptr, u_none},
};
const result_column_layout columns_30163[] = {
    {"Label", u_none, kind_fixed, 120, "Wall Label", nullptr, u_none},
    {"Phi * Mn Int[%s]", u_moment_per_length, kind_fixed, 120, "Phi * Mn Internal", nullptr, u_moment},
    {"Phi * Mn Ext[%s]", u_moment_per_length, kind_fixed, 120, "Phi * Mn External", nullptr, u_moment},
    {"Wall Phi *Vn[%s]", u_linear_force, kind_fixed, 120, "Phi *Vn (Wall Shear)", nullptr, u_force},
    {"Phi * Mn Heel[%s]", u_moment_per_length, kind_fixed, 120, "Phi * Mn Heel", nullptr, u_moment},
    {"Phi * Vn Heel[%s]", u_linear_force, kind_fixed, 120, "Phi * Vn Heel", nullptr, u_force},
    {"Phi * Mn Toe[%s]", u_moment_per_length, kind_fixed, 120, "Phi * Mn Toe", nullptr, u_moment},
    {"Phi * Vn Toe[%s]", u_linear_force, kind_fixed, 100, "Phi * Vn Toe", nullptr, u_force},
};
const result_column_layout columns_30164[] = {
    {"Label", u_none, kind_fixed, 90, "Wall Label", nullptr, u_none},
    {"Wall Height[%s]", u_length, kind_fixed, 90, "Wall Height", nullptr, u_length},
    {"Wall Thick[%s]", u_dimension, kind_fixed, 90, "Wall Thickness", nullptr, u_dimension},
    {"Toe Length[%s]", u_length, kind_fixed, 90, "Toe Length", nullptr, u_length},
    {"Heel Length[%s]", u_length, kind_fixed, 110, "Heel Length", nullptr, u_length},
    {"Foot Thick[%s]", u_dimension, kind_fixed, 90, "Footing Thickness", nullptr, u_dimension},
    {"Key Depth[%s]", u_dimension, kind_fixed, 90, "Key Depth", nullptr, u_dimension},
    {"Key Width[%s]", u_dimension, kind_fixed, 90, "Key Width", nullptr, u_dimension},
};
const result_column_layout columns_30165[] = {
    {"Label", u_none, kind_fixed, 90, "Wall Label", nullptr, u_none},
    {"Int Wall Verts", u_none, kind_fixed, 90, "Wall Vertical Bars(Internal)", nullptr, u_none},
    {"Ext Wall Verts", u_none, kind_fixed, 90, "Wall Vertical Bars(External)", nullptr, u_none},
    {"Wall Horz Bars", u_none, kind_fixed, 100, "Wall Horizontal Bars", nullptr, u_none},
    {"Foot Top Bars", u_none, kind_fixed, 90, "Footing Top Bars", nullptr, u_none},
    {"Foot Bot Bars", u_none, kind_fixed, 90, "Footing Bottom Bars", nullptr, u_none},
    {"Foot Long Bars", u_none, kind_fixed, 100, "Footing Longitudinal Bars", nullptr, u_none},
    {"Dowel Bars", u_none, kind_fixed, 120, "Dowel Bars", nullptr, u_none},
};
const result_column_layout columns_30166[] = {
    {"Label", u_none, kind_fixed, 80, "Wall Label", nullptr, u_none},
    {"Bearing UC", u_none, kind_unity, 80, "Bearing UC", nullptr, u_none},
    {"Bearing LC", u_none, kind_fixed, 80, "Load Combination Which Produces the Maximum Bearing UC", nullptr, u_none},
    {"Max Bearing[%s]", u_area_load, kind_fixed, 110, "Maximum Bearing Pressure", nullptr, u_area_load},
    {"OT UC", u_none, kind_unity, 80, "Overturning UC", nullptr, u_none},
    {"OT UC LC", u_none, kind_fixed, 80, "Load Combination Which Produces the Maximum OT UC", nullptr, u_none},
    {"MOT[%s]", u_moment_per_length, kind_fixed, 80, "Maximum Overturning Moment", nullptr, u_moment},
    {"Sliding UC", u_none, kind_unity, 80, "Sliding UC", nullptr, u_none},
    {"Sliding LC", u_none, kind_fixed, 80, "Load Combination Which Produces the Maximum Sliding UC", nullptr, u_none},
    {"Sliding Force[%s]", u_linear_force, kind_fixed, 110, "Maximum Sliding Force", nullptr, u_force},
};
const result_column_layout columns_12062[] = {
    {"Message", u_none, kind_fixed, 600, nullptr, nullptr, u_none},
};

// The two-dimensional frame program shows the in-plane components only.
const result_column_layout columns_30110_2d[] = {
    {"LC", u_none, kind_fixed, 25, "Load Combination Number", nullptr, u_none},
    {"Point Label", u_none, kind_text, 100, "Point Label", nullptr, u_none},
    {"X [%s]", u_force, kind_value, 60, "Reaction in the global X direction", nullptr, u_force},
    {"Y [%s]", u_force, kind_value, 60, "Reaction in the global Y direction", nullptr, u_force},
    {"MZ [%s]", u_moment, kind_value, 60, "Reaction about the global Z axis", nullptr, u_moment},
};

const result_table_layout foundation_layouts[] = {
    {30103, "Soil Pressures", 5, columns_30103, "BROWSER_POPUP_MENU", 857, 30146, 32},
    {30143, "Slab Soil Pressures", 6, columns_30143, "FND_SAFETYFACTOR_BROWSER_POPUP_MENU", 857, 30146, 32},
    {30144, "Beam Soil Pressures", 6, columns_30144, "FND_SAFETYFACTOR_BROWSER_POPUP_MENU", 857, 30146, 32},
    {30145, "Footing Soil Pressures", 6, columns_30145, "FND_SAFETYFACTOR_BROWSER_POPUP_MENU", 857, 30146, 32},
    {30109, "Point Deflections ", 5, columns_30109, "BROWSER_POPUP_MENU", 857, -1, 0},
    {30110, "Point Reactions", 8, columns_30110, "BROWSER_POPUP_MENU", 857, -1, 0},
    {30114, "Plate Forces ", 7, columns_30114, "BROWSER_POPUP_MENU", 857, -1, 0},
    {30115, "Plate Corner Forces ", 6, columns_30115, "BROWSER_POPUP_MENU", 857, -1, 0},
    {30104, "Beam Section Forces", 6, columns_30104, "MEMBER_BROWSER_POPUP_MENU", 856, -1, 0},
    {30105, "Beam Design Results ", 11, columns_30105, "FND_PED_BROWSER_POPUP_MENU", 868, -1, 0},
    {30106, "Beam Bending Reinforcement ", 9, columns_30106, "FND_PED_BROWSER_POPUP_MENU", 868, 30116, 32},
    {30107, "Beam Shear Reinforcement ", 6, columns_30107, "FND_PED_BROWSER_POPUP_MENU", 868, 30116, 32},
    {30108, "Strip Reinforcing", 9, columns_30108, "FND_BROWSER_DESIGNSTRIP_POPUP_MENU", 868, 524, 32},
    {30102, "Design Cut Results", 9, columns_30102, "FND_BROWSER_DESIGNSTRIP_POPUP_MENU", 868, 524, 32},
    {30123, "Pedestal Design Values", 8, columns_30123, "FND_PED_BROWSER_POPUP_MENU", 868, 30122, 32},
    {30120, "Pedestal Punching Shear Values", 9, columns_30120, "FND_PED_BROWSER_POPUP_MENU", 868, 30122, 32},
    {30121, "Pedestal Punching Shear Geometries", 10, columns_30121, "FND_PED_BROWSER_POPUP_MENU", 868, 30122, 32},
    {30129, "Pile Design Checks", 11, columns_30129, "FND_PILE_BROWSER_POPUP_MENU", 40000, 30128, 32},
    {30126, "Pile Punching Shear Values", 7, columns_30126, "FND_PILE_BROWSER_POPUP_MENU", 40000, 30128, 32},
    {30127, "Pile Punching Shear Geometries", 7, columns_30127, "FND_PILE_BROWSER_POPUP_MENU", 40000, 30128, 32},
    {30135, "Pile Cap Code Check", 14, columns_30135, "FND_PILE_BROWSER_POPUP_MENU", 868, 30130, 32},
    {30131, "Pile Cap Geometry", 8, columns_30131, "FND_PILE_BROWSER_POPUP_MENU", 868, 30130, 32},
    {30132, "Pile Cap Steel", 8, columns_30132, "FND_PILE_BROWSER_POPUP_MENU", 868, 30130, 32},
    {30133, "Pile Cap Maximum Forces", 12, columns_30133, "FND_PILE_BROWSER_POPUP_MENU", 868, 30130, 32},
    {30134, "Pile Cap Pedestal", 8, columns_30134, "FND_PILE_BROWSER_POPUP_MENU", 868, 30130, 32},
    {30141, "Slab Overturning Safety Factors", 8, columns_30141, "FND_SAFETYFACTOR_BROWSER_POPUP_MENU", 40000, 30140, 32},
    {30142, "Slab Sliding Safety Factors", 8, columns_30142, "FND_SAFETYFACTOR_BROWSER_POPUP_MENU", 40000, 30140, 32},
    {900, "Footing Geometry", 10, columns_900, "FOOTING_BROWSER_POPUP_MENU", 868, 512, 32},
    {901, "Footing Steel", 8, columns_901, "FOOTING_BROWSER_POPUP_MENU", 868, 512, 32},
    {902, "Footing Code Check", 11, columns_902, "FOOTING_BROWSER_POPUP_MENU", 868, 512, 32},
    {30147, "Footing Shear Check", 8, columns_30147, "FOOTING_BROWSER_POPUP_MENU", 868, 512, 32},
    {903, "Footing Pedestal", 8, columns_903, "FOOTING_BROWSER_POPUP_MENU", 868, 512, 32},
    {904, "Footing Safety Factors", 10, columns_904, "FOOTING_BROWSER_POPUP_MENU", 868, 512, 32},
    {30161, "Retaining Wall Footing Code Check", 9, columns_30161, "FND_RETAINWALL_BROWSER_POPUP_MENU", 868, 30160, 32},
    {30162, "Retaining Wall Code Check", 7, columns_30162, "FND_RETAINWALL_BROWSER_POPUP_MENU", 868, 30160, 32},
    {30163, "Retaining Wall Capacity", 8, columns_30163, "FND_RETAINWALL_BROWSER_POPUP_MENU", 868, 30160, 32},
    {30164, "Retaining Wall Geometry", 8, columns_30164, "FND_RETAINWALL_BROWSER_POPUP_MENU", 868, 30160, 32},
    {30165, "Retaining Wall Steel", 8, columns_30165, "FND_RETAINWALL_BROWSER_POPUP_MENU", 868, 30160, 32},
    {30166, "Retaining Wall Stability", 10, columns_30166, "FND_RETAINWALL_BROWSER_POPUP_MENU", 868, 30160, 32},
    {12062, " Warning Log", 1, columns_12062, "FND_BROWSER_POPUP_MENU", 864, -1, 0},
};

const result_table_layout reactions_2d{30110, "Point Reactions", 5, columns_30110_2d, "BROWSER_POPUP_MENU", 857, -1, 0};

} // namespace

const result_table_layout* result_table_layout_of(int32_t table_id)
{
    if (table_id == 30110 && product_variant == 1)
        return &reactions_2d;
    for (const result_table_layout& layout : foundation_layouts)
        if (layout.table_id == table_id)
            return &layout;
    return nullptr;
}

const result_table_layout* result_table_layouts(int32_t* count)
{
    *count = static_cast<int32_t>(sizeof foundation_layouts / sizeof foundation_layouts[0]);
    return foundation_layouts;
}
