#include "commands/shape_dialogs/shape_selection_pages.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "commands/shape_dialogs/shape_dialog_controls.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/section_lookup.h"
#include "platform/commctrl.h"
#include "sections/shape_props.h"
#include "sections/shapes/shape_dialog_state.h"
#include "sections/shapes/shape_names.h"
#include "sections/shapes/shape_selection_rules.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

using namespace shape_ids;

constexpr shape_type_button general_arbitrary[] = {{7009, " Arbitrary", 99, 180, 50, 80, 20}};
constexpr shape_type_button general_parametric[] = {{7261, " Rectangle", 8, 180, 91, 78, 20},
                                                    {7262, " Solid Bar", 9, 180, 111, 73, 20},
                                                    {7263, " Pipe", 3, 180, 131, 65, 20}};
constexpr shape_type_button hot_rolled[] = {
    {7000, " WF", 1, 180, 50, 60, 20},           {7001, " Tube", 2, 180, 70, 60, 20},
    {7002, " Pipe", 3, 180, 90, 60, 20},         {7003, " Channel", 4, 180, 110, 80, 20},
    {7004, " WT", 5, 180, 130, 60, 20},          {7005, " Double Angle", 6, 290, 50, 114, 20},
    {7006, " Single Angle", 7, 290, 70, 114, 20}, {7007, " Solid Rectangle", 8, 290, 90, 114, 20},
    {7008, " Solid Round Bar", 9, 290, 110, 114, 20}, {7010, " Tapered WF", 91, 290, 130, 90, 20}};
constexpr shape_type_button cold_formed[] = {
    {7013, " CU", 200, 180, 50, 50, 20},  {7014, " CS", 201, 180, 70, 50, 20},
    {7017, " HU", 204, 180, 90, 50, 20},  {7118, " HDS", 205, 180, 110, 50, 20},
    {7015, " ZU", 202, 235, 50, 50, 20},  {7016, " ZS", 203, 235, 70, 50, 20},
    {7120, " Joist", 207, 235, 90, 50, 20}, {7119, " RimTrack", 206, 235, 110, 75, 20}};
constexpr shape_type_button cold_formed_arrangement[] = {{cf_single, " Single Section", 0, 305, 50, 102, 20},
                                                         {cf_back_to_back, " Back to Back", 0, 305, 70, 102, 20},
                                                         {cf_face_to_face, " Face to Face", 0, 305, 90, 102, 20}};
constexpr shape_type_button wood[] = {{single, " Single", 88, 200, 97, 60, 20},
                                      {multiple, " Multiple", 88, 200, 117, 70, 20},
                                      {round, " Round", 89, 200, 137, 60, 20}};
constexpr shape_type_button concrete[] = {{7283, "Rectangular", 250, 180, 50, 95, 20},
                                          {7284, "Circular", 251, 180, 105, 95, 20}};
constexpr shape_type_button aluminum[] = {
    {7130, " WF", 450, 180, 50, 50, 20},
    {7132, " Z", 452, 180, 70, 50, 20},
    {7133, " T", 453, 180, 90, 50, 20},
    {7134, " Solid Rectangle", 454, 180, 110, 110, 20},
    {7137, " L", 457, 180, 130, 50, 20},
    {al_cs, " CS", 459, 305, 50, 102, 20},
    {al_cs_back_to_back, " CS (Back-Back)", 459, 305, 70, 112, 20},
    {al_cs_front_to_front, " CS (Front-Front)", 459, 305, 90, 112, 20},
    {7142, " Round Tube", 460, 305, 110, 102, 20},
    {7143, " Rect Tube", 461, 305, 130, 102, 20}};
constexpr shape_type_button steel_products[] = {
    {7280, " K Series", 300, 180, 50, 90, 20},   {7281, " LH Series", 301, 180, 70, 90, 20},
    {7282, " DLH Series", 302, 180, 90, 90, 20}, {7292, " SLH Series", 303, 180, 110, 90, 20},
    {7293, " KCS Series", 304, 180, 130, 90, 20}, {7294, " Joist Girder", 305, 310, 50, 90, 20}};
constexpr shape_type_button wood_products[] = {{7291, " Wood Joists", 400, 180, 50, 105, 20}};

const std::span<const shape_type_button> every_page[] = {general_arbitrary, general_parametric, hot_rolled,
                                                         cold_formed,       wood,               concrete,
                                                         aluminum,          steel_products,     wood_products};

bool cold_formed_extra(int type) { return type >= 205 && type <= 207; }

HWND make(HWND dialog, const char* type, const char* text, DWORD style, int id, int x, int y, int w, int h,
          DWORD ex_style = 0)
{
    return make_dialog_control(dialog, type, text, style, id, x, y, w, h, ex_style);
}

void set_checked(HWND dialog, int id, bool checked)
{
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void enable(HWND dialog, int id, bool on)
{
    if (HWND control = GetDlgItem(dialog, id))
        EnableWindow(control, on ? TRUE : FALSE);
}

// The radio buttons of a page, the first starting a group, each checked for its type.
void make_radios(HWND dialog, std::span<const shape_type_button> buttons, bool new_group = true)
{
    for (const shape_type_button& b : buttons) {
        const DWORD group = new_group && &b == &buttons.front() ? WS_GROUP : 0;
        make(dialog, "BUTTON", b.caption, BS_AUTORADIOBUTTON | WS_TABSTOP | group, b.id, b.x, b.y, b.w, b.h);
        set_checked(dialog, b.id, b.type != 0 && b.type == cur_shape_type);
    }
}

// A right-aligned label, a 50 x 20 box and an optional unit label after it.
void value_field(HWND dialog, int box, const char* label, int label_id, int label_x, int box_x, int y,
                 const char* text, const char* unit = nullptr, int unit_id = 0)
{
    make(dialog, "STATIC", label, SS_RIGHT, label_id, label_x + 2, y + 2, box_x - label_x - 4, 16);
    make(dialog, "EDIT", text, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, box, box_x, y, 50, 20, WS_EX_CLIENTEDGE);
    if (unit)
        make(dialog, "STATIC", unit, SS_LEFT, unit_id, box_x + 52, y + 2, 11, 16);
}

// Add, Delete and Edit; Add and Delete disabled and Edit reading "View" where shapes may only be viewed.
void action_buttons(HWND dialog, bool view_only)
{
    make(dialog, "BUTTON", "Add", BS_PUSHBUTTON | WS_TABSTOP, add, 350, 171, 60, 22);
    make(dialog, "BUTTON", "Delete", BS_PUSHBUTTON | WS_TABSTOP, delete_button, 350, 203, 60, 22);
    make(dialog, "BUTTON", view_only ? "View" : "Edit", BS_PUSHBUTTON | WS_TABSTOP, edit, 350, 235, 60, 22);
    enable(dialog, add, !view_only);
    enable(dialog, delete_button, !view_only);
}

// The current shape's depth, width and wall thickness in the section-dimension unit.
struct current_dims {
    double depth = 0, width = 0, wall = 0;
};
current_dims current_shape_dims()
{
    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(shape_select_name, &type, &family, &props, 0);
    const double f = section_dimension_factor > 0 ? section_dimension_factor : 1;
    return {props.dimensions[0] / f, props.dimensions[1] / f, props.dimensions[2] / f};
}

std::string number_text(double value) { return format_spread_number(value); }

// The name the arrangement buttons are read from: the chosen name in store mode, the browsed one else.
int32_t current_arrangement()
{
    char name[shape_select_name_size];
    std::snprintf(name, sizeof name, "%s", shape_select_mode == 1 ? shape_select_name : browsed_shape_name);
    int32_t count = 0, arrangement = 0;
    parse_double_section_name(name, &count, &arrangement);
    return arrangement >= 0 && arrangement <= 2 ? arrangement : 0;
}

void general_page(HWND dialog)
{
    if (cur_shape_db == 3 || cur_shape_db == 4) {
        cur_shape_type = 99;
        make_radios(dialog, general_arbitrary);
        make(dialog, "BUTTON", "View / Add", BS_PUSHBUTTON | WS_TABSTOP, edit, 345, 235, 75, 22);
        return;
    }
    if (cur_shape_db != 0)
        return;
    make_radios(dialog, general_arbitrary);
    if (shape_select_mode == 1) {
        make_radios(dialog, general_parametric, false);
        const current_dims d = current_shape_dims();
        const bool rect = cur_shape_type == 8, bar = cur_shape_type == 9, pipe = cur_shape_type == 3;
        value_field(dialog, rect_depth, "D: ", 7350, 255, 285, 91, number_text(rect ? d.depth : 0).c_str());
        value_field(dialog, rect_width, "W: ", 7351, 335, 365, 91, number_text(rect ? d.width : 0).c_str());
        value_field(dialog, bar_depth, "D: ", 7352, 255, 285, 111, number_text(d.depth).c_str());
        value_field(dialog, pipe_diameter, "O.D.: ", 7353, 255, 285, 131, number_text(pipe ? d.depth : 0).c_str());
        value_field(dialog, pipe_wall, "Thk: ", 7354, 335, 365, 131, number_text(pipe ? d.wall : 0).c_str());
        for (int id : {rect_depth, rect_width})
            enable(dialog, id, rect);
        enable(dialog, bar_depth, bar);
        for (int id : {pipe_diameter, pipe_wall})
            enable(dialog, id, pipe);
    }
    action_buttons(dialog, false);
}

void hot_rolled_page(HWND dialog)
{
    for (const shape_type_button& b : hot_rolled)
        if (b.type != 91 || product_variant != 0)
            make_radios(dialog, std::span(&b, 1), &b == &hot_rolled[0]);
    action_buttons(dialog, shape_tree_active() || cur_shape_db == 32);
}

void cold_formed_page(HWND dialog)
{
    for (const shape_type_button& b : cold_formed)
        if (!cold_formed_extra(b.type) || cur_shape_db == 28)
            make_radios(dialog, std::span(&b, 1), &b == &cold_formed[0]);
    make_radios(dialog, cold_formed_arrangement);
    const int32_t arrangement = current_arrangement();
    set_checked(dialog, cf_single, arrangement == 0);
    set_checked(dialog, cf_back_to_back, arrangement == 1);
    set_checked(dialog, cf_face_to_face, arrangement == 2);
    if (cur_shape_type >= 202 && cur_shape_type <= 204) {
        set_checked(dialog, cf_single, true);
        for (int id : {cf_back_to_back, cf_face_to_face}) {
            set_checked(dialog, id, false);
            enable(dialog, id, false);
        }
    }
    action_buttons(dialog, cur_shape_db == 28 && cold_formed_extra(cur_shape_type));
}

void wood_page_controls(HWND dialog)
{
    make_radios(dialog, wood);
    set_checked(dialog, single, cur_shape_type != 89);
    make(dialog, "STATIC", " Thick/Diameter(in)", SS_LEFT, 7272, 190, 50, 110, 14);
    auto size_combo = [&](int id, int x, int y, int w, int limit, int first, int last) {
        HWND combo = make(dialog, "COMBOBOX", "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, id, x, y, w, 230);
        SendMessage(combo, CB_LIMITTEXT, limit, 0);
        for (int n = first; n <= last; ++n)
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(n).c_str()));
        SendMessage(combo, CB_SETCURSEL, 0, 0);
    };
    size_combo(thickness_combo, 210, 67, 60, 2, 2, 12);
    HWND x_picture = make(dialog, "STATIC", "", SS_BITMAP, 7273, 284, 67, 20, 20);
    if (HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), "XLABEL"))
        SendMessage(x_picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    make(dialog, "STATIC", " Width(in)", SS_LEFT, 7275, 325, 50, 60, 14);
    size_combo(width_combo, 320, 67, 60, 2, 2, 16);
    make(dialog, "STATIC", "Plies:", SS_RIGHT, 7317, 265, 119, 50, 20);
    size_combo(plies_combo, 320, 115, 40, 1, 2, 9);
    make(dialog, "BUTTON", "Bolted", BS_AUTOCHECKBOX | WS_TABSTOP, bolted, 380, 117, 60, 20);
    make(dialog, "BUTTON", "Use Full Sawn Size (thick X width):", BS_AUTOCHECKBOX | WS_TABSTOP, full_sawn, 201, 162,
         210, 20);
    make(dialog, "EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, full_thickness, 240, 182, 50, 20,
         WS_EX_CLIENTEDGE);
    value_field(dialog, full_width, "X   ", 7278, 288, 315, 182, "");
}

void concrete_page(HWND dialog)
{
    make_radios(dialog, concrete);
    const current_dims d = current_shape_dims();
    const bool rect = cur_shape_type == 250, circle = cur_shape_type == 251;
    value_field(dialog, rect_depth, "D:", 7350, 215, 235, 75, number_text(rect ? d.depth : 0).c_str());
    value_field(dialog, rect_width, "W:", 7351, 285, 315, 75, number_text(rect ? d.width : 0).c_str());
    value_field(dialog, bar_depth, "D:", 7352, 215, 235, 130, number_text(d.depth).c_str());
    enable(dialog, rect_depth, rect);
    enable(dialog, rect_width, rect);
    enable(dialog, bar_depth, circle);
}

void aluminum_page(HWND dialog)
{
    if (cur_shape_db != 18 && cur_shape_db != 19)
        return;
    make_radios(dialog, aluminum);
    const int32_t arrangement = current_arrangement();
    if (cur_shape_type == 459)
        alum_cs_arrangement = arrangement;
    set_checked(dialog, al_cs, cur_shape_type == 459 && arrangement == 0);
    set_checked(dialog, al_cs_back_to_back, cur_shape_type == 459 && arrangement == 1);
    set_checked(dialog, al_cs_front_to_front, cur_shape_type == 459 && arrangement == 2);
    action_buttons(dialog, false);
}

void steel_products_page(HWND dialog)
{
    if (cur_shape_db != 22)
        return;
    make_radios(dialog, steel_products);
    double depth = 0, load = 0;
    int32_t spaces = 0, valid = 0;
    const bool girder = cur_shape_type == shape_joist_girder;
    if (girder)
        parse_shape_name(shape_select_name, &valid, &depth, &spaces, &load);
    value_field(dialog, girder_depth, "Depth ", 7356, 285, 350, 80, number_text(depth).c_str(), "G", 7353);
    value_field(dialog, girder_spaces, "Spaces ", 7351, 285, 350, 105, std::to_string(spaces).c_str(), "N", 7354);
    value_field(dialog, girder_load, "Point Load ", 7352, 285, 350, 130, number_text(load).c_str(), "K", 7355);
    for (int id : {girder_depth, girder_spaces, girder_load})
        enable(dialog, id, girder);
    action_buttons(dialog, false);
}

void destroy_page(HWND dialog, bool with_db_group)
{
    for (int id = first_page_control; id <= last_page_control; ++id) {
        if (!with_db_group && (id == db_group || id == db_combo || id == make_default))
            continue;
        while (HWND control = GetDlgItem(dialog, id))
            DestroyWindow(control);
    }
}

void make_shape_list(HWND dialog)
{
    if (!shape_tree_active()) {
        make(dialog, "LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, list, 10, 38, 150,
             300, WS_EX_CLIENTEDGE);
        return;
    }
    HWND tree = make(dialog, WC_TREEVIEW, "",
                     TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                     list, 10, 38, 150, 300, WS_EX_CLIENTEDGE);
    HIMAGELIST images = ImageList_Create(18, 18, ILC_COLOR32, 3, 0);
    HINSTANCE module = GetModuleHandle(nullptr);
    if (HBITMAP folders = LoadBitmap(module, "TREEVIEWFOLDER"))
        ImageList_Add(images, folders, nullptr);
    if (HBITMAP section = LoadBitmap(module, "SECTIONICON"))
        ImageList_Add(images, section, nullptr);
    SendMessage(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
}

}  // namespace

int shape_button_type(int id)
{
    for (std::span<const shape_type_button> page : every_page)
        for (const shape_type_button& b : page)
            if (b.id == id)
                return b.type;
    return 0;
}

void build_family_controls(HWND dialog, int rebuild_db_group)
{
    destroy_page(dialog, rebuild_db_group != 0);
    if (cur_shape_db != 28 && cold_formed_extra(cur_shape_type))
        cur_shape_type = 200;
    const int family = cur_shape_family;
    const bool wood_tab = family == 3;
    const int g = wood_tab ? 180 : 127;
    make(dialog, "BUTTON", "Shape Type", BS_GROUPBOX, type_group, 170, 30, wood_tab ? 275 : 250, g);
    make(dialog, "STATIC", "", SS_BITMAP | SS_SUNKEN, picture, 170, g + 43, 60, 60);
    make(dialog, "STATIC", "", SS_LEFT, depth_label, 235, g + 66, 100, 14);
    make(dialog, "STATIC", "", SS_LEFT, width_label, 170, g + 106, 120, 14);
    if (!wood_tab && family != shape_family_concrete)
        make_shape_list(dialog);
    if (rebuild_db_group && (family == 0 || family == 1 || family == 2 || (family >= 6 && family <= 8))) {
        make(dialog, "BUTTON", "Database / Manufacturer", BS_GROUPBOX, db_group, 170, 260, 167, 78);
        make(dialog, "COMBOBOX", "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, db_combo, 181, 280, 145,
             160);
        make(dialog, "BUTTON", " Make Default Database", BS_AUTOCHECKBOX | WS_TABSTOP, make_default, 181, 310, 152, 20);
    }
    switch (family) {
    case 0: general_page(dialog); break;
    case 1: hot_rolled_page(dialog); break;
    case 2: cold_formed_page(dialog); break;
    case 3: wood_page_controls(dialog); break;
    case shape_family_concrete: concrete_page(dialog); break;
    case 6: aluminum_page(dialog); break;
    case 7: steel_products_page(dialog); break;
    case 8: make_radios(dialog, wood_products); set_checked(dialog, 7291, true); break;
    default: break;
    }
}

void show_shape_picture(HWND dialog)
{
    const bool multiple_plies = IsDlgButtonChecked(dialog, multiple) == BST_CHECKED;
    const char* name = shape_selection_picture(cur_shape_type, multiple_plies, alum_cs_arrangement);
    if (!name)
        return;
    if (HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), name))
        SendDlgItemMessage(dialog, picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

void show_size_labels(HWND dialog)
{
    if (cur_shape_family == 3) {
        SetDlgItemText(dialog, depth_label, "Width (in)");
        SetDlgItemText(dialog, width_label, "Thick/Diameter (in)");
        return;
    }
    char name[shape_select_name_size] = "";
    int32_t type = -1, family = -1;
    section_props props{};
    if (!shape_tree_active() && GetDlgItem(dialog, list)) {
        const LRESULT selected = SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0);
        if (selected >= 0 && SendDlgItemMessage(dialog, list, LB_GETTEXTLEN, selected, 0) < label_length + 1) {
            SendDlgItemMessage(dialog, list, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(name));
            pad_text(name, label_length);
            get_shape_props(name, &type, &family, &props, 0);
        }
    }
    char depth[80], width[80];
    if (type >= 0) {
        const double f = section_dimension_factor > 0 ? section_dimension_factor : 1;
        std::snprintf(depth, sizeof depth, "(D) %s %s", format_fixed_number(props.dimensions[0] / f, 1),
                      dimension_unit_label);
        std::snprintf(width, sizeof width, "(W) %s %s", format_fixed_number(props.dimensions[1] / f, 1),
                      dimension_unit_label);
    } else {
        std::snprintf(depth, sizeof depth, "(D) %s", dimension_unit_label);
        std::snprintf(width, sizeof width, "(W) %s", dimension_unit_label);
    }
    SetDlgItemText(dialog, depth_label, depth);
    SetDlgItemText(dialog, width_label, width);
}
