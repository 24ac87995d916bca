// Section properties of a shape given by its name. Only the parametric concrete names are known
// until the shape database is built: "CRECT<depth>X<width>" (type 250) and "CRND<diameter>"
// (type 251), dimensions in the section-dimension unit.
#pragma once

#include <cstdint>

struct section_props;

constexpr int32_t shape_concrete_rectangle = 250;
constexpr int32_t shape_concrete_round = 251;
constexpr int32_t shape_family_concrete = 5;

// Fills `props` (may be null) in inches: area, and dimensions[0] depth, dimensions[1] width
// (the diameter twice for a round). *type_code is the shape type, -2 for a blank name and -1 for
// a name that is no shape; *family 5 for concrete, -1 otherwise. Returns *type_code.
int32_t get_shape_props(const char* name, int32_t* type_code, int32_t* family, section_props* props,
                        double length);

// Area of an I-shape from its plates: depth d, flange widths bt and bb, flange thicknesses tt
// and tb, web thickness tw (web height d - tt - tb). The further properties come with the shape
// calculator.
void i_shape_properties(double d, double bt, double bb, double tt, double tb, double tw, double* area);
