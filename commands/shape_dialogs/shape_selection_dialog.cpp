#include "commands/shape_dialogs/shape_selection_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/help_launcher.h"
#include "app/save_check.h"
#include "commands/shape_dialogs/add_shape_dialog.h"
#include "commands/shape_dialogs/edit_shape_dialog.h"
#include "commands/shape_dialogs/shape_dialog_controls.h"
#include "commands/shape_dialogs/shape_selection_pages.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "platform/commctrl.h"
#include "sections/shape_props.h"
#include "sections/shapes/edit_shape_fields.h"
#include "sections/shapes/shape_add.h"
#include "sections/shapes/shape_db_defaults_file.h"
#include "sections/shapes/shape_dialog_state.h"
#include "sections/shapes/shape_names.h"
#include "sections/shapes/shape_selection_rules.h"
#include "settings/product_setup.h"
#include "settings/shape_records.h"
#include "tools/member_material_family.h"
#include "tools/tab_strip.h"
#include "units/unit_factors.h"

namespace {

using namespace shape_ids;

constexpr int help_button = 3052;
constexpr int32_t shape_selection_help_context = 230;
constexpr int32_t error_no_selection = 1308;
constexpr int32_t error_no_tree_shape = 1326;
constexpr COLORREF caption_blue = 0xFF0000;
constexpr COLORREF label_green = 0x008000;

bool floor_program() { return product_variant == 0; }

char* current_name() { return shape_select_mode == 1 ? shape_select_name : browsed_shape_name; }

// The tab control shows no Aluminum tab in the floor program: its tabs 5 and 6 are the products.
int32_t tab_of_control_index(int32_t index) { return floor_program() && index > 4 ? index + 1 : index; }
int32_t control_index_of_tab(int32_t tab) { return floor_program() && tab > 5 ? tab - 1 : tab; }

void create_tabs(HWND dialog)
{
    static const char* const captions[shape_tab_count] = {"General",  "Hot Rolled", "Cold Formed", "Wood",
                                                          "Concrete", "Aluminum",   "Steel Prod",  "Wood Prod"};
    std::vector<const char*> shown;
    for (int32_t tab = 0; tab < shape_tab_count; ++tab)
        if (floor_program() ? tab != 5 && (tab < 6 || shape_select_products == 1) : tab < 6)
            shown.push_back(captions[tab]);
    HWND tabs = create_tab_strip(dialog, static_cast<int32_t>(shown.size()), control_index_of_tab(cur_shape_tab),
                                 shown.data());
    if (tabs && shape_select_family >= 0)
        EnableWindow(tabs, FALSE);
}

HWND list_control(HWND dialog) { return GetDlgItem(dialog, list); }

std::string list_text(HWND dialog, LRESULT index)
{
    const LRESULT length = SendDlgItemMessage(dialog, list, LB_GETTEXTLEN, index, 0);
    if (length < 0)
        return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string tree_text(HWND tree, HTREEITEM item)
{
    char text[300] = "";
    TVITEM data{};
    data.mask = TVIF_TEXT | TVIF_HANDLE;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

HTREEITEM tree_next(HWND tree, UINT relation, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM find_tree_folder(HWND tree, const char* text)
{
    for (HTREEITEM item = tree_next(tree, TVGN_ROOT, nullptr); item; item = tree_next(tree, TVGN_NEXT, item))
        if (compare_nocase(tree_text(tree, item).c_str(), text) == 0)
            return item;
    return nullptr;
}

HTREEITEM insert_tree_item(HWND tree, HTREEITEM parent, const std::string& text, int image, int selected_image)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = image;
    insert.item.iSelectedImage = selected_image;
    return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
}

void select_tree_item(HWND tree, HTREEITEM item)
{
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

// The shapes of the section-program database under folders named by their text blocks.
void fill_shape_tree(HWND tree, bool select_current)
{
    SendMessage(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    const std::string wanted = trim_copy(current_name(), 2);
    const int32_t last = std::min<int32_t>(shape_count, static_cast<int32_t>(db_parms.size()) - 1);
    for (int32_t i = 1; i <= last; ++i) {
        const db_parms_record& r = db_parms[i];
        if (r.db_index != cur_shape_db || r.material_family != cur_shape_family || r.shape_type != cur_shape_type)
            continue;
        char block[sizeof r.text_block + 1];
        std::memcpy(block, r.text_block, sizeof r.text_block);
        block[sizeof r.text_block] = '\0';
        const std::string folder_text = trim_copy(block, 2);
        HTREEITEM folder = find_tree_folder(tree, folder_text.c_str());
        if (!folder)
            folder = insert_tree_item(tree, TVI_ROOT, folder_text, 0, 1);
        const std::string name = trim_copy(shapename[i].data(), 2);
        HTREEITEM item = insert_tree_item(tree, folder, name, 2, 2);
        SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(folder));
        if (select_current && compare_nocase(name.c_str(), wanted.c_str()) == 0)
            select_tree_item(tree, item);
    }
    if (select_current)
        return;
    for (HTREEITEM folder = tree_next(tree, TVGN_ROOT, nullptr); folder; folder = tree_next(tree, TVGN_NEXT, folder))
        if (HTREEITEM child = tree_next(tree, TVGN_CHILD, folder)) {
            select_tree_item(tree, child);
            return;
        }
}

void fill_shape_list(HWND dialog, bool select_current)
{
    HWND control = list_control(dialog);
    if (!control)
        return;
    if (shape_tree_active()) {
        fill_shape_tree(control, select_current);
        return;
    }
    SendMessage(control, LB_RESETCONTENT, 0, 0);
    if (cur_shape_db == 22) {
        const bool girder = cur_shape_type == shape_joist_girder;
        for (int id : {girder_depth, girder_spaces, girder_load})
            if (HWND box = GetDlgItem(dialog, id))
                EnableWindow(box, girder ? TRUE : FALSE);
    }
    for (const std::string& name : shape_list_names(cur_shape_db, cur_shape_family, cur_shape_type))
        SendMessage(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessage(control, LB_SETCURSEL, 0, 0);
    if (!select_current)
        return;
    char name[shape_select_name_size];
    std::snprintf(name, sizeof name, "%s", current_name());
    int32_t count = 0, arrangement = 0;
    parse_double_section_name(name, &count, &arrangement);
    const std::string wanted = trim_copy(name, 2);
    if (wanted.empty())
        return;
    const LRESULT entries = SendMessage(control, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < entries; ++i) {
        const std::string entry = list_text(dialog, i);
        if (entry.size() >= wanted.size() && compare_nocase(entry.substr(0, wanted.size()).c_str(), wanted.c_str()) == 0) {
            SendMessage(control, LB_SETCURSEL, i, 0);
            return;
        }
    }
}

void fill_database_combo(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, db_combo);
    if (!combo)
        return;
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    for (const shape_db_item& item : shape_db_combo_items(cur_shape_family, cur_shape_tab)) {
        const LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.name.c_str()));
        if (at >= 0)
            SendMessage(combo, CB_SETITEMDATA, at, item.db);
    }
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    const int32_t wanted = cur_shape_db == 31 ? cur_wood_catalog : cur_shape_db;
    const LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (SendMessage(combo, CB_GETITEMDATA, i, 0) == wanted) {
            SendMessage(combo, CB_SETCURSEL, i, 0);
            break;
        }
}

// The combo's selected database (or catalogue) becomes the default of the family shown.
void take_default_database(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, db_combo);
    if (!combo || IsDlgButtonChecked(dialog, make_default) != BST_CHECKED)
        return;
    const LRESULT selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
    if (selected < 0)
        return;
    const int32_t data = static_cast<int32_t>(SendMessage(combo, CB_GETITEMDATA, selected, 0));
    if (cur_shape_family == 8)
        default_wood_catalog = data;
    else if (cur_shape_family >= 0 && cur_shape_family < material_family_count)
        default_shape_db[cur_shape_family] = data;
}

void show_page(HWND dialog, int rebuild_db_group, bool select_current)
{
    build_family_controls(dialog, rebuild_db_group);
    if (cur_shape_family == 3 && shape_select_mode == 1 && select_current) {
        const wood_page page = wood_page_from_name(shape_select_name);
        CheckDlgButton(dialog, single, !page.round && !page.multiple ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, multiple, page.multiple ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, round, page.round ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, bolted, page.bolted ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, full_sawn, page.full_sawn ? BST_CHECKED : BST_UNCHECKED);
        SendDlgItemMessage(dialog, plies_combo, CB_SETCURSEL, page.plies >= '2' ? page.plies - '2' : 0, 0);
        auto select_prefix = [&](int id, const std::string& text) {
            if (text.empty())
                return;
            const LRESULT at = SendDlgItemMessage(dialog, id, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(text.c_str()));
            if (at >= 0)
                SendDlgItemMessage(dialog, id, CB_SETCURSEL, at, 0);
        };
        select_prefix(thickness_combo, page.thickness);
        select_prefix(width_combo, page.width);
        SetDlgItemText(dialog, full_thickness, page.full_sawn ? page.thickness.c_str() : "");
        SetDlgItemText(dialog, full_width, page.full_sawn ? page.width.c_str() : "");
    }
    fill_shape_list(dialog, select_current);
    if (rebuild_db_group)
        fill_database_combo(dialog);
    show_shape_picture(dialog);
    show_size_labels(dialog);
}

INT_PTR on_init(HWND dialog)
{
    if (!floor_program())
        shape_select_products = 0;
    RECT owner{};
    if (HWND parent = GetParent(dialog))
        GetWindowRect(parent, &owner);
    const int width = floor_program() ? 500 : 460;
    SetWindowPos(dialog, nullptr, (owner.left + owner.right - width) / 2, owner.top + 80, width, 410, SWP_NOZORDER);
    choose_starting_page(member_material_family, floor_program());
    create_tabs(dialog);
    show_page(dialog, 1, true);
    make_dialog_control(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 112, 347, 60, 22);
    make_dialog_control(dialog, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 187, 347, 60, 22);
    make_dialog_control(dialog, "BUTTON", "Help", BS_PUSHBUTTON | WS_TABSTOP, help_button, 262, 347, 60, 22);
    if (HWND control = list_control(dialog))
        SetFocus(control);
    return FALSE;
}

void on_tab_change(HWND dialog)
{
    HWND tabs = GetDlgItem(dialog, tool_tab_strip_id);
    const int32_t tab = tab_of_control_index(static_cast<int32_t>(SendMessage(tabs, TCM_GETCURSEL, 0, 0)));
    if (tab == cur_shape_tab || tab < 0 || tab >= shape_tab_count)
        return;
    cur_shape_tab = tab;
    if (GetDlgItem(dialog, db_combo)) {
        take_default_database(dialog);
        CheckDlgButton(dialog, make_default, BST_UNCHECKED);
    }
    arrive_on_shape_tab(tab);
    show_page(dialog, 1, false);
}

void on_database_change(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, db_combo);
    const LRESULT selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
    if (selected < 0)
        return;
    const int32_t data = static_cast<int32_t>(SendMessage(combo, CB_GETITEMDATA, selected, 0));
    int32_t& target = cur_shape_family == 8 ? cur_wood_catalog : cur_shape_db;
    if (data == target)
        return;
    target = data;
    show_page(dialog, 0, false);
}

void enable_ids(HWND dialog, std::initializer_list<int> ids, bool on)
{
    for (int id : ids)
        if (HWND control = GetDlgItem(dialog, id))
            EnableWindow(control, on ? TRUE : FALSE);
}

void set_edit_mode(HWND dialog, bool add_delete, bool view_only)
{
    enable_ids(dialog, {add, delete_button}, add_delete);
    SetDlgItemText(dialog, edit, view_only ? "View" : "Edit");
}

// Cold-formed types decide which arrangements exist and whether the shapes may be changed.
void cold_formed_type_rules(HWND dialog, int type)
{
    if (type == 200 || type == 201) {
        enable_ids(dialog, {cf_back_to_back, cf_face_to_face}, true);
        set_edit_mode(dialog, true, false);
    } else if (type >= 202 && type <= 204) {
        for (int id : {cf_back_to_back, cf_face_to_face})
            CheckDlgButton(dialog, id, BST_UNCHECKED);
        CheckDlgButton(dialog, cf_single, BST_CHECKED);
        enable_ids(dialog, {cf_back_to_back, cf_face_to_face}, false);
        set_edit_mode(dialog, true, false);
    } else if (type == 205 || type == 207) {
        enable_ids(dialog, {cf_back_to_back, cf_face_to_face}, true);
        set_edit_mode(dialog, false, true);
    } else if (type == 206) {
        enable_ids(dialog, {cf_back_to_back}, true);
        if (IsDlgButtonChecked(dialog, cf_face_to_face) == BST_CHECKED) {
            CheckDlgButton(dialog, cf_face_to_face, BST_UNCHECKED);
            CheckDlgButton(dialog, cf_single, BST_CHECKED);
        }
        enable_ids(dialog, {cf_face_to_face}, false);
        set_edit_mode(dialog, false, true);
    }
}

void focus_list(HWND dialog)
{
    if (HWND control = list_control(dialog))
        SetFocus(control);
}

void on_type_button(HWND dialog, int id)
{
    const int type = shape_button_type(id);
    const bool checked = IsDlgButtonChecked(dialog, id) == BST_CHECKED;
    if (id == 7009) {  // " Arbitrary"
        if (checked && cur_shape_type != 99) {
            enable_ids(dialog, {rect_depth, rect_width, bar_depth, pipe_diameter, pipe_wall}, false);
            enable_ids(dialog, {list, db_combo, make_default, add, edit, delete_button}, true);
            cur_shape_type = 99;
            show_shape_picture(dialog);
            fill_shape_list(dialog, false);
            fill_database_combo(dialog);
        }
        focus_list(dialog);
        return;
    }
    if (id >= 7261 && id <= 7263) {  // the general parametric shapes
        if (!checked || cur_shape_type == type) {
            SetFocus(GetDlgItem(dialog, IDCANCEL));
            return;
        }
        cur_shape_type = type;
        show_shape_picture(dialog);
        SendDlgItemMessage(dialog, db_combo, CB_RESETCONTENT, 0, 0);
        SendDlgItemMessage(dialog, list, LB_RESETCONTENT, 0, 0);
        enable_ids(dialog, {rect_depth, rect_width}, type == 8);
        enable_ids(dialog, {bar_depth}, type == 9);
        enable_ids(dialog, {pipe_diameter, pipe_wall}, type == 3);
        enable_ids(dialog, {list, db_combo, make_default, add, edit, delete_button}, false);
        return;
    }
    if (id == 7283 || id == 7284) {  // concrete
        if (!checked || cur_shape_type == type) {
            SetFocus(GetDlgItem(dialog, IDCANCEL));
            return;
        }
        cur_shape_type = type;
        show_shape_picture(dialog);
        enable_ids(dialog, {rect_depth, rect_width}, type == 250);
        enable_ids(dialog, {bar_depth}, type == 251);
        return;
    }
    if (id == single || id == multiple || id == round) {
        cur_shape_type = type;
        show_shape_picture(dialog);
        return;
    }
    if (id == al_cs || id == al_cs_back_to_back || id == al_cs_front_to_front) {
        alum_cs_arrangement = id - al_cs;
        cur_shape_type = 459;
        show_shape_picture(dialog);
        fill_shape_list(dialog, false);
        focus_list(dialog);
        return;
    }
    if (cur_shape_family == 2)
        cold_formed_type_rules(dialog, type);
    if (checked && type != cur_shape_type) {
        cur_shape_type = type;
        show_shape_picture(dialog);
        fill_shape_list(dialog, false);
    }
    focus_list(dialog);
}

double box_number(HWND dialog, int id)
{
    char text[200] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return leading_number(text);
}

std::string box_text(HWND dialog, int id, int limit)
{
    char text[100] = "";
    GetDlgItemText(dialog, id, text, limit + 1 < static_cast<int>(sizeof text) ? limit + 1 : sizeof text);
    return trim_copy(text, 2);
}

void show_number(HWND dialog, int id, double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%g", value);
    SetDlgItemText(dialog, id, text);
}

// The name of a page that composes it from its values; false with error_id set when refused.
bool compose_page_name(HWND dialog, char* name)
{
    const int type = cur_shape_type;
    if (cur_shape_family == 0) {
        const double first = box_number(dialog, type == 8 ? rect_depth : type == 9 ? bar_depth : pipe_diameter);
        const double second = type == 8 ? box_number(dialog, rect_width) : type == 3 ? box_number(dialog, pipe_wall) : 0;
        return compose_general_shape_name(type, first, second, name) == 1;
    }
    if (cur_shape_family == shape_family_concrete) {
        double previous_depth = 0, previous_width = 0;
        concrete_previous_dimensions(shape_select_name, section_dimension_factor, &previous_depth, &previous_width);
        concrete_dimension depth{box_number(dialog, type == 250 ? rect_depth : bar_depth)};
        concrete_dimension width{type == 250 ? box_number(dialog, rect_width) : 0};
        const bool made = compose_concrete_shape_name(type, depth, width, previous_depth, previous_width, name) == 1;
        if (depth.restored)
            show_number(dialog, type == 250 ? rect_depth : bar_depth, depth.value);
        if (width.restored && type == 250)
            show_number(dialog, rect_width, width.value);
        return made;
    }
    if (cur_shape_family == 3) {
        wood_page page;
        page.round = IsDlgButtonChecked(dialog, round) == BST_CHECKED;
        page.multiple = IsDlgButtonChecked(dialog, multiple) == BST_CHECKED;
        page.bolted = IsDlgButtonChecked(dialog, bolted) == BST_CHECKED;
        page.full_sawn = IsDlgButtonChecked(dialog, full_sawn) == BST_CHECKED;
        const std::string plies = box_text(dialog, plies_combo, 1);
        page.plies = plies.empty() ? '2' : plies[0];
        page.thickness = box_text(dialog, thickness_combo, 2);
        page.width = box_text(dialog, width_combo, 2);
        page.full_thickness = box_number(dialog, full_thickness);
        page.full_width = box_number(dialog, full_width);
        if (!compose_wood_name(page, name))
            return false;
        pad_text(name, label_length);
        return true;
    }
    char spaces_text[100] = "";
    GetDlgItemText(dialog, girder_spaces, spaces_text, sizeof spaces_text);
    return compose_joist_girder_name(box_number(dialog, girder_depth), std::atoi(spaces_text),
                                     box_number(dialog, girder_load), name) == 1;
}

bool composing_page()
{
    const int type = cur_shape_type;
    return (cur_shape_family == 0 && (type == 3 || type == 8 || type == 9)) || cur_shape_family == 3 ||
           cur_shape_family == shape_family_concrete || (cur_shape_family == 7 && type == shape_joist_girder);
}

// The selected list entry or tree shape, padded; false with error_id set when there is none.
bool selected_name(HWND dialog, char* name)
{
    if (shape_tree_active()) {
        HWND tree = list_control(dialog);
        HTREEITEM item = tree ? tree_next(tree, TVGN_CARET, nullptr) : nullptr;
        const std::string text = item ? trim_copy(tree_text(tree, item).c_str(), 2) : "";
        if (!item || tree_next(tree, TVGN_CHILD, item) || text.empty()) {
            error_id = error_no_tree_shape;
            return false;
        }
        std::snprintf(name, composed_name_size, "%s", text.c_str());
    } else {
        const LRESULT selected = list_control(dialog) ? SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0) : -1;
        if (selected < 0) {
            error_id = error_no_selection;
            return false;
        }
        std::snprintf(name, composed_name_size, "%s", list_text(dialog, selected).c_str());
    }
    pad_text(name, label_length);
    int32_t arrangement = 0;
    const int type = cur_shape_type;
    if (cur_shape_family == 2 && (type == 200 || type == 201 || (type >= 205 && type <= 207)))
        arrangement = IsDlgButtonChecked(dialog, cf_back_to_back) == BST_CHECKED   ? 1
                      : IsDlgButtonChecked(dialog, cf_face_to_face) == BST_CHECKED ? 2
                                                                                    : 0;
    else if (cur_shape_family == 6)
        arrangement = IsDlgButtonChecked(dialog, al_cs_back_to_back) == BST_CHECKED       ? 1
                      : IsDlgButtonChecked(dialog, al_cs_front_to_front) == BST_CHECKED ? 2
                                                                                          : 0;
    if (arrangement)
        compose_double_section_name(name, 2, arrangement);
    return true;
}

void on_ok(HWND dialog)
{
    error_id = 0;
    char name[composed_name_size] = "";
    if (composing_page()) {
        if (shape_select_mode != 1) {
            browsed_shape_name[0] = '\0';
        } else if (!compose_page_name(dialog, name)) {
            show_error_dialog();
            return;
        } else {
            std::snprintf(shape_select_name, sizeof shape_select_name, "%s", name);
            pad_text(shape_select_name, label_length);
            shape_select_result_family = cur_shape_family;
        }
    } else if (!selected_name(dialog, name)) {
        show_error_dialog();
        return;
    } else if (shape_select_mode == 1) {
        std::snprintf(shape_select_name, sizeof shape_select_name, "%s", name);
        shape_select_result_family = cur_shape_family;
    } else {
        std::snprintf(browsed_shape_name, sizeof browsed_shape_name, "%s", name);
    }
    if (GetDlgItem(dialog, db_combo) && IsDlgButtonChecked(dialog, make_default) == BST_CHECKED) {
        take_default_database(dialog);
        write_dbtype_defaults();
    }
    end_shape_selection();
    EndDialog(dialog, 1);
}

void on_edit(HWND dialog)
{
    std::string name;
    LRESULT selected = -1;
    if (shape_tree_active()) {
        HWND tree = list_control(dialog);
        if (HTREEITEM item = tree ? tree_next(tree, TVGN_CARET, nullptr) : nullptr)
            name = tree_text(tree, item);
    } else if (list_control(dialog)) {
        selected = SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0);
        if (selected >= 0)
            name = list_text(dialog, selected);
    }
    std::snprintf(edit_shape_name, sizeof edit_shape_name, "%s", name.c_str());
    pad_text(edit_shape_name, label_length);
    edit_shape_name_changed = 0;
    run_edit_shape_dialog(dialog);
    if (edit_shape_name_changed != 1)
        return;
    fill_shape_list(dialog, false);
    if (selected >= 0 && !shape_tree_active())
        SendDlgItemMessage(dialog, list, LB_SETCURSEL, selected, 0);
}

// Delete asks first; the list keeps the name until it is filled again.
void on_delete(HWND dialog)
{
    if (shape_tree_active() || !list_control(dialog))
        return;
    const LRESULT selected = SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0);
    if (selected < 0)
        return;
    const std::string name = list_text(dialog, selected);
    char question[200];
    std::snprintf(question, sizeof question, "Are you sure you want to delete this shape?\n\n%s", name.c_str());
    if (MessageBox(dialog, question, "Confirm Delete Shape", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!delete_shape(name.c_str()))
        show_error_dialog();
}

INT_PTR on_command(HWND dialog, int id, int code)
{
    switch (id) {
    case IDOK: on_ok(dialog); return TRUE;
    case IDCANCEL:
        end_shape_selection();
        EndDialog(dialog, 0);
        return TRUE;
    case help_button: show_help_topic(mdi_client_window, help_file_path, 15, shape_selection_help_context); return TRUE;
    case list:
        show_size_labels(dialog);
        if (code == LBN_DBLCLK && shape_select_mode == 1)
            on_ok(dialog);
        return TRUE;
    case db_combo:
        if (code == CBN_SELCHANGE)
            on_database_change(dialog);
        return TRUE;
    case add: run_add_shape_dialog(dialog); return TRUE;
    case edit: on_edit(dialog); return TRUE;
    case delete_button: on_delete(dialog); return TRUE;
    default: break;
    }
    if (shape_button_type(id) != 0 || (id >= cf_single && id <= cf_face_to_face)) {
        if (shape_button_type(id) != 0)
            on_type_button(dialog, id);
        return TRUE;
    }
    return FALSE;
}

COLORREF text_colour(int id, bool)
{
    return id == type_group || id == db_group ? caption_blue : id == depth_label || id == width_label ? label_green
                                                                                                     : RGB(0, 0, 0);
}

}  // namespace

INT_PTR CALLBACK shape_selection_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!floor_program())
        shape_select_products = 0;
    INT_PTR colours = 0;
    if (shape_dialog_colours(message, wparam, lparam, text_colour, &colours))
        return colours;
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog);
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header && header->idFrom == tool_tab_strip_id && header->code == TCN_SELCHANGE)
            on_tab_change(dialog);
        return TRUE;
    }
    case WM_HELP:
        SendMessage(dialog, WM_COMMAND, help_button, 0);
        return TRUE;
    case WM_COMMAND: return on_command(dialog, LOWORD(wparam), HIWORD(wparam));
    default: return FALSE;
    }
}

INT_PTR run_shape_selection_dialog(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "SHAPES_DIALOG", owner, shape_selection_dialog_proc);
}

void shape_database_command(HWND owner)
{
    if (!confirm_clear_results(0))
        return;
    shape_select_mode = 0;
    shape_select_name[0] = '\0';
    shape_select_products = 1;
    run_shape_selection_dialog(owner);
}
