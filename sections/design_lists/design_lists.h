// Design lists: named, ordered lists of candidate shapes for one material type and one member
// type, from which member redesign picks. They come from list files of the redesign-list folder
// and from built-in defaults; design works on a sorted copy of each list it uses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

constexpr int32_t design_list_slots = 500;
constexpr int32_t design_list_limit = 499;  // lists ever held

struct design_list {
    char name[33] = "";          // blank-padded to 32
    int32_t material_type = -1;  // 0 General ... 8 Wood Products, -1 unknown
    int32_t member_type = -1;    // 1 Beam, 2 Column, 3 HBrace, 4 VBrace, -1 unknown
    int32_t shape_kind = 0;
    int32_t database = -1;       // shape database row, -1 any
    int32_t name_unit = 0;       // unit of concrete names: 0 in, 1 cm, 2 mm
    std::vector<std::string> available;  // names blank-padded to 32, file order
    std::vector<std::string> optimum;    // Beam lists only
    std::vector<std::string> working;    // sorted copy of available, built for design
};

extern std::unique_ptr<design_list> rdsn_list_data[design_list_slots];
extern int32_t design_list_count;

// The material type names that list files use (0-8), blank-padded to 32.
const char* material_type_label(int32_t material_type);

// 1 Beam, 2 Column, 3 HBrace, 4 VBrace (whole text, case ignored), else -1.
void member_type_code(const char* text, int32_t* code);

// The header of an open list file into list `index`: *error 10 when the first line is not the
// list tag, 20 when the file ends inside the header; left alone on success.
void read_redesign_list_header(std::FILE* file, int32_t* error, int32_t index);

// One shape section from the current line: the usable shapes of the list's material type
// (concrete names rewritten into the current unit). *error 20 when the line opens no section,
// 21 when an "[AVAILABLE_SHAPES]" section holds no usable shape. "[END]" is an absent section.
std::vector<std::string> read_redesign_list_shapes(std::FILE* file, int32_t index, int32_t* error);

// Reads every "*.asc" list of `folder` (ending in a separator) into the table while fewer than
// 499 lists are held, rejecting bad and duplicate lists; floor_program allows the Steel and Wood
// Products lists. current_db gives the current database of a material type.
void read_design_list_folder(const char* folder, bool floor_program, const int32_t* current_db);

// Appends the built-in list of a shape kind for a material and member type, unless one of that
// name, material and member type exists or no shape qualifies. current_db as above.
void init_default_design_lists(int32_t material_type, int32_t shape_kind, int32_t member_type,
                               const int32_t* current_db);

// The name a built-in list of the kind receives ("Wide Flange Default" ...).
std::string default_design_list_name(int32_t shape_kind);

// Frees list n's working copy; unless only_working, the whole list and its slot.
void free_design_list(int32_t n, int32_t only_working);

// The shape kind of the first list of that name (case ignored), member and material type; -1.
void find_design_list_kind(const char* name, int32_t member_type, int32_t* kind, int32_t material_type);

// Builds list n's working copy (when it has none): the available shapes in ascending order of
// area, of weight per length for steel and wood products, stably; in the floor program a joist
// girder sorts by its depth, deepest first.
void build_design_list_working(int32_t n, bool floor_program);

// Working copies of the lists a frame model's members use (a member's list is its section set's
// when it has one): material type, member type and name must match. Lists that have one keep it.
void apply_design_list_shapes();

// The same for the beams (Beam lists) and columns (Column lists) of floor `floor`.
void floor_design_list_shapes(int32_t floor);
