// Shape names composed from dimensions (parametric general and concrete shapes, joist girders,
// sawn lumber, double sections) and read back. Composers clear nothing: they set error_id on
// a bad value and then give no name.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t composed_name_size = 33;  // 32 characters, blank-padded, and the terminator

// General shapes: type 3 pipe (outside diameter, wall thickness), 8 rectangle (depth, width),
// 9 round bar (diameter), values in the section-dimension unit. Checks in order, a later
// failure replacing an earlier one: 1014 for a value of 0 or less, 1112 for a wall not thinner
// than the diameter. Returns 1 with the padded name ("PI10X0.5", "RE12X8", "BAR2"), else 0.
int32_t compose_general_shape_name(int32_t type, double first, double second, char* name);

// A concrete dimension box: a value of 0 or less is refused (1014) and the previous value
// takes its place, so the box shows it again.
struct concrete_dimension {
    double value;
    bool restored = false;
};

// The previous depth and width of the current name in the section-dimension unit (f inches per
// unit); a missing or non-positive one is 8 inches.
void concrete_previous_dimensions(const char* current_name, double f, double* depth, double* width);

// Type 250 "CRECT%gX%g" of depth and width, 251 "CRND%g" of the diameter (in `depth`).
// Returns 1 with the padded name, 0 when a value was refused.
int32_t compose_concrete_shape_name(int32_t type, concrete_dimension& depth, concrete_dimension& width,
                                    double previous_depth, double previous_width, char* name);

// "%sG", "%sG%dN" or "%sG%dN%sK": depth with 0 decimals, the load with 1. Spaces of 1 or less
// count as none (and drop the load); a load of 0 or less is none. 1014 for a depth of 0 or less.
int32_t compose_joist_girder_name(double depth, int32_t spaces, double load, char* name);

// The Wood page as the dialog shows it.
struct wood_page {
    bool round = false;
    bool multiple = false;
    bool bolted = false;
    bool full_sawn = false;
    char plies = '2';
    std::string thickness;   // combo texts, nominal inches
    std::string width;
    double full_thickness = 0;  // full-sawn boxes
    double full_width = 0;
};

// The sawn-lumber or round-timber name ("3-2X8B", "3.5X5.5FS", "8RND"), not padded; 0 with
// error 1190 (width below thickness) or 1238 (a full-sawn size below 1).
int32_t compose_wood_name(const wood_page& page, char* name);

// The parts of a sawn-lumber name: thickness and width texts, round, plies (0 for none, 2-9),
// full sawn, bolted. 0 with error 1188 for a name of another form.
struct wood_name_parts {
    std::string thickness, width;
    bool round = false, full_sawn = false, bolted = false;
    int32_t plies = 0;
};
int32_t split_shape_name(const char* name, wood_name_parts* parts);

// The Wood page set from a name: a name that does not split leaves the page at its defaults
// (and no error pending).
wood_page wood_page_from_name(const char* name);

// "%d-" with the count, the trimmed name and "-BB" (arrangement 1) or "-FF" (2), padded to 32,
// in place; a blank name, a count outside 1-9 or an arrangement below 1 change nothing.
void compose_double_section_name(char* name, int32_t count, int32_t arrangement);

// Recognises "2-NAME-BB" / "2-NAME-FF" (case ignored): count and arrangement (1 BB, 2 FF) are
// given; for a count of 2 the single name goes back into the text, padded, and the result is 1.
// Otherwise the text stays and the result is 0 (arrangement 0 for a name without the form).
int32_t parse_double_section_name(char* name, int32_t* count, int32_t* arrangement);
