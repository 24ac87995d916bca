// Section properties of a shape given by its name: a shape of the loaded shape records (alone, or
// two side by side as "2-NAME-BB" / "2-NAME-FF": twice its area and width), a general
// parametric name ("RE<depth>X<width>" type 8, "BAR<diameter>" 9, "PI<diameter>X<wall>" 3; family
// 9, general and hot rolled alike), a concrete name ("CRECT<depth>X<width>" 250, "CRND<diameter>"
// 251; family 5), dimensions in the section-dimension unit, a joist girder ("<depth>G..." 305,
// family 7, depth in inches) or sawn lumber ("2X4", "3-2X8B", "8RND": 88 or 89, family 3,
// nominal inches).
#pragma once

#include <cstdint>

struct section_props;

constexpr int32_t shape_concrete_rectangle = 250;
constexpr int32_t shape_concrete_round = 251;
constexpr int32_t shape_family_concrete = 5;
constexpr int32_t shape_family_wood = 3;
constexpr int32_t shape_family_steel_products = 7;
constexpr int32_t shape_sawn_lumber = 88;
constexpr int32_t shape_round_timber = 89;
constexpr int32_t shape_family_parametric = 9;
constexpr int32_t shape_joist_girder = 305;

// Index of the shape record of that name (case and padding ignored), 0 when there is none.
int32_t find_database_shape(const char* name);
// Index of the single shape of a double-section name ("2-NAME-BB"), 0 for any other name.
int32_t double_section_single(const char* name);

// A joist-girder name: depth, "G", then optionally spaces (above 1), "N", then optionally a
// positive panel load, "K"; a trailing "SP" is dropped. Gives 1 and the parts (0 where absent)
// for a well-formed name, else 0 with every part 0.
int32_t parse_shape_name(const char* name, int32_t* valid, double* depth, int32_t* spaces, double* load);

// Fills `props` (may be null) in inches: area, and dimensions[0] depth, dimensions[1] width
// (the diameter twice for a round), dimensions[2] the wall or web thickness where there is one.
// *type_code is the shape type, -2 for a blank name and -1 for a name that is no shape; *family
// the shape's material family, -1 for no shape. Returns *type_code.
int32_t get_shape_props(const char* name, int32_t* type_code, int32_t* family, section_props* props,
                        double length);

// Area of an I-shape from its plates: depth d, flange widths bt and bb, flange thicknesses tt
// and tb, web thickness tw (web height d - tt - tb). The further properties come with the shape
// calculator.
void i_shape_properties(double d, double bt, double bb, double tt, double tb, double tw, double* area);
