#include "sections/design_lists/design_lists.h"

#include <algorithm>
#include <cstring>

#include "core/text_fields.h"
#include "design/conc_member_geometry.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_span_fields.h"
#include "model/section_lookup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "sections/shape_props.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"
#include "units/unit_selection.h"

std::unique_ptr<design_list> rdsn_list_data[design_list_slots];
int32_t design_list_count = 0;

namespace {

constexpr int32_t error_no_list_tag = 10;
constexpr int32_t error_unexpected_end = 20;
constexpr int32_t error_no_usable_shape = 21;
constexpr size_t header_line_size = 200;  // 199 characters
constexpr size_t shape_line_size = 1000;  // 999 characters
constexpr int32_t material_steel_products = 7;
constexpr int32_t wood_products_database = 31;

constexpr const char* material_names[] = {"General",  "Hot Rolled Steel", "Cold Formed Steel",
                                          "Wood",     "Glulam",           "Concrete",
                                          "Aluminum", "Steel Products",   "Wood Products"};

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool contains(const std::string& text, const char* pattern)
{
    return upper(text).find(upper(pattern)) != std::string::npos;
}

std::string padded(const std::string& text)
{
    char name[33];
    std::snprintf(name, sizeof name, "%.32s", trim_copy(text.c_str(), 0));
    pad_text(name, label_length);
    return name;
}

// One line of at most size - 1 characters (the rest of a longer line dropped), without its line
// feed; false at the end of the file. *ended tells whether a line feed closed it.
bool read_line(std::FILE* file, std::string& line, size_t size, bool* ended = nullptr)
{
    line.clear();
    bool any = false, closed = false;
    for (int c; (c = std::fgetc(file)) != EOF;) {
        any = true;
        if (c == '\n') {
            closed = true;
            break;
        }
        if (line.size() < size - 1)
            line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (ended)
        *ended = closed;
    return any;
}

// The next header line that is not empty and holds no "*/0", trailing blanks removed.
bool read_header_line(std::FILE* file, std::string& line)
{
    while (read_line(file, line, header_line_size)) {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (!line.empty() && line.find("*/0") == std::string::npos)
            return true;
    }
    return false;
}

// The first token: blanks and tabs skipped, up to a comma, at most 99 characters.
std::string first_token(const std::string& line)
{
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return "";
    const size_t end = line.find(',', start);
    return line.substr(start, std::min<size_t>(99, (end == std::string::npos ? line.size() : end) - start));
}

int32_t material_type_of(const std::string& value)
{
    const std::string name = padded(value);
    for (int32_t i = 0; i < 9; ++i)
        if (compare_nocase(name.c_str(), material_type_label(i)) == 0)
            return i;
    return -1;
}

// A shape name the list can use: its kind, or -1.
int32_t usable_kind(const std::string& name, int32_t material_type)
{
    int32_t kind = -1, family = -1;
    section_props props{};
    get_shape_props(name.c_str(), &kind, &family, &props, 0);
    return kind >= 0 && family == material_type ? kind : -1;
}

void append_shape(design_list& list, std::vector<std::string>& chain, std::string name)
{
    if (list.material_type == material_concrete) {
        char text[33];
        std::snprintf(text, sizeof text, "%s", padded(name).c_str());
        convert_conc_shape_name(text, list.name_unit);
        name = text;
    }
    chain.push_back(padded(name));
}

bool same_list(const design_list& a, const design_list& b)
{
    return a.member_type == b.member_type && a.material_type == b.material_type && labels_equal(a.name, b.name);
}

bool duplicate_of_earlier(int32_t index)
{
    for (int32_t i = 0; i < design_list_count; ++i)
        if (i != index && rdsn_list_data[i] && same_list(*rdsn_list_data[i], *rdsn_list_data[index]))
            return true;
    return false;
}

double sort_key(const std::string& name, bool floor_program)
{
    int32_t kind = -1, family = -1;
    section_props props{};
    get_shape_props(name.c_str(), &kind, &family, &props, 0);
    if (floor_program && kind == 305)
        return -props.dimensions[0];
    return props.area;  // products carry no weight per length until their tables are loaded
}

} // namespace

const char* material_type_label(int32_t material_type)
{
    static char labels[9][33];
    if (material_type < 0 || material_type > 8)
        return "";
    char* label = labels[material_type];
    std::snprintf(label, 33, "%s", material_names[material_type]);
    pad_text(label, label_length);
    return label;
}

void member_type_code(const char* text, int32_t* code)
{
    static const char* names[] = {"Beam", "Column", "HBrace", "VBrace"};
    *code = -1;
    for (int32_t i = 0; i < 4; ++i)
        if (text && compare_nocase(text, names[i]) == 0)
            *code = i + 1;
}

void read_redesign_list_header(std::FILE* file, int32_t* error, int32_t index)
{
    design_list& list = *rdsn_list_data[index];
    std::string line;
    if (!read_header_line(file, line)) {
        *error = error_unexpected_end;
        return;
    }
    if (!contains(first_token(line), "[VEXA_REDESIGN_LIST]")) {
        *error = error_no_list_tag;
        return;
    }
    std::string name, material, member, database, units = "INCHES";
    std::string* fields[] = {&name, &material, &member, &database, &units};
    const char* tags[] = {"[NAME]", "[MATERIAL_TYPE]", "[MEMBER_TYPE]", "[ASSOCIATED_DATABASE]", "[UNITS]"};
    for (;;) {
        if (!read_header_line(file, line)) {
            *error = error_unexpected_end;
            return;
        }
        const std::string tag = first_token(line);
        if (contains(tag, "[END_HEADER]"))
            break;
        std::string* field = nullptr;
        for (int32_t i = 0; i < 5; ++i)
            if (contains(tag, tags[i]))
                field = fields[i];
        if (!read_header_line(file, line)) {
            *error = error_unexpected_end;
            return;
        }
        if (field)
            *field = first_token(line);
    }
    std::snprintf(list.name, sizeof list.name, "%s", padded(name).c_str());
    list.material_type = material_type_of(material);
    member_type_code(member.c_str(), &list.member_type);
    list.database = -1;
    if (list.material_type == material_wood_products) {
        list.database = wood_products_database;
    } else {
        for (int32_t row = 0; row < shape_db_table_rows && list.database < 0; ++row) {
            const std::string db = trim_copy(shape_db_display_name(row), 2);
            if (!db.empty() && contains(database, db.c_str()))
                list.database = row;
        }
    }
    list.name_unit = contains(units, "IN") ? 0 : contains(units, "CM") ? 1 : contains(units, "MM") ? 2 : 0;
}

std::vector<std::string> read_redesign_list_shapes(std::FILE* file, int32_t index, int32_t* error)
{
    design_list& list = *rdsn_list_data[index];
    std::vector<std::string> chain;
    std::string line;
    if (!read_line(file, line, shape_line_size)) {
        *error = error_unexpected_end;
        return chain;
    }
    const bool available = contains(line, "[AVAILABLE_SHAPES]");
    if (!available && !contains(line, "[OPTIMUM_SHAPES]")) {
        if (!contains(line, "[END]"))
            *error = error_unexpected_end;
        return chain;
    }
    bool ended = true;
    while (read_line(file, line, shape_line_size, &ended)) {
        if (contains(line, "[SHAPE_END]") || !ended)
            break;
        if (!line.empty() && line[0] == '*')
            continue;
        const int32_t kind = usable_kind(line, list.material_type);
        if (kind < 0)
            continue;
        if (chain.empty())
            list.shape_kind = kind;
        append_shape(list, chain, line);
    }
    if (chain.empty() && available)
        *error = error_no_usable_shape;
    return chain;
}

void read_design_list_folder(const char* folder, bool floor_program, const int32_t* current_db)
{
    WIN32_FIND_DATA found;
    const std::string pattern = std::string(folder) + "*.asc";
    HANDLE search = FindFirstFile(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (design_list_count >= design_list_limit)
            break;
        const std::string path = std::string(folder) + found.cFileName;
        std::FILE* file = plat_fopen(path.c_str(), "rb");
        if (!file)
            break;
        const int32_t n = design_list_count;
        rdsn_list_data[n] = std::make_unique<design_list>();
        design_list& list = *rdsn_list_data[n];
        int32_t error = 0;
        read_redesign_list_header(file, &error, n);
        const bool products = list.material_type == material_steel_products ||
                              list.material_type == material_wood_products;
        if (!error && (list.material_type < 0 || list.member_type < 0 || (products && !floor_program) ||
                       duplicate_of_earlier(n) ||
                       (!products && list.database != -1 && list.database != current_db[list.material_type])))
            error = -1;
        if (!error)
            list.available = read_redesign_list_shapes(file, n, &error);
        if (!error && list.member_type == 1)
            list.optimum = read_redesign_list_shapes(file, n, &error);
        std::fclose(file);
        if (list.material_type == material_concrete)
            list.name_unit = units_selection.dimensions;
        if (error)
            rdsn_list_data[n].reset();
        else
            ++design_list_count;
    } while (FindNextFile(search, &found));
    FindClose(search);
}

std::string default_design_list_name(int32_t kind)
{
    static const struct {
        int32_t kind;
        const char* name;
    } names[] = {{1, "Wide Flange"}, {450, "Wide Flange"}, {451, "Wide Flange"}, {2, "Tube"}, {461, "Tube"},
                 {3, "Pipe"}, {460, "Pipe"}, {4, "Channel"}, {459, "Channel"}, {5, "WT"}, {453, "WT"},
                 {6, "LL"}, {458, "LL"}, {7, "L"}, {252, "L"}, {457, "L"}, {8, "Rectangular"},
                 {250, "Rectangular"}, {454, "Rectangular"}, {455, "Rectangular"}, {456, "Rectangular"},
                 {9, "Round"}, {89, "Round"}, {251, "Round"}, {88, "Rectangular Single"}, {91, "Tap WF"},
                 {99, "Arbitary"}, {200, "CU"}, {201, "CS"}, {202, "ZU"}, {203, "ZS"}, {204, "HU"},
                 {205, "HDS"}, {206, "RimTrack"}, {207, "TRJoist"}, {253, "T"}, {300, "K Joist"},
                 {301, "LH Joist"}, {302, "DLH Joist"}, {303, "SLH Joist"}, {304, "KCS Joist"},
                 {305, "Joist Girder"}, {400, "Wood Joist"}, {410, "Parallam"}, {411, "Microlam"},
                 {420, "Versalam"}, {452, "Zee"}};
    for (const auto& entry : names)
        if (entry.kind == kind)
            return std::string(entry.name) + " Default";
    return "Shape " + std::to_string(kind) + " Default";
}

void init_default_design_lists(int32_t material_type, int32_t shape_kind, int32_t member_type,
                               const int32_t* current_db)
{
    if (design_list_count >= design_list_limit)
        return;
    auto list = std::make_unique<design_list>();
    std::snprintf(list->name, sizeof list->name, "%s", padded(default_design_list_name(shape_kind)).c_str());
    list->material_type = material_type;
    list->member_type = member_type;
    list->shape_kind = shape_kind;
    list->database = material_type >= 0 && material_type < 10 ? current_db[material_type] : -1;
    for (int32_t i = 0; i < design_list_count; ++i)
        if (rdsn_list_data[i] && same_list(*rdsn_list_data[i], *list))
            return;
    char text[40];
    switch (material_type) {
    case 3:
        if (shape_kind == 89) {
            for (int32_t d = 4; d <= 12; d += 2)
                list->available.push_back(padded(std::to_string(d) + "RND"));
        } else {
            for (int32_t a = 2; a <= 8; a += 2)
                for (int32_t b = std::max(a, 4); b <= 12; b += 2)
                    list->available.push_back(padded(std::to_string(a) + "X" + std::to_string(b)));
        }
        break;
    case material_concrete:
        list->name_unit = 0;
        if (shape_kind == 251) {
            for (int32_t d = 12; d <= 24; d += 2) {
                std::snprintf(text, sizeof text, "CRND%d", d);
                append_shape(*list, list->available, text);
            }
        } else {
            for (int32_t a = 12; a <= 20; a += 2)
                for (int32_t d = a; d <= 24; d += 2) {
                    std::snprintf(text, sizeof text, "CRECT%dX%d", d, a);
                    append_shape(*list, list->available, text);
                }
        }
        list->name_unit = units_selection.dimensions;
        break;
    case material_steel_products:
        if (shape_kind == 305)
            for (int32_t d = 12; d <= 120; d += 12)
                list->available.push_back(padded(std::to_string(d) + "G"));
        break;  // the joist series come with their tables
    case 1:
    case 2:
    case 6:
        for (int32_t i = 1; i <= shape_count && i < static_cast<int32_t>(db_parms.size()); ++i) {
            const db_parms_record& r = db_parms[i];
            if (r.db_index == list->database && r.shape_type == shape_kind && r.material_family == material_type)
                list->available.push_back(padded(shapename[i].data()));
        }
        break;
    default: break;  // wood products come with their catalogues
    }
    if (list->available.empty())
        return;
    rdsn_list_data[design_list_count++] = std::move(list);
}

void free_design_list(int32_t n, int32_t only_working)
{
    if (n < 0 || n >= design_list_slots || !rdsn_list_data[n])
        return;
    rdsn_list_data[n]->working.clear();
    if (!only_working)
        rdsn_list_data[n].reset();
}

void find_design_list_kind(const char* name, int32_t member_type, int32_t* kind, int32_t material_type)
{
    *kind = -1;
    for (int32_t i = 0; i < design_list_count; ++i) {
        const design_list* list = rdsn_list_data[i].get();
        if (list && list->member_type == member_type && list->material_type == material_type &&
            labels_equal(list->name, name)) {
            *kind = list->shape_kind;
            return;
        }
    }
}

void build_design_list_working(int32_t n, bool floor_program)
{
    if (n < 0 || n >= design_list_slots || !rdsn_list_data[n] || !rdsn_list_data[n]->working.empty())
        return;
    design_list& list = *rdsn_list_data[n];
    std::vector<std::pair<double, std::string>> keyed;
    keyed.reserve(list.available.size());
    for (const std::string& name : list.available)
        keyed.emplace_back(sort_key(name, floor_program), name);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : keyed)
        list.working.push_back(std::move(entry.second));
}

namespace {

// The design-list name of a frame member: its section set's when it has one, else its own.
const char* member_design_list(const member_record& m)
{
    const section_set_record* sets = nullptr;
    int32_t count = 0;
    switch (m.material_type) {
    case 1: sets = HR_section_set_data, count = HR_section_set_count; break;
    case 2: sets = CF_section_set_data, count = CF_section_set_count; break;
    case 3: sets = NDS_section_set_data, count = NDS_section_set_count; break;
    case 5: sets = CONC_section_set_data, count = CONC_section_set_count; break;
    case 6: sets = AL_section_set_data, count = AL_section_set_count; break;
    default: return nullptr;
    }
    if (m.section_set >= 0)
        return sets && m.section_set < count ? sets[m.section_set].design_list : nullptr;
    return m.design_list;
}

}  // namespace

void apply_design_list_shapes()
{
    for (int32_t n = 0; n < design_list_count; ++n) {
        design_list* list = rdsn_list_data[n].get();
        if (!list || !list->working.empty() || !bm_data)
            continue;
        for (int32_t i = 0; i < member_count; ++i) {
            const member_record& m = bm_data[i];
            if (m.material_type != list->material_type || member_design_type(i) != list->member_type)
                continue;
            const char* name = member_design_list(m);
            if (name && labels_equal(name, list->name)) {
                build_design_list_working(n, false);
                break;
            }
        }
    }
}

void floor_design_list_shapes(int32_t floor)
{
    if (floor < 0 || floor >= floor_table_capacity || !floor_plan_table[floor])
        return;
    const floor_plan& plan = *floor_plan_table[floor];
    for (int32_t n = 0; n < design_list_count; ++n) {
        design_list* list = rdsn_list_data[n].get();
        if (!list || !list->working.empty())
            continue;
        bool used = false;
        if (list->member_type == 1)
            for (int32_t b = 0; b < plan.beam_count && b < floor_beam_capacity && !used; ++b)
                used = plan.beams[b].material_type == list->material_type &&
                       labels_equal(plan.beams[b].design_list, list->name);
        else if (list->member_type == 2)
            for (int32_t c = 0; c < plan.column_count && c < floor_column_capacity && !used; ++c)
                used = plan.columns[c].material_type == list->material_type &&
                       labels_equal(plan.columns[c].section, list->name);
        if (used)
            build_design_list_working(n, true);
    }
}
