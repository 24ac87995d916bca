#include "commands/shape_dialogs/shape_selection_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/drawing_resources.h"
#include "commands/shape_dialogs/shape_selection_pages.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/material_tables.h"
#include "model/section_lookup.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "sections/shape_props.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

using namespace shape_ids;

void add_shape(const char* name, int32_t db, int32_t family, int32_t type, double depth, double width,
               const char* folder = "")
{
    ++shape_count;
    std::snprintf(shapename[shape_count].data(), 33, "%s", name);
    pad_text(shapename[shape_count].data(), label_length);
    db_parms[shape_count] = {};
    std::snprintf(db_parms[shape_count].text_block, sizeof db_parms[shape_count].text_block, "  %s  ", folder);
    db_parms[shape_count].db_index = db;
    db_parms[shape_count].material_family = family;
    db_parms[shape_count].shape_type = type;
    db_parms[shape_count].props[1] = depth;
    db_parms[shape_count].props[3] = width;
}

std::string text_of(HWND dialog, int id)
{
    char text[100] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

std::string padded(const char* text)
{
    char name[33];
    std::snprintf(name, sizeof name, "%s", text);
    pad_text(name, label_length);
    return name;
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool enabled(HWND dialog, int id) { return GetDlgItem(dialog, id) && IsWindowEnabled(GetDlgItem(dialog, id)); }

RECT client_rect_of(HWND dialog, int id)
{
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void select_tab(HWND dialog, int index)
{
    HWND tabs = GetDlgItem(dialog, 300);
    SendMessage(tabs, TCM_SETCURSEL, index, 0);
    NMHDR header{tabs, 300, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessage(dialog, WM_NOTIFY, 300, reinterpret_cast<LPARAM>(&header));
}

void select_entry(HWND dialog, int index)
{
    SendDlgItemMessage(dialog, list, LB_SETCURSEL, index, 0);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, list)));
}

void click(HWND dialog, int id) { SendDlgItemMessage(dialog, id, BM_CLICK, 0, 0); }

// Expects the error dialog with that error and closes it.
void expect_error(int expected, bool* seen)
{
    plat_when_dialog("ERRORDLG", [expected, seen](HWND error) {
        EXPECT_EQ(error_id, expected);
        *seen = true;
        SendMessage(error, WM_COMMAND, IDOK, 0);
    });
}

class shape_selection_dialog : public ::testing::Test {
protected:
    plat_test_session session_;

    void SetUp() override
    {
        register_program_resources();
        create_fonts();
        alloc_shape_records();
        shape_count = 0;
        section_dimension_factor = 1;
        std::strcpy(dimension_unit_label, "in");
        set_builtin_shape_db_defaults();
        product_variant = 3;
        add_shape("W12X26", 5, 1, 1, 12.2, 6.49);
        add_shape("W10X33", 5, 1, 1, 9.73, 7.96);
        add_shape("UB203X133X25", 8, 1, 1, 8.06, 5.2);
        add_shape("600S162-54", 20, 2, 201, 6, 1.62);
        add_shape("800Z250-68", 20, 2, 202, 8, 2.5);
        add_shape("PX10", 3, 1, 1, 10, 5, "I SECTIONS");
        add_shape("PX20", 3, 1, 1, 20, 8, "I SECTIONS");
        add_shape("PC10", 3, 1, 1, 10, 3, "CHANNELS");
        shape_select_mode = 1;
        shape_select_family = -1;
        shape_select_list_family = 1;
        shape_select_name[0] = browsed_shape_name[0] = '\0';
        error_id = 0;
    }
    void TearDown() override
    {
        shape_count = 0;
        section_dimension_factor = 1;
        std::strcpy(dimension_unit_label, "in");
        product_variant = 3;
        delete_fonts();
        error_id = 0;
    }
};

TEST_F(shape_selection_dialog, a_blank_name_opens_the_general_rectangle_and_composes_its_name)
{
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessage(dialog, 300, TCM_GETCURSEL, 0, 0), 0);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 300)));
        EXPECT_TRUE(checked(dialog, 7261));
        EXPECT_TRUE(enabled(dialog, rect_depth));
        EXPECT_FALSE(enabled(dialog, bar_depth));
        EXPECT_FALSE(enabled(dialog, pipe_wall));
        SetDlgItemText(dialog, rect_depth, "12");
        SetDlgItemText(dialog, rect_width, "8");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_EQ(std::string(shape_select_name), padded("RE12X8"));
    EXPECT_EQ(shape_select_result_family, 0);
    EXPECT_EQ(shape_select_family, -1);
    int32_t type = 0, family = 0;
    section_props props{};
    get_shape_props(shape_select_name, &type, &family, &props, 0);
    EXPECT_EQ(type, 8);
    EXPECT_DOUBLE_EQ(props.area, 12.0 * 8.0);
}

TEST_F(shape_selection_dialog, a_pipe_whose_wall_is_not_thinner_than_its_diameter_stays_open)
{
    bool seen = false;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        click(dialog, 7263);
        EXPECT_EQ(cur_shape_type, 3);
        EXPECT_TRUE(enabled(dialog, pipe_diameter));
        EXPECT_FALSE(enabled(dialog, rect_depth));
        EXPECT_FALSE(enabled(dialog, list));
        SetDlgItemText(dialog, pipe_diameter, "0");
        SetDlgItemText(dialog, pipe_wall, "1");
        expect_error(1112, &seen);  // the later check wins over the zero diameter
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(IsWindow(dialog));
        EXPECT_EQ(text_of(dialog, pipe_diameter), "0");  // general fields keep what was typed
        SetDlgItemText(dialog, pipe_diameter, "10");
        SetDlgItemText(dialog, pipe_wall, "0.5");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(std::string(shape_select_name), padded("PI10X0.5"));
}

TEST_F(shape_selection_dialog, a_hot_rolled_shape_is_chosen_from_its_database_list)
{
    std::snprintf(shape_select_name, sizeof shape_select_name, "%s", "w10x33");
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessage(dialog, 300, TCM_GETCURSEL, 0, 0), 1);
        EXPECT_TRUE(checked(dialog, 7000));
        EXPECT_EQ(SendDlgItemMessage(dialog, list, LB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0), 1);  // the current name
        EXPECT_EQ(text_of(dialog, depth_label), "(D) 9.7 in");
        EXPECT_EQ(text_of(dialog, width_label), "(W) 8 in");
        EXPECT_EQ(text_of(dialog, db_combo), "AISC");
        EXPECT_EQ(SendDlgItemMessage(dialog, db_combo, CB_GETCOUNT, 0, 0), 3);  // AISC, British, section program
        EXPECT_TRUE(enabled(dialog, add));
        EXPECT_EQ(text_of(dialog, edit), "Edit");
        select_entry(dialog, 0);
        EXPECT_EQ(text_of(dialog, depth_label), "(D) 12.2 in");
        EXPECT_EQ(text_of(dialog, width_label), "(W) 6.5 in");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_EQ(std::string(shape_select_name), padded("W12X26"));
    EXPECT_EQ(shape_select_result_family, 1);
}

TEST_F(shape_selection_dialog, another_database_rebuilds_the_page_and_its_list)
{
    std::snprintf(shape_select_name, sizeof shape_select_name, "%s", "W12X26");
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        HWND combo = GetDlgItem(dialog, db_combo);
        const LRESULT british = SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>("British"));
        ASSERT_GE(british, 0);
        SendMessage(combo, CB_SETCURSEL, british, 0);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(db_combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        EXPECT_EQ(cur_shape_db, 8);
        EXPECT_EQ(SendDlgItemMessage(dialog, list, LB_GETCOUNT, 0, 0), 1);
        EXPECT_EQ(text_of(dialog, depth_label), "(D) 8.1 in");
        click(dialog, make_default);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 0);
    EXPECT_EQ(default_shape_db[1], 5) << "Cancel keeps the default";
    EXPECT_EQ(std::string(shape_select_name), "W12X26");
}

TEST_F(shape_selection_dialog, a_cold_formed_double_section_and_a_single_zee)
{
    shape_select_family = 2;
    shape_select_result_family = 2;
    std::snprintf(shape_select_name, sizeof shape_select_name, "%s", "2-600S162-54-BB");
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 300))) << "a required family fixes the tab";
        EXPECT_TRUE(checked(dialog, 7014));
        EXPECT_TRUE(checked(dialog, cf_back_to_back));
        EXPECT_FALSE(checked(dialog, cf_single));
        EXPECT_EQ(SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0), 0);
        click(dialog, cf_face_to_face);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_EQ(std::string(shape_select_name), padded("2-600S162-54-FF"));
    EXPECT_EQ(shape_select_result_family, 2);

    shape_select_family = 2;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        click(dialog, 7015);  // " ZU"
        EXPECT_EQ(cur_shape_type, 202);
        EXPECT_TRUE(checked(dialog, cf_single));
        EXPECT_FALSE(enabled(dialog, cf_back_to_back));
        EXPECT_FALSE(enabled(dialog, cf_face_to_face));
        EXPECT_EQ(SendDlgItemMessage(dialog, list, LB_GETCOUNT, 0, 0), 1);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_EQ(std::string(shape_select_name), padded("800Z250-68"));
}

TEST_F(shape_selection_dialog, a_concrete_size_in_centimetres_restores_a_refused_width)
{
    section_dimension_factor = 1 / 2.54;
    std::strcpy(dimension_unit_label, "cm");
    bool seen = false;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        select_tab(dialog, 4);
        EXPECT_EQ(cur_shape_family, 5);
        EXPECT_EQ(GetDlgItem(dialog, list), nullptr);
        EXPECT_EQ(GetDlgItem(dialog, db_combo), nullptr);
        EXPECT_TRUE(checked(dialog, 7283));
        EXPECT_EQ(text_of(dialog, depth_label), "(D) cm");
        SetDlgItemText(dialog, rect_depth, "50");
        SetDlgItemText(dialog, rect_width, "");
        expect_error(1014, &seen);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(text_of(dialog, rect_width), "20.32");  // 8 in, the name being blank
        SetDlgItemText(dialog, rect_width, "30");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(std::string(shape_select_name), padded("CRECT50X30"));
    EXPECT_EQ(shape_select_result_family, 5);
    int32_t type = 0, family = 0;
    section_props props{};
    get_shape_props(shape_select_name, &type, &family, &props, 0);
    EXPECT_NEAR(props.dimensions[0], 50 / 2.54, 1e-12);
    EXPECT_NEAR(props.dimensions[1], 30 / 2.54, 1e-12);
    EXPECT_NEAR(props.area, 1500 / (2.54 * 2.54), 1e-9);
}

TEST_F(shape_selection_dialog, a_sawn_lumber_name_reads_back_into_the_wood_page)
{
    shape_select_family = 3;
    std::snprintf(shape_select_name, sizeof shape_select_name, "%s", "3-2X8B");
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        EXPECT_EQ(GetDlgItem(dialog, list), nullptr);
        EXPECT_EQ(GetDlgItem(dialog, db_combo), nullptr);
        const RECT group = client_rect_of(dialog, type_group);
        EXPECT_EQ(group.right - group.left, 275);
        EXPECT_EQ(group.bottom - group.top, 180);
        EXPECT_EQ(client_rect_of(dialog, picture).top, 223);
        EXPECT_EQ(text_of(dialog, depth_label), "Width (in)");
        EXPECT_EQ(text_of(dialog, width_label), "Thick/Diameter (in)");
        EXPECT_TRUE(checked(dialog, multiple));
        EXPECT_FALSE(checked(dialog, single));
        EXPECT_TRUE(checked(dialog, bolted));
        EXPECT_EQ(text_of(dialog, plies_combo), "3");
        EXPECT_EQ(text_of(dialog, thickness_combo), "2");
        EXPECT_EQ(text_of(dialog, width_combo), "8");
        SendDlgItemMessage(dialog, plies_combo, CB_SETCURSEL, 2, 0);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_EQ(std::string(shape_select_name), padded("4-2X8B"));
    EXPECT_EQ(shape_select_result_family, 3);
}

TEST_F(shape_selection_dialog, the_section_program_shapes_are_a_tree_of_folders)
{
    std::snprintf(shape_select_name, sizeof shape_select_name, "%s", "PX20");
    bool seen = false;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        HWND tree = GetDlgItem(dialog, list);
        char type[40] = "";
        GetClassName(tree, type, sizeof type);
        EXPECT_STREQ(type, WC_TREEVIEW);
        EXPECT_FALSE(enabled(dialog, add));
        EXPECT_FALSE(enabled(dialog, delete_button));
        EXPECT_EQ(text_of(dialog, edit), "View");
        EXPECT_EQ(SendMessage(tree, TVM_GETCOUNT, 0, 0), 5);  // two folders, three shapes
        auto next = [&](UINT relation, HTREEITEM item) {
            return reinterpret_cast<HTREEITEM>(
                SendMessage(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
        };
        HTREEITEM first_folder = next(TVGN_ROOT, nullptr);
        HTREEITEM selected = next(TVGN_CARET, nullptr);
        char text[40] = "";
        TVITEM item{};
        item.mask = TVIF_TEXT;
        item.hItem = selected;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_STREQ(text, "PX20");
        SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first_folder));
        expect_error(1326, &seen);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(std::string(shape_select_name), padded("PX20"));
    EXPECT_EQ(cur_shape_db, 3);
}

TEST_F(shape_selection_dialog, an_empty_database_list_refuses_ok)
{
    shape_select_mode = 0;
    bool seen = false;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        select_tab(dialog, 2);
        click(dialog, 7016);  // no ZS shapes
        EXPECT_EQ(SendDlgItemMessage(dialog, list, LB_GETCOUNT, 0, 0), 0);
        expect_error(1308, &seen);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 0);
    EXPECT_TRUE(seen);
}

// Each page as build_family_controls makes it for a family, database and type.
TEST_F(shape_selection_dialog, every_page_has_its_controls)
{
    struct page_case {
        const char* what;
        int32_t family, db, type, mode;
        const char* name;
        std::vector<int> present, absent;
        const char* edit_caption;  // null: no Edit button
        bool add_enabled;
        int32_t type_after;
    };
    const page_case cases[] = {
        {"hot rolled, backup database", 1, 32, 1, 1, "", {list, 7010}, {}, "View", false, 1},
        {"cold formed 20, dietrich type left over", 2, 20, 205, 1, "", {7013}, {7118, 7119, 7120}, "Edit", true, 200},
        {"cold formed 28, rim track", 2, 28, 206, 1, "", {7118, 7119, 7120}, {}, "View", false, 206},
        {"general 4", 0, 4, 8, 1, "", {7009}, {add, delete_button, 7261, rect_depth}, "View / Add", false, 99},
        {"general browse", 0, 0, 99, 0, "", {7009, add, delete_button, edit}, {7261, rect_depth}, "Edit", true, 99},
        {"general 21", 0, 21, 99, 1, "", {list}, {7009, add, edit}, nullptr, false, 99},
        {"aluminum 19", 6, 19, 450, 1, "", {7130, 7132, 7133, 7134, 7137, al_cs, al_cs_back_to_back, al_cs_front_to_front, 7142, 7143, add},
         {}, "Edit", true, 450},
        {"aluminum 20", 6, 20, 450, 1, "", {list, db_combo}, {7130, al_cs, add, edit}, nullptr, false, 450},
        {"steel products 5", 7, 5, 300, 1, "", {db_combo}, {7280, girder_depth, add}, nullptr, false, 300},
        {"wood products", 8, 31, 400, 1, "", {7291, db_combo}, {add}, nullptr, false, 400},
    };
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        for (const page_case& c : cases) {
            cur_shape_family = c.family;
            cur_shape_db = c.db;
            cur_shape_type = c.type;
            shape_select_mode = c.mode;
            std::snprintf(shape_select_name, sizeof shape_select_name, "%s", c.name);
            build_family_controls(dialog, 1);
            for (int id : c.present)
                EXPECT_NE(GetDlgItem(dialog, id), nullptr) << c.what << " " << id;
            for (int id : c.absent)
                EXPECT_EQ(GetDlgItem(dialog, id), nullptr) << c.what << " " << id;
            if (c.edit_caption)
                EXPECT_EQ(text_of(dialog, edit), c.edit_caption) << c.what;
            else
                EXPECT_EQ(GetDlgItem(dialog, edit), nullptr) << c.what;
            EXPECT_EQ(enabled(dialog, add), c.add_enabled) << c.what;
            EXPECT_EQ(cur_shape_type, c.type_after) << c.what;
        }
        for (const char* girder : {"24G8N8.5K", "10K1"}) {
            cur_shape_family = 7;
            cur_shape_db = 22;
            cur_shape_type = girder[2] == 'G' ? 305 : 300;
            std::snprintf(shape_select_name, sizeof shape_select_name, "%s", girder);
            build_family_controls(dialog, 1);
            const bool on = cur_shape_type == 305;
            EXPECT_EQ(text_of(dialog, girder_depth), on ? "24" : "0");
            EXPECT_EQ(text_of(dialog, girder_spaces), on ? "8" : "0");
            EXPECT_EQ(text_of(dialog, girder_load), on ? "8.5" : "0");
            for (int id : {girder_depth, girder_spaces, girder_load})
                EXPECT_EQ(enabled(dialog, id), on) << girder;
            EXPECT_TRUE(checked(dialog, on ? 7294 : 7280));
        }
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 0);
}

TEST_F(shape_selection_dialog, a_joist_girder_is_composed_on_the_steel_products_page)
{
    product_variant = 0;  // only the floor program offers the products tabs
    shape_select_products = 1;
    shape_select_family = 7;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessage(dialog, 300, TCM_GETITEMCOUNT, 0, 0), 7);
        EXPECT_EQ(SendDlgItemMessage(dialog, 300, TCM_GETCURSEL, 0, 0), 5);
        EXPECT_FALSE(enabled(dialog, girder_depth));
        click(dialog, 7294);
        EXPECT_TRUE(enabled(dialog, girder_depth));
        SetDlgItemText(dialog, girder_depth, "24.4");
        SetDlgItemText(dialog, girder_spaces, "8");
        SetDlgItemText(dialog, girder_load, "8.46");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 1);
    EXPECT_EQ(std::string(shape_select_name), padded("24G8N8.5K"));
    EXPECT_EQ(shape_select_result_family, 7);

    product_variant = 3;
    shape_select_products = 1;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessage(dialog, 300, TCM_GETITEMCOUNT, 0, 0), 6);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 0);
    EXPECT_EQ(shape_select_products, 0);
}

TEST_F(shape_selection_dialog, add_makes_a_shape_of_the_page_type_and_database)
{
    shape_select_mode = 0;
    section_dimension_factor = 1 / 2.54;  // centimetres
    bool refused = false;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        select_tab(dialog, 0);
        ASSERT_EQ(cur_shape_type, 99);
        plat_when_dialog("AddShape_Dialog", [&](HWND add_dialog) {
            SetDlgItemText(add_dialog, 7038, "NEWGEN");
            const int boxes[13] = {7080, 7081, 7082, 7083, 7084, 7085, 7086, 7087, 7088, 7221, 7222, 7223, 7224};
            for (int id : boxes)
                SetDlgItemText(add_dialog, id, "2");
            SetDlgItemText(add_dialog, 7080, "0");
            expect_error(1108, &refused);
            SendMessage(add_dialog, WM_COMMAND, IDOK, 0);
            SetDlgItemText(add_dialog, 7080, "10");
            SendMessage(add_dialog, WM_COMMAND, IDOK, 0);
        });
        click(dialog, add);
        select_tab(dialog, 1);
        plat_when_dialog("AddShape_Dialog", [&](HWND add_dialog) {
            SetDlgItemText(add_dialog, 7038, "W99X1");
            for (int id : {7052, 7053, 7054, 7055, 7200, 7201, 7202, 7203, 7204, 7205, 7212, 7213, 7214, 7215})
                SetDlgItemText(add_dialog, id, "1");
            SetDlgItemText(add_dialog, 7052, "25.4");
            SendMessage(add_dialog, WM_COMMAND, IDOK, 0);
        });
        click(dialog, add);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 0);
    EXPECT_TRUE(refused);
    ASSERT_EQ(shape_count, 10);
    const db_parms_record& general = db_parms[9];
    EXPECT_EQ(std::string(shapename[9].data()), padded("NEWGEN"));
    EXPECT_EQ(general.db_index, 0);
    EXPECT_EQ(general.shape_type, 99);
    EXPECT_EQ(general.material_family, 0);
    EXPECT_NEAR(general.props[0], 10 / (2.54 * 2.54), 1e-12);  // area, cm^2 to in^2
    EXPECT_NEAR(general.props[1], 4 / 2.54, 1e-12);            // depth: dy_top + dy_bot
    EXPECT_EQ(general.props[8], 1);                             // a factor of 2 is taken as 1
    const db_parms_record& wide_flange = db_parms[10];
    EXPECT_EQ(wide_flange.db_index, 5);
    EXPECT_EQ(wide_flange.shape_type, 1);
    EXPECT_EQ(wide_flange.material_family, 1);
    EXPECT_NEAR(wide_flange.props[1], 10, 1e-12);  // 25.4 cm deep
    EXPECT_EQ(find_database_shape("W99X1"), 10);
}

TEST_F(shape_selection_dialog, a_deleted_shape_leaves_the_model_and_the_records)
{
    allocate_material_tables();
    reset_material_tables();
    HR_section_set_count = 1;
    init_section_set(&HR_section_set_data[0], 1);
    std::snprintf(HR_section_set_data[0].shape, label_size, "%s", padded("W10X33").c_str());
    std::snprintf(shape_select_name, sizeof shape_select_name, "%s", "W10X33");
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        plat_answer_message_box({IDNO, plat_box_key::none, "W10X33", "Confirm Delete Shape"});
        SendMessage(dialog, WM_COMMAND, delete_button, 0);
        EXPECT_EQ(shape_count, 8);
        plat_answer_message_box({IDYES, plat_box_key::none, "W10X33", "Confirm Delete Shape"});
        SendMessage(dialog, WM_COMMAND, delete_button, 0);
        EXPECT_EQ(SendDlgItemMessage(dialog, list, LB_GETCOUNT, 0, 0), 2) << "the list is not filled again";
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_shape_selection_dialog(nullptr), 0);
    EXPECT_EQ(shape_count, 7);
    EXPECT_EQ(find_database_shape("W10X33"), 0);
    EXPECT_EQ(std::string(shapename[2].data()), padded("UB203X133X25"));
    EXPECT_EQ(db_parms[2].db_index, 8);
    EXPECT_EQ(find_database_shape("PC10"), 7);
    EXPECT_EQ(is_blank_text(HR_section_set_data[0].shape), 1) << "the model no longer names it";
    HR_section_set_count = 0;
}

}  // namespace
