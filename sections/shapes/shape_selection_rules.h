// What the Shape Selection dialog decides without its windows: the family, database and shape
// type of each tab, where it opens for a given name, which shapes its list holds and which
// databases its combo offers, and the picture of a shape type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t shape_tab_count = 8;  // General ... Wood Prod

// Family of a tab index (0 general, 1 hot rolled, 2 cold formed, 3 wood, 4 concrete (family 5),
// 5 aluminum, 6 steel products, 7 wood products), -1 outside; the tab of a family, -1 for
// masonry and codes without a tab.
int32_t shape_tab_family(int32_t tab);
int32_t shape_family_tab(int32_t family);

// Arrival on a tab: cur_shape_family, cur_shape_db (the family's default, or the tab's own
// database when the default is unset) and cur_shape_type; on the Wood Prod tab the catalogue.
void arrive_on_shape_tab(int32_t tab);

// The shapes of the section-program database are shown as a tree of folders.
bool shape_tree_active();

// Where the dialog opens: family, type and database from shape_select_name (store mode) or
// browsed_shape_name (browse mode), a required family and the design lists; then the tab.
// member_family places a general parametric name (1: hot rolled, else general); the floor
// program browses an aluminum shape on the Hot Rolled tab, having no Aluminum tab.
void choose_starting_page(int32_t member_family, bool floor_program);

// The bitmap of a shape type for the page picture; " Multiple" picks the multi-ply picture and
// the arrangement the aluminum CS one. Null for a type without a picture.
const char* shape_selection_picture(int32_t type, bool multiple, int32_t arrangement);

// The names (trailing blanks cut) of the shapes of a database, family and type, in shape order.
// The joist series (22), the wood-product catalogues (31), databases 23-26 and those above 32
// give none.
std::vector<std::string> shape_list_names(int32_t db, int32_t family, int32_t type);

// The databases the combo of a family offers: display name and database number. Entry 1 never;
// entry 21 even when empty, the others when they hold a shape; the Hot Rolled tab adds the
// section-program database 3, the General tab database 0 when it is not offered yet.
struct shape_db_item {
    std::string name;
    int32_t db;
};
std::vector<shape_db_item> shape_db_combo_items(int32_t family, int32_t tab);
