#include "sheets/result_tables.h"

namespace {

const result_column_layout columns_900[] = {
    {"Point footing is ass", u_none, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Label", u_none, "Footing parameter label", nullptr, u_none},
    {"Length[%s]", u_length, "Footing design length", nullptr, u_length},
    {"Width[%s]", u_length, "Footing design width", nullptr, u_length},
    {"Thickness[%s]", u_dimension, "Footing design thickness", nullptr, u_dimension},
    {"ex[%s]", u_dimension, "Pedestal eccentricity in the local x (width) direction", nullptr, u_dimension},
    {"ez[%s]", u_dimension, "Pedestal eccentricity in the local z (width) direction", nullptr, u_dimension},
    {"Pedestal Ht[%s]", u_dimension, "Pedestal height", nullptr, u_dimension},
    {"Ped Xdim[%s]", u_dimension, "Pedestal cross section dimension in the local x direction (width)", nullptr, u_dimension},
    {"Ped Zdim[%s]", u_dimension, "Pedestal cross section dimension in the local z direction (length)", nullptr, u_dimension},
};
const result_column_layout columns_901[] = {
    {"Point footing is ass", u_none, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Label", u_none, "Footing parameter label", nullptr, u_none},
    {"Bot x Steel[%s^2]", u_dimension, "Footing bottom steel, local x direction (width)", nullptr, u_dimension_sq},
    {"Bot z Steel[%s^2]", u_dimension, "Footing bottom steel, local z direction (width)", nullptr, u_dimension_sq},
    {"Top x Steel[%s^2]", u_dimension, "Footing top steel, local x direction (width)", nullptr, u_dimension_sq},
    {"Top z Steel[%s^2]", u_dimension, "Footing top steel, local z direction (width)", nullptr, u_dimension_sq},
    {"Pedestal longitudina", u_none, "Pedestal longitudinal steel", nullptr, u_none},
    {"Pedestal shear steel", u_none, "Pedestal shear steel", nullptr, u_none},
};
const result_column_layout columns_902[] = {
    {"Point footing is ass", u_none, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Label", u_none, "Footing parameter label", nullptr, u_none},
    {"Maximum/Allowable be", u_none, "Maximum/Allowable bearing ratio", nullptr, u_none},
    {"Bearing Pressure[%s]", u_area_load, "Maximum bearing pressure", nullptr, u_area_load},
    {"Load combination for", u_none, "Load combination for maximum bearing pressure", nullptr, u_none},
    {"UC max for x-x flexu", u_none, "UC max for x-x flexure", nullptr, u_none},
    {"Muxx[%s]", u_moment, "Maximum Mu for x-x flexure", nullptr, u_moment},
    {"Load combination for", u_none, "Load combination for max Muxx", nullptr, u_none},
    {"UC max for z-z flexu", u_none, "UC max for z-z flexure", nullptr, u_none},
    {"Muzz[%s]", u_moment, "Maximum Mu for z-z flexure", nullptr, u_moment},
    {"Load combination for", u_none, "Load combination for max Muzz", nullptr, u_none},
};
const result_column_layout columns_903[] = {
    {"Point footing is ass", u_none, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Label", u_none, "Footing parameter label", nullptr, u_none},
    {"UC Bending", u_none, "UC Bending", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum UC bending", nullptr, u_none},
    {"UC shear", u_none, "UC shear", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC punching shear", u_none, "UC punching shear", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum punching shear", nullptr, u_none},
};
const result_column_layout columns_904[] = {
    {"Point footing is ass", u_none, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Label", u_none, "Footing parameter label", nullptr, u_none},
    {"Minimum overturning", u_none, "Minimum overturning safety factor, x-x rotation", nullptr, u_none},
    {"Load combination for", u_none, "Load combination for minimum overturning safety factor, x-x rotation", nullptr, u_none},
    {"Minimum overturning", u_none, "Minimum overturning safety factor, z-z rotation", nullptr, u_none},
    {"Load combination for", u_none, "Load combination for minimum overturning safety factor, z-z rotation", nullptr, u_none},
    {"Minimum sliding resi", u_none, "Minimum sliding resistance safety Factor, x direction movement", nullptr, u_none},
    {"Load combination for", u_none, "Load combination for minimum sliding resistance safety factor, x direction movement", nullptr, u_none},
    {"Minimum sliding resi", u_none, "Minimum sliding resistance safety factor, z direction movement", nullptr, u_none},
    {"Load combination for", u_none, "Load combination for minimum sliding resistance safety factor, z direction movement", nullptr, u_none},
};
const result_column_layout columns_30102[] = {
    {"Label", u_none, "Label", nullptr, u_none},
    {"UC Top", u_none, "UC Top", nullptr, u_none},
    {"UC Bot", u_none, "UC Bot", nullptr, u_none},
    {"Shear UC", u_none, "Shear UC", nullptr, u_none},
    {"Phi*Mnz Top[%s]", u_moment, "Phi*Mnz Top", nullptr, u_moment},
    {"Phi*Mnz Bot[%s]", u_moment, "Phi*Mnz Bot", nullptr, u_moment},
    {"Phi*Vny[%s]", u_force, "Phi*Vny", nullptr, u_force},
    {"Top Flex Bars", u_none, "Top Flex Bars", nullptr, u_none},
    {"Mid Bars if the Opti", u_none, "Mid Bars if the Option Selected Otherwise Bot Bars", nullptr, u_none},
};
const result_column_layout columns_30103[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Point Label", nullptr, u_none},
    {"UC", u_none, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, "Allowable Bearing", nullptr, u_area_load},
};
const result_column_layout columns_30104[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Beam Label", nullptr, u_none},
    {"Location number, alo", u_none, "Location number, along beam, of reported forces. (See Help)", nullptr, u_none},
    {"y Shear[%s]", u_force, "Shear force in beam local y-axis direction", nullptr, u_force},
    {"Torque[%s]", u_moment, "Torsional moment about the beam local x-axis", nullptr, u_moment},
    {"z-z Moment[%s]", u_moment, "Moment about the beam local z-axis", nullptr, u_moment},
};
const result_column_layout columns_30105[] = {
    {"Label", u_none, "Beam Label", nullptr, u_none},
    {"Beam Design Shape", u_none, "Beam Design Shape", nullptr, u_none},
    {"Maximum Unity Check", u_none, "Maximum Unity Check for top of beam (ratio of required stength to actual strength)", nullptr, u_none},
    {"Loc[%s]", u_length, "Location, along member, where the maximum top unity check occurs", nullptr, u_length},
    {"Maximum Unity Check", u_none, "Maximum Unity Check for bottom of beam (ratio of required stength to actual strength)", nullptr, u_none},
    {"Loc[%s]", u_length, "Location, along member, where the maximum bottom unity check occurs", nullptr, u_length},
    {"Maximum Shear Check", u_none, "Maximum Shear Check (ratio of required shear stength to actual shear strength)", nullptr, u_none},
    {"Loc[%s]", u_length, "Location, along member, where the maximum shear check occurs", nullptr, u_length},
    {"Phi*Mnz Top[%s]", u_moment, "Factored Moment Capacity for the top of the beam at its critical location", nullptr, u_moment},
    {"Phi*Mnz Bot[%s]", u_moment, "Factored Moment Capacity for the bottom of the beam at its critical location", nullptr, u_moment},
    {"Phi*Vny[%s]", u_force, "Factored Shear Capacity at its critical location", nullptr, u_force},
};
const result_column_layout columns_30106[] = {
    {"Label", u_none, "Beam Label", nullptr, u_none},
    {"Beam Design Shape", u_none, "Beam Design Shape", nullptr, u_none},
    {"Beam Span number", u_none, "Beam Span number", nullptr, u_none},
    {"Main Reinforcing for", u_none, "Main Reinforcing for the Top Left of Beam Span", nullptr, u_none},
    {"Main Reinforcing for", u_none, "Main Reinforcing for the Bottom Left of Beam Span", nullptr, u_none},
    {"Main Reinforcing for", u_none, "Main Reinforcing for the Middle Section of the Beam Span", nullptr, u_none},
    {"Main Reinforcing for", u_none, "Main Reinforcing for the Middle Section of the Beam Span", nullptr, u_none},
    {"Main Reinforcing for", u_none, "Main Reinforcing for the Top Right of Beam Span", nullptr, u_none},
    {"Main Reinforcing for", u_none, "Main Reinforcing for the Bottom Right of Beam Span", nullptr, u_none},
};
const result_column_layout columns_30107[] = {
    {"Label", u_none, "Beam Label", nullptr, u_none},
    {"Beam Span number", u_none, "Beam Span number", nullptr, u_none},
    {"Shear Reinforcing in", u_none, "Shear Reinforcing in Region 1", nullptr, u_none},
    {"Shear Reinforcing in", u_none, "Shear Reinforcing in Region 2", nullptr, u_none},
    {"Shear Reinforcing in", u_none, "Shear Reinforcing in Region 3", nullptr, u_none},
    {"Shear Reinforcing in", u_none, "Shear Reinforcing in Region 4", nullptr, u_none},
};
const result_column_layout columns_30108[] = {
    {"Label", u_none, "Srip Label", nullptr, u_none},
    {"UC Top", u_none, "UC Top", nullptr, u_none},
    {"Top Bars", u_none, "Top Bars", nullptr, u_none},
    {"Design Cut Label Wit", u_none, "Design Cut Label With Max UC Top", nullptr, u_none},
    {"UC Bot", u_none, "UC Bot", nullptr, u_none},
    {"Mid Bars if the Opti", u_none, "Mid Bars if the Option Selected Otherwise Bot Bars", nullptr, u_none},
    {"Design Cut Label Wit", u_none, "Design Cut Label With Max UC Bot", nullptr, u_none},
    {"UC Shear", u_none, "UC Shear", nullptr, u_none},
    {"Design Cut Label Wit", u_none, "Design Cut Label With Max UC Shear", nullptr, u_none},
};
const result_column_layout columns_30109[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Point Label", nullptr, u_none},
    {"Y [%s]", u_deflection, "Point deflection in the global Y direction", nullptr, u_deflection},
    {"Point rotation about", u_none, "Point rotation about the global X axis", nullptr, u_radians},
    {"Point rotation about", u_none, "Point rotation about the global Z axis", nullptr, u_radians},
};
const result_column_layout columns_30110[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Point Label", nullptr, u_none},
    {"X [%s]", u_force, "Reaction in the global X direction", nullptr, u_force},
    {"Y [%s]", u_force, "Reaction in the global Y direction", nullptr, u_force},
    {"Z [%s]", u_force, "Reaction in the global Z direction", nullptr, u_force},
    {"Reaction about the g", u_none, "Reaction about the global X axis", nullptr, u_moment},
    {"Reaction about the g", u_none, "Reaction about the global Y axis", nullptr, u_moment},
    {"Reaction about the g", u_none, "Reaction about the global Z axis", nullptr, u_moment},
};
const result_column_layout columns_30114[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Plate Label", nullptr, u_none},
    {"Qx[%s]", u_force, "Transverse shear, on face perpendicular to the local x-axis", nullptr, u_force},
    {"Qy[%s]", u_force, "Transverse shear, on face perpendicular to the local y-axis", nullptr, u_force},
    {"Mx[%s]", u_moment, "Moment causing local x-direction stresses on the element top", nullptr, u_moment},
    {"My[%s]", u_moment, "Moment causing local y-direction stresses on the element top", nullptr, u_moment},
    {"Mxy[%s]", u_moment, "Moment causing out of plane warping-twist in the element", nullptr, u_moment},
};
const result_column_layout columns_30115[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Plate Label", nullptr, u_none},
    {"Plate corner", u_none, "Plate corner", nullptr, u_none},
    {"Y[%s]", u_force, "Corner force in the global Y direction", nullptr, u_force},
    {"MX[%s]", u_moment, "Corner moment about the global X-axis", nullptr, u_moment},
    {"MZ[%s]", u_moment, "Corner moment about the global Z-axis", nullptr, u_moment},
};
const result_column_layout columns_30120[] = {
    {"Label", u_none, "Label", nullptr, u_none},
    {"Unity Check (Ratio o", u_none, "Unity Check (Ratio of Total Shear Stress to Allowable Shear Stress)", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Shear Stress", nullptr, u_none},
    {"Pedestal Location", u_none, "Pedestal Location", nullptr, u_none},
    {"Vuy[%s]", u_force, "Factored Shear Force", nullptr, u_force},
    {"Muz[%s]", u_moment, "Factored Moment about the Local zz Axis", nullptr, u_moment},
    {"Mux[%s]", u_moment, "Factored Moment about the Local xx Axis", nullptr, u_moment},
    {"Total Stress[%s]", u_stress, "Direct Shear + Shear due to Moment", nullptr, u_stress},
    {"Phi*Vny[%s]", u_stress, "Allowable Shear Stress", nullptr, u_stress},
};
const result_column_layout columns_30121[] = {
    {"Label", u_none, "Label", nullptr, u_none},
    {"Pedestal Shape", u_none, "Pedestal Shape", nullptr, u_none},
    {"Pedestal Location", u_none, "Pedestal Location", nullptr, u_none},
    {"Effective Depth[%s]", u_dimension, "Effective Depth", nullptr, u_dimension},
    {"L1[%s]", u_dimension, "Length of the Critical Section along the Local zz Axis", nullptr, u_dimension},
    {"L2[%s]", u_dimension, "Length of the Critical Section along the Local xx Axis", nullptr, u_dimension},
    {"Polar Moment-xx[%s^4]", u_dimension, "Polar Moment of Inertia about the Local xx Axis", nullptr, u_dimension_4},
    {"Polar Moment-zz[%s^4]", u_dimension, "Polar Moment of Inertia about the Local zz Axis", nullptr, u_dimension_4},
    {"Gamma Factor about t", u_none, "Gamma Factor about the Local xx Axis", nullptr, u_none},
    {"Gamma Factor about t", u_none, "Gamma Factor about the Local zz Axis", nullptr, u_none},
};
const result_column_layout columns_30123[] = {
    {"Label", u_none, "Label", nullptr, u_none},
    {"Maximum Bending Chec", u_none, "Maximum Bending Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Load Combination tha", u_none, "Load Combination that Produces the Maximum Code Check", nullptr, u_none},
    {"Maximum Shear Check", u_none, "Maximum Shear Check (Ratio of Required Shear Stength to Actual Shear Strength)", nullptr, u_none},
    {"Local Axis Direction", u_none, "Local Axis Direction of the Controlling Shear", nullptr, u_none},
    {"Strength Reduction F", u_none, "Strength Reduction Factor Used for the Maximum Code Check", nullptr, u_none},
    {"Pedestal Longitudina", u_none, "Pedestal Longitudinal Steel", nullptr, u_none},
    {"Pedestal Shear Steel", u_none, "Pedestal Shear Steel", nullptr, u_none},
};
const result_column_layout columns_30126[] = {
    {"Label", u_none, "Label", nullptr, u_none},
    {"Pile parameter set", u_none, "Pile parameter set", nullptr, u_none},
    {"Unity Check (Ratio o", u_none, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Shear", nullptr, u_none},
    {"Pile Location", u_none, "Pile Location", nullptr, u_none},
    {"Vuy[%s]", u_force, "Punching Shear Force", nullptr, u_force},
    {"Phi*Vny[%s]", u_force, "Allowable Punching Shear", nullptr, u_force},
};
const result_column_layout columns_30127[] = {
    {"Label", u_none, "Label", nullptr, u_none},
    {"Pile parameter set", u_none, "Pile parameter set", nullptr, u_none},
    {"Pile Shape", u_none, "Pile Shape", nullptr, u_none},
    {"Pile Location", u_none, "Pile Location", nullptr, u_none},
    {"Effective Depth[%s]", u_dimension, "Effective Depth", nullptr, u_dimension},
    {"L1[%s]", u_dimension, "Length of the Critical Section along the Local zz Axis", nullptr, u_dimension},
    {"L2[%s]", u_dimension, "Length of the Critical Section along the Local xx Axis", nullptr, u_dimension},
};
const result_column_layout columns_30129[] = {
    {"Label", u_none, "Label", nullptr, u_none},
    {"Pile parameter set", u_none, "Pile parameter set", nullptr, u_none},
    {"Unity Check (Ratio o", u_none, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Shear[%s]", u_force, "Maximum Shear in the Pile", nullptr, u_force},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Shear", nullptr, u_none},
    {"Unity Check (Ratio o", u_none, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Comp[%s]", u_force, "Maximum Axial Compression in the Pile", nullptr, u_force},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Axial Compression", nullptr, u_none},
    {"Unity Check (Ratio o", u_none, "Unity Check (Ratio of Required Stength to Actual Strength)", nullptr, u_none},
    {"Tens[%s]", u_force, "Maximum Axial Tension in the Pile", nullptr, u_force},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Axial Tension", nullptr, u_none},
};
const result_column_layout columns_30131[] = {
    {"Label", u_none, "Pile cap label", nullptr, u_none},
    {"Pile cap parameter s", u_none, "Pile cap parameter set", nullptr, u_none},
    {"Length[%s]", u_length, "Pile cap length", nullptr, u_length},
    {"Width[%s]", u_length, "Pile cap width", nullptr, u_length},
    {"Thickness[%s]", u_dimension, "Pile cap thickness", nullptr, u_dimension},
    {"Pedestal Ht[%s]", u_dimension, "Pedestal height", nullptr, u_dimension},
    {"Ped Xdim[%s]", u_dimension, "Pedestal cross section dimension in the local x direction (width)", nullptr, u_dimension},
    {"Ped Zdim[%s]", u_dimension, "Pedestal cross section dimension in the local z direction (length)", nullptr, u_dimension},
};
const result_column_layout columns_30132[] = {
    {"Label", u_none, "Pile cap label", nullptr, u_none},
    {"Pile cap parameter s", u_none, "Pile cap parameter set", nullptr, u_none},
    {"Bot z Dir. Steel[%s^2]", u_dimension, "Pile cap bottom steel, along local z direction", nullptr, u_dimension_sq},
    {"Bot x Dir. Steel[%s^2]", u_dimension, "Pile cap bottom steel, along local x direction", nullptr, u_dimension_sq},
    {"Top z Dir. Steel[%s^2]", u_dimension, "Pile cap top steel, along local z direction", nullptr, u_dimension_sq},
    {"Top x Dir. Steel[%s^2]", u_dimension, "Pile cap top steel, along local x direction", nullptr, u_dimension_sq},
    {"Pedestal longitudina", u_none, "Pedestal longitudinal steel", nullptr, u_none},
    {"Pedestal shear steel", u_none, "Pedestal shear steel", nullptr, u_none},
};
const result_column_layout columns_30133[] = {
    {"Label", u_none, "Pile cap label", nullptr, u_none},
    {"Pile cap parameter s", u_none, "Pile cap parameter set", nullptr, u_none},
    {"Muxx[%s]", u_moment, "Pile cap maximum Mu for x-x flexure", nullptr, u_moment},
    {"Load combination for", u_none, "Load combination for max Muxx", nullptr, u_none},
    {"Muzz[%s]", u_moment, "Pile cap maximum Mu for z-z flexure", nullptr, u_moment},
    {"Load combination for", u_none, "Load combination for max Muzz", nullptr, u_none},
    {"Vu-p[%s]", u_force, "Pile cap pedestal punching shear", nullptr, u_force},
    {"Load combination for", u_none, "Load combination for max punching shear", nullptr, u_none},
    {"Vu-x[%s]", u_force, "Pile cap one way shear, x direction cut", nullptr, u_force},
    {"Load combination for", u_none, "Load combination for max one way shear, x direction cut", nullptr, u_none},
    {"Vu-z[%s]", u_force, "Pile cap one way shear, z direction cut", nullptr, u_force},
    {"Load combination for", u_none, "Load combination for max one way shear, z direction cut", nullptr, u_none},
};
const result_column_layout columns_30134[] = {
    {"Label", u_none, "Pile cap label", nullptr, u_none},
    {"Pile cap parameter s", u_none, "Pile cap parameter set", nullptr, u_none},
    {"UC Bending", u_none, "UC Bending", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum UC bending", nullptr, u_none},
    {"UC shear", u_none, "UC shear", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC punching shear", u_none, "UC punching shear", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum punching shear", nullptr, u_none},
};
const result_column_layout columns_30135[] = {
    {"Label", u_none, "Pile cap label", nullptr, u_none},
    {"Pile cap parameter s", u_none, "Pile cap parameter set", nullptr, u_none},
    {"UC shear", u_none, "UC shear", nullptr, u_none},
    {"Pile label with max", u_none, "Pile label with max UC shear", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC axial compression", u_none, "UC axial compression", nullptr, u_none},
    {"Pile label with max", u_none, "Pile label with max UC axial compression", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum compression", nullptr, u_none},
    {"UC axial tension", u_none, "UC axial tension", nullptr, u_none},
    {"Pile label with max", u_none, "Pile label with max UC tension", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum tension", nullptr, u_none},
    {"UC punching shear", u_none, "UC punching shear", nullptr, u_none},
    {"Pile label with max", u_none, "Pile label with max UC punching shear", nullptr, u_none},
    {"Load combination whi", u_none, "Load combination which produces the maximum punching shear", nullptr, u_none},
};
const result_column_layout columns_30141[] = {
    {"LC", u_none, "Load combination number", nullptr, u_none},
    {"Label", u_none, "Slab label", nullptr, u_none},
    {"Mo-XX[%s]", u_moment, "Governing overturning moment about XX", nullptr, u_moment},
    {"Ms-XX[%s]", u_moment, "Governing stablizing moment about XX", nullptr, u_moment},
    {"Mo-ZZ[%s]", u_moment, "Governing overturning moment about ZZ", nullptr, u_moment},
    {"Ms-ZZ[%s]", u_moment, "Governing stablizing moment about ZZ", nullptr, u_moment},
    {"Ratio of Ms-XX to Mo", u_none, "Ratio of Ms-XX to Mo-XX", nullptr, u_none},
    {"Ratio of Ms-ZZ to Mo", u_none, "Ratio of Ms-ZZ to Mo-ZZ", nullptr, u_none},
};
const result_column_layout columns_30142[] = {
    {"LC", u_none, "Load combination number", nullptr, u_none},
    {"Label", u_none, "Slab label", nullptr, u_none},
    {"Va-XX[%s]", u_force, "Applied lateral force to cause sliding along XX Axis", nullptr, u_force},
    {"Vr-XX[%s]", u_force, "Resisting lateral force against sliding along XX axis", nullptr, u_force},
    {"Va-ZZ[%s]", u_force, "Applied lateral force to cause sliding along ZZ axis", nullptr, u_force},
    {"Vr-ZZ[%s]", u_force, "Resisting lateral force against sliding along ZZ axis", nullptr, u_force},
    {"Ratio of Vr-XX to Va", u_none, "Ratio of Vr-XX to Va-XX", nullptr, u_none},
    {"Ratio of Vr-ZZ to Va", u_none, "Ratio of Vr-ZZ to Va-ZZ", nullptr, u_none},
};
const result_column_layout columns_30143[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Slab Label", nullptr, u_none},
    {"UC", u_none, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, "Allowable Bearing", nullptr, u_area_load},
    {"Point Label with Max", u_none, "Point Label with Maximum UC", nullptr, u_none},
};
const result_column_layout columns_30144[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Beam Label", nullptr, u_none},
    {"UC", u_none, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, "Allowable Bearing", nullptr, u_area_load},
    {"Point Label with Max", u_none, "Point Label with Maximum UC", nullptr, u_none},
};
const result_column_layout columns_30145[] = {
    {"LC", u_none, "Load Combination Number", nullptr, u_none},
    {"Label", u_none, "Footing Definition - Point Label", nullptr, u_none},
    {"UC", u_none, "Ratio of Soil Pressure to Allowable Bearing", nullptr, u_none},
    {"Soil Pressure[%s]", u_area_load, "Soil Pressure", nullptr, u_area_load},
    {"Allowable Bearing[%s]", u_area_load, "Allowable Bearing", nullptr, u_area_load},
    {"Footing Corner with", u_none, "Footing Corner with Maximum UC", nullptr, u_none},
};
const result_column_layout columns_30147[] = {
    {"Point footing is ass", u_none, "Point footing is assigned to", "Joint footing is assigned to", u_none},
    {"Label", u_none, "Footing parameter label", nullptr, u_none},
    {"UC shear", u_none, "UC shear", nullptr, u_none},
    {"Vux[%s]", u_force, "Vux", nullptr, u_force},
    {"Load combination whi", u_none, "Load combination which produces the maximum shear", nullptr, u_none},
    {"UC shear", u_none, "UC shear", nullptr, u_none},
    {"Vuz[%s]", u_force, "Vuz", nullptr, u_force},
    {"Load combination whi", u_none, "Load combination which produces the maximum shear", nullptr, u_none},
};
const result_column_layout columns_30161[] = {
    {"Label", u_none, "Wall Label", nullptr, u_none},
    {"Heel Flex UC", u_none, "Heel Flex UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Heel Flex UC", nullptr, u_none},
    {"Toe Flex UC", u_none, "Toe Flex UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Toe Flex UC", nullptr, u_none},
    {"Heel Shear UC", u_none, "Heel Shear UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Heel Shear UC", nullptr, u_none},
    {"Toe Shear UC", u_none, "Toe Shear UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Toe Shear LC", nullptr, u_none},
};
const result_column_layout columns_30162[] = {
    {"Label", u_none, "Wall Label", nullptr, u_none},
    {"UC Max Internal", u_none, "UC Max Internal", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum UC Internal", nullptr, u_none},
    {"UC Max External", u_none, "UC Max External", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum UC External", nullptr, u_none},
    {"Max Shear UC", u_none, "Max Shear UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Shear UC", nullptr, u_none},
};
const result_column_layout columns_30163[] = {
    {"Label", u_none, "Wall Label", nullptr, u_none},
    {"Phi * Mn Int[%s]", u_moment_per_length, "Phi * Mn Internal", nullptr, u_moment},
    {"Phi * Mn Ext[%s]", u_moment_per_length, "Phi * Mn External", nullptr, u_moment},
    {"Wall Phi *Vn[%s]", u_linear_force, "Phi *Vn (Wall Shear)", nullptr, u_force},
    {"Phi * Mn Heel[%s]", u_moment_per_length, "Phi * Mn Heel", nullptr, u_moment},
    {"Phi * Vn Heel[%s]", u_linear_force, "Phi * Vn Heel", nullptr, u_force},
    {"Phi * Mn Toe[%s]", u_moment_per_length, "Phi * Mn Toe", nullptr, u_moment},
    {"Phi * Vn Toe[%s]", u_linear_force, "Phi * Vn Toe", nullptr, u_force},
};
const result_column_layout columns_30164[] = {
    {"Label", u_none, "Wall Label", nullptr, u_none},
    {"Wall Height[%s]", u_length, "Wall Height", nullptr, u_length},
    {"Wall Thick[%s]", u_dimension, "Wall Thickness", nullptr, u_dimension},
    {"Toe Length[%s]", u_length, "Toe Length", nullptr, u_length},
    {"Heel Length[%s]", u_length, "Heel Length", nullptr, u_length},
    {"Foot Thick[%s]", u_dimension, "Footing Thickness", nullptr, u_dimension},
    {"Key Depth[%s]", u_dimension, "Key Depth", nullptr, u_dimension},
    {"Key Width[%s]", u_dimension, "Key Width", nullptr, u_dimension},
};
const result_column_layout columns_30165[] = {
    {"Label", u_none, "Wall Label", nullptr, u_none},
    {"Wall Vertical Bars(I", u_none, "Wall Vertical Bars(Internal)", nullptr, u_none},
    {"Wall Vertical Bars(E", u_none, "Wall Vertical Bars(External)", nullptr, u_none},
    {"Wall Horizontal Bars", u_none, "Wall Horizontal Bars", nullptr, u_none},
    {"Footing Top Bars", u_none, "Footing Top Bars", nullptr, u_none},
    {"Footing Bottom Bars", u_none, "Footing Bottom Bars", nullptr, u_none},
    {"Footing Longitudinal", u_none, "Footing Longitudinal Bars", nullptr, u_none},
    {"Dowel Bars", u_none, "Dowel Bars", nullptr, u_none},
};
const result_column_layout columns_30166[] = {
    {"Label", u_none, "Wall Label", nullptr, u_none},
    {"Bearing UC", u_none, "Bearing UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Bearing UC", nullptr, u_none},
    {"Max Bearing[%s]", u_area_load, "Maximum Bearing Pressure", nullptr, u_area_load},
    {"Overturning UC", u_none, "Overturning UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum OT UC", nullptr, u_none},
    {"MOT[%s]", u_moment_per_length, "Maximum Overturning Moment", nullptr, u_moment},
    {"Sliding UC", u_none, "Sliding UC", nullptr, u_none},
    {"Load Combination Whi", u_none, "Load Combination Which Produces the Maximum Sliding UC", nullptr, u_none},
    {"Sliding Force[%s]", u_linear_force, "Maximum Sliding Force", nullptr, u_force},
};
const result_table_layout foundation_layouts[] = {
    {900, "Footing Geometry", 10, columns_900},
    {901, "Footing Steel", 8, columns_901},
    {902, "Footing Code Check", 11, columns_902},
    {903, "Footing Pedestal", 8, columns_903},
    {904, "Footing Safety Factors", 10, columns_904},
    {30102, "Design Cut Results", 9, columns_30102},
    {30103, "Soil Pressures", 5, columns_30103},
    {30104, "Beam Section Forces", 6, columns_30104},
    {30105, "Beam Design Results ", 11, columns_30105},
    {30106, "Beam Bending Reinforcement ", 9, columns_30106},
    {30107, "Beam Shear Reinforcement ", 6, columns_30107},
    {30108, "Strip Reinforcing", 9, columns_30108},
    {30109, "Point Deflections ", 5, columns_30109},
    {30110, "Point Reactions", 8, columns_30110},
    {30114, "Plate Forces ", 7, columns_30114},
    {30115, "Plate Corner Forces ", 6, columns_30115},
    {30120, "Pedestal Punching Shear Values", 9, columns_30120},
    {30121, "Pedestal Punching Shear Geometries", 10, columns_30121},
    {30123, "Pedestal Design Values", 8, columns_30123},
    {30126, "Pile Punching Shear Values", 7, columns_30126},
    {30127, "Pile Punching Shear Geometries", 7, columns_30127},
    {30129, "Pile Design Checks", 11, columns_30129},
    {30131, "Pile Cap Geometry", 8, columns_30131},
    {30132, "Pile Cap Steel", 8, columns_30132},
    {30133, "Pile Cap Maximum Forces", 12, columns_30133},
    {30134, "Pile Cap Pedestal", 8, columns_30134},
    {30135, "Pile Cap Code Check", 14, columns_30135},
    {30141, "Slab Overturning Safety Factors", 8, columns_30141},
    {30142, "Slab Sliding Safety Factors", 8, columns_30142},
    {30143, "Slab Soil Pressures", 6, columns_30143},
    {30144, "Beam Soil Pressures", 6, columns_30144},
    {30145, "Footing Soil Pressures", 6, columns_30145},
    {30147, "Footing Shear Check", 8, columns_30147},
    {30161, "Retaining Wall Footing Code Check", 9, columns_30161},
    {30162, "Retaining Wall Code Check", 7, columns_30162},
    {30163, "Retaining Wall Capacity", 8, columns_30163},
    {30164, "Retaining Wall Geometry", 8, columns_30164},
    {30165, "Retaining Wall Steel", 8, columns_30165},
    {30166, "Retaining Wall Stability", 10, columns_30166},
};

// The foundation warning log: one column, the entry's text.
const result_column_layout columns_12062[] = {
    {"Warning", u_none, nullptr, nullptr, u_none},
};

} // namespace

const result_table_layout* result_table_layout_of(int32_t table_id)
{
    static const result_table_layout warning_log{12062, " Warning Log", 1, columns_12062};
    if (table_id == 12062)
        return &warning_log;
    for (const result_table_layout& layout : foundation_layouts)
        if (layout.table_id == table_id)
            return &layout;
    return nullptr;
}
