#include "sections/shapes/shape_selection_rules.h"

#include <cstdio>
#include <cstring>

#include "core/text_fields.h"
#include "model/section_lookup.h"
#include "sections/design_lists/design_lists.h"
#include "sections/shape_props.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"

namespace {

struct tab_arrival {
    int32_t family, db, type;
};
// Per tab: family, database when the family's default is unset, shape type on arrival.
constexpr tab_arrival tab_table[shape_tab_count] = {{0, 0, 99},   {1, 5, 1},    {2, 20, 200}, {3, -1, 88},
                                                    {5, 7, 250},  {6, 18, 459}, {7, 22, 300}, {8, 31, 400}};

struct found_shape {
    int32_t type = -1, family = -1, db = 0;
};

found_shape look_up(const char* name)
{
    found_shape s;
    section_props props{};
    get_shape_props(name, &s.type, &s.family, &props, 0);
    int32_t row = find_database_shape(name);
    if (row <= 0)
        row = double_section_single(name);
    if (row > 0)
        s.db = db_parms[row].db_index;
    return s;
}

void take(const found_shape& s)
{
    cur_shape_type = s.type;
    cur_shape_family = s.family;
    cur_shape_db = s.db;
    if (cur_shape_family == 1 && cur_shape_db == 0)
        cur_shape_db = 5;
}

void set_name(char* name, const char* text)
{
    std::snprintf(name, shape_select_name_size, "%s", text);
}

// A required family: the name stays when it belongs to the family, else the family's default.
void start_in_family(int32_t required)
{
    const found_shape s = look_up(shape_select_name);
    const bool general_name = s.family == shape_family_parametric;
    auto keep_or = [&](bool matches, int32_t type, const char* name, int32_t db) {
        if (matches) {
            cur_shape_type = s.type;
            cur_shape_db = s.db;
            return;
        }
        cur_shape_type = type;
        if (name)
            set_name(shape_select_name, name);
        cur_shape_db = db;
    };
    if (required == 4)
        return;
    cur_shape_family = required;
    switch (required) {
    case 0: keep_or(s.family == 0 || general_name, 99, "", 0); break;
    case 1:
        keep_or(s.family == 1 || general_name, 1, "W10X33", 5);
        if (cur_shape_db == 0)
            cur_shape_db = 5;
        break;
    case 2: keep_or(s.family == 2, 200, "12CU1.25X071", 20); break;
    case 3: keep_or(s.family == 3, 88, "2X4", 6); break;
    case 5: keep_or(s.family == 5, 250, "CRECT8X8", 7); break;
    case 6: keep_or(s.family == 6, 450, nullptr, 18); break;
    case 7: keep_or(false, 300, "10K1", 22); break;
    case 8:
        keep_or(false, 400, "TJI_PRO_150X9.5", 31);
        cur_wood_catalog = default_wood_catalog;
        break;
    default: break;
    }
    pad_text(shape_select_name, label_length);
}

found_shape general_rectangle()
{
    found_shape s;
    s.family = 0;
    s.type = 8;
    return s;
}

void start_in_any_family(int32_t member_family)
{
    const int32_t parametric_family = member_family == 1 ? 1 : 0;
    found_shape s = look_up(shape_select_name);
    if (s.type == -2) {
        s = general_rectangle();
    } else if (s.type == -1 && s.family == -1) {
        // A design-list name opens on the list's first shape.
        const design_list* list = nullptr;
        for (int32_t i = 0; i < design_list_count && !list; ++i)
            if (rdsn_list_data[i] && labels_equal(rdsn_list_data[i]->name, shape_select_name) &&
                rdsn_list_data[i]->material_type == shape_select_list_family)
                list = rdsn_list_data[i].get();
        if (!list || list->available.empty()) {
            s = general_rectangle();
        } else {
            s = look_up(list->available.front().c_str());
            if (s.type < 0) {
                s.family = 1;
                s.type = 1;
                s.db = 5;
            }
        }
    }
    if (s.family == shape_family_parametric)
        s.family = parametric_family;
    take(s);
}

void start_browsing(bool floor_program)
{
    found_shape s = look_up(browsed_shape_name);
    if (is_blank_text(browsed_shape_name) || (floor_program && s.family == 6)) {
        cur_shape_family = 1;
        cur_shape_type = 1;
        cur_shape_db = default_shape_db[1] < 0 ? 5 : default_shape_db[1];
        return;
    }
    if (s.family == shape_family_parametric)
        s.family = 0;
    take(s);
}

}  // namespace

int32_t shape_tab_family(int32_t tab)
{
    return tab >= 0 && tab < shape_tab_count ? tab_table[tab].family : -1;
}

int32_t shape_family_tab(int32_t family)
{
    for (int32_t tab = 0; tab < shape_tab_count; ++tab)
        if (tab_table[tab].family == family)
            return tab;
    return -1;
}

void arrive_on_shape_tab(int32_t tab)
{
    if (tab < 0 || tab >= shape_tab_count)
        return;
    const tab_arrival& a = tab_table[tab];
    const int32_t set = default_shape_db[a.family];
    cur_shape_family = a.family;
    cur_shape_type = a.type;
    cur_shape_db = set >= 0 && a.family != 8 ? set : a.db;
    if (a.family == 8)
        cur_wood_catalog = set >= 0 ? default_wood_catalog : 0;
}

bool shape_tree_active()
{
    return cur_shape_db == 3 && (cur_shape_family == 1 || (cur_shape_family == 0 && cur_shape_type == 99));
}

void choose_starting_page(int32_t member_family, bool floor_program)
{
    if (shape_select_mode == 1 && shape_select_family >= 0)
        start_in_family(shape_select_family);
    else if (shape_select_mode == 1)
        start_in_any_family(member_family);
    else
        start_browsing(floor_program);
    if (const int32_t tab = shape_family_tab(cur_shape_family); tab >= 0)
        cur_shape_tab = tab;
}

const char* shape_selection_picture(int32_t type, bool multiple, int32_t arrangement)
{
    static const char* const hot_rolled[] = {"SMSHP1", "SMSHP2", "SMSHP3", "SMSHP4", "SMSHP5",
                                             "SMSHP6", "SMSHP7", "SMSHP8", "SMSHP9"};
    static const char* const cold_formed[] = {"SMSHP200", "SMSHP201", "SMSHP202", "SMSHP203",
                                              "SMSHP204", "SMSHP205", "SMSHP206", "SMSHP207"};
    static const char* const aluminum[] = {"SMSHPALUM1", "SMSHPALUM1", "SMSHPALUM9", "SMSHPALUM5",
                                           "SMSHPALUM8", "SMSHPALUM8", "SMSHPALUM8", "SMSHPALUM7",
                                           "SMSHPALUM6", nullptr,      "SMSHPALUM3", "SMSHPALUM2"};
    static const char* const channel[] = {"SMSHPALUM4", "SMSHPALUM4BB", "SMSHPALUM4FF"};
    if (type >= 1 && type <= 9)
        return hot_rolled[type - 1];
    if (type >= 200 && type <= 207)
        return cold_formed[type - 200];
    if (type == 459)
        return channel[arrangement >= 1 && arrangement <= 2 ? arrangement : 0];
    if (type >= 450 && type <= 461)
        return aluminum[type - 450];
    if (type >= 300 && type <= 305)
        return "SMSHP300";
    switch (type) {
    case 91: return "SMSHP91";
    case 99: return "SMSHP99";
    case 88: return multiple ? "SMSHP88_3" : "SMSHP88";
    case 89: return "SMSHP89";
    case 250: return "SMSHP8";
    case 251: return "SMSHP9";
    case 400: return "SMSHP400";
    default: return nullptr;
    }
}

std::vector<std::string> shape_list_names(int32_t db, int32_t family, int32_t type)
{
    std::vector<std::string> names;
    // The joist series and the wood-product catalogues fill these lists once their tables are
    // loaded; 23 to 26 and the rows above 32 hold nothing to list.
    if (db == 22 || db == 31 || (db >= 23 && db <= 26) || db > 32)
        return names;
    const int32_t last = std::min<int32_t>(shape_count, static_cast<int32_t>(db_parms.size()) - 1);
    for (int32_t i = 1; i <= last; ++i) {
        const db_parms_record& r = db_parms[i];
        if (r.db_index == db && r.material_family == family && r.shape_type == type)
            names.emplace_back(trim_copy(shapename[i].data(), 2));
    }
    return names;
}

std::vector<shape_db_item> shape_db_combo_items(int32_t family, int32_t tab)
{
    std::vector<int32_t> held(shape_db_table_rows, 0);
    const int32_t last = std::min<int32_t>(shape_count, static_cast<int32_t>(db_parms.size()) - 1);
    for (int32_t i = 1; i <= last; ++i)
        if (db_parms[i].db_index >= 0 && db_parms[i].db_index < shape_db_table_rows)
            ++held[db_parms[i].db_index];
    std::vector<shape_db_item> items;
    auto offered = [&](int32_t db) {
        for (const shape_db_item& item : items)
            if (item.db == db || item.name == trim_copy(shape_db_display_name(db), 2))
                return true;
        return false;
    };
    for (int32_t db = 0; db < shape_db_table_rows; ++db) {
        if (db == 1 || shape_db_family(db) != family)
            continue;
        if (db == 31)
            continue;  // offers the wood-product catalogues, which come with their loader
        if (held[db] > 0 || db == 21)
            items.push_back({trim_copy(shape_db_display_name(db), 2), db});
    }
    if (tab == 1 && !offered(3))
        items.push_back({trim_copy(shape_db_display_name(3), 2), 3});
    if (tab == 0 && !offered(0))
        items.push_back({trim_copy(shape_db_display_name(0), 2), 0});
    return items;
}
