#include "commands/shape_dialogs/edit_shape_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/drawing_resources.h"
#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/material_tables.h"
#include "platform/testing.h"
#include "platform/testing_answers.h"
#include "resources/program_resources.h"
#include "sections/design_lists/design_lists.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

std::string padded(const char* text)
{
    char name[33];
    std::snprintf(name, sizeof name, "%s", text);
    pad_text(name, label_length);
    return name;
}

std::string box_text(HWND dialog, int id)
{
    char text[100] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

class edit_shape_dialog : public ::testing::Test {
protected:
    plat_test_session session_;
    HWND owner_ = nullptr;

    void SetUp() override
    {
        owner_ = CreateWindow("STATIC", "", WS_OVERLAPPED, 100, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
        register_program_resources();
        create_fonts();
        alloc_shape_records();
        allocate_material_tables();
        reset_material_tables();
        section_dimension_factor = 1;
        std::strcpy(dimension_unit_label, "in");
        shape_count = 1;
        std::memcpy(shapename[1].data(), padded("W12X26").c_str(), 33);
        db_parms[1] = {};
        db_parms[1].shape_type = 1;
        db_parms[1].db_index = 5;
        db_parms[1].material_family = 1;
        const int32_t slots[] = {1, 3, 4, 2, 0, 7, 6, 10, 9, 8, 11, 12, 13, 5, 16, 19};
        const double values[] = {12.2, 6.49, 0.38, 0.23, 7.65, 17.3, 204, 0.3, 8.17, 37.2, 607, 18.9, 12, 1.72, 0.68, 1};
        for (int i = 0; i < 16; ++i)
            db_parms[1].props[slots[i]] = values[i];
        HR_section_set_count = 1;
        init_section_set(&HR_section_set_data[0], 1);
        std::snprintf(HR_section_set_data[0].shape, label_size, "%s", padded("W12X26").c_str());
        rdsn_list_data[0] = std::make_unique<design_list>();
        std::snprintf(rdsn_list_data[0]->name, 33, "%s", padded("MYLIST").c_str());
        design_list_count = 1;
        std::snprintf(edit_shape_name, sizeof edit_shape_name, "W12X26");
        cur_shape_type = 1;
        cur_shape_family = 1;
        cur_shape_db = 5;
        error_id = 0;
    }
    void TearDown() override
    {
        rdsn_list_data[0].reset();
        design_list_count = 0;
        shape_count = 0;
        HR_section_set_count = 0;
        delete_fonts();
        error_id = 0;
    }
};

TEST_F(edit_shape_dialog, shows_the_shape_and_stores_a_changed_area)
{
    std::string depth, name, area_unit;
    bool has_ok = false;
    plat_when_dialog("EditShape_Dialog", [&](HWND dialog) {
        depth = box_text(dialog, 7052);
        name = box_text(dialog, 7038);
        has_ok = GetDlgItem(dialog, IDOK) != nullptr;
        SetDlgItemText(dialog, 7200, "8");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_edit_shape_dialog(owner_), 1);
    EXPECT_EQ(depth, "12.2");
    EXPECT_EQ(name, "W12X26");
    EXPECT_TRUE(has_ok);
    EXPECT_EQ(db_parms[1].props[0], 8);
    EXPECT_EQ(HR_section_set_data[0].area, 8);
    EXPECT_EQ(HR_section_set_data[0].inertia_b, 204);
    EXPECT_EQ(edit_shape_name_changed, 0);
}

TEST_F(edit_shape_dialog, a_design_list_name_is_refused_and_the_dialog_stays_open)
{
    bool error_shown = false;
    plat_when_dialog("EditShape_Dialog", [&](HWND dialog) {
        SetDlgItemText(dialog, 7038, "MYLIST");
        plat_when_dialog("ERRORDLG", [&](HWND error) {
            error_shown = true;
            SendMessage(error, WM_COMMAND, IDOK, 0);
        });
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(IsWindow(dialog));
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_edit_shape_dialog(owner_), 0);
    EXPECT_TRUE(error_shown);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(std::string(shapename[1].data()), padded("W12X26"));
    EXPECT_EQ(std::string(HR_section_set_data[0].shape), padded("W12X26"));
}

TEST_F(edit_shape_dialog, view_only_shapes_have_no_ok)
{
    EXPECT_EQ(shape_view_only(32, 1, 1), 1);
    EXPECT_EQ(shape_view_only(3, 1, 1), 1);
    EXPECT_EQ(shape_view_only(3, 0, 99), 0);
    EXPECT_EQ(shape_view_only(28, 2, 206), 1);
    EXPECT_EQ(shape_view_only(28, 2, 200), 0);
    cur_shape_db = 32;
    std::string cancel;
    bool has_ok = true;
    plat_when_dialog("EditShape_Dialog", [&](HWND dialog) {
        has_ok = GetDlgItem(dialog, IDOK) != nullptr;
        cancel = box_text(dialog, IDCANCEL);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_edit_shape_dialog(owner_), 0);
    EXPECT_FALSE(has_ok);
    EXPECT_EQ(cancel, "Close");
}

// A section-program general shape is not edited: its values, as typed, make a new general shape.
TEST_F(edit_shape_dialog, a_section_program_shape_becomes_a_new_general_shape)
{
    section_dimension_factor = 1 / 2.54;  // centimetres
    std::strcpy(dimension_unit_label, "cm");
    shape_count = 2;
    std::memcpy(shapename[2].data(), padded("PFX-GEN").c_str(), 33);
    db_parms[2] = {};
    db_parms[2].shape_type = 99;
    db_parms[2].db_index = 3;
    db_parms[2].material_family = 0;
    std::snprintf(edit_shape_name, sizeof edit_shape_name, "PFX-GEN");
    cur_shape_type = 99;
    cur_shape_family = 0;
    cur_shape_db = 3;
    const char* typed[13] = {"10", "20", "30", "5", "3", "3", "2", "2", "0.5", "1.2", "1", "1", "0.8"};
    const int boxes[13] = {7080, 7081, 7082, 7083, 7084, 7085, 7086, 7087, 7088, 7221, 7222, 7223, 7224};
    bool refused = false;
    plat_when_dialog("EditShape_Dialog", [&](HWND dialog) {
        EXPECT_EQ(GetDlgItem(dialog, IDOK), nullptr);
        EXPECT_EQ(box_text(dialog, 7018), "Create General Shape");
        for (int i = 0; i < 13; ++i)
            SetDlgItemText(dialog, boxes[i], typed[i]);
        plat_when_dialog("ERRORDLG", [&](HWND error) {
            refused = error_id == 1110;  // the section-program shape's own name
            SendMessage(error, WM_COMMAND, IDOK, 0);
        });
        SendMessage(dialog, WM_COMMAND, 7018, 0);
        EXPECT_EQ(shape_count, 2);
        SetDlgItemText(dialog, 7038, "MYGEN");
        SendMessage(dialog, WM_COMMAND, 7018, 0);
    });
    EXPECT_EQ(run_edit_shape_dialog(owner_), 1);
    EXPECT_TRUE(refused);
    ASSERT_EQ(shape_count, 3);
    EXPECT_EQ(std::string(shapename[3].data()), padded("MYGEN"));
    const db_parms_record& r = db_parms[3];
    EXPECT_EQ(r.db_index, 0);
    EXPECT_EQ(r.shape_type, 99);
    EXPECT_EQ(r.material_family, 0);
    const double f = 1 / 2.54, f2 = f * f, f4 = f2 * f2;
    EXPECT_NEAR(r.props[0], 10 * f2, 1e-12);   // area
    EXPECT_NEAR(r.props[7], 20 * f4, 1e-12);   // Iyy
    EXPECT_NEAR(r.props[6], 30 * f4, 1e-12);   // Izz
    EXPECT_NEAR(r.props[10], 5 * f4, 1e-12);   // J
    EXPECT_NEAR(r.props[1], 6 * f, 1e-12);     // depth: dy_top + dy_bot
    EXPECT_NEAR(r.props[3], 4 * f, 1e-12);     // width: dz_top + dz_bot
    EXPECT_NEAR(r.props[2], 0.5 * f, 1e-12);
    EXPECT_EQ(r.props[8], 1);                   // a factor above 1 is 1
    EXPECT_EQ(r.props[15], 0.8);
    EXPECT_EQ(shapes_modified, 1);
    EXPECT_EQ(shape_db_modified(3), 1);
    EXPECT_EQ(std::string(shapename[2].data()), padded("PFX-GEN"));
}

TEST_F(edit_shape_dialog, no_general_shape_is_added_beyond_the_limit)
{
    shape_count = 49999;
    std::memcpy(shapename[49999].data(), padded("PFX-GEN").c_str(), 33);
    db_parms[49999] = {};
    db_parms[49999].shape_type = 99;
    db_parms[49999].db_index = 3;
    std::snprintf(edit_shape_name, sizeof edit_shape_name, "PFX-GEN");
    cur_shape_type = 99;
    cur_shape_family = 0;
    cur_shape_db = 3;
    int shown = 0;
    plat_when_dialog("EditShape_Dialog", [&](HWND dialog) {
        for (int id : {7080, 7081, 7082, 7083, 7084, 7085, 7086, 7087, 7088, 7221, 7222, 7223, 7224})
            SetDlgItemText(dialog, id, "1");
        SetDlgItemText(dialog, 7038, "NEWGEN");
        plat_when_dialog("ERRORDLG", [&](HWND error) {
            shown = error_id;
            SendMessage(error, WM_COMMAND, IDOK, 0);
        });
        SendMessage(dialog, WM_COMMAND, 7018, 0);
        EXPECT_TRUE(IsWindow(dialog));
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_edit_shape_dialog(owner_), 0);
    EXPECT_EQ(shown, 1114);
    EXPECT_EQ(shape_count, 49999);
    std::memcpy(shapename[49999].data(), padded("").c_str(), 33);
}

} // namespace

// Without an owner the dialog says it stands over the desktop. A value box shown read-only (it
// asks for the static colours) is dark green, other texts black.
TEST_F(edit_shape_dialog, without_an_owner_it_uses_the_desktop_and_colours_its_controls)
{
    create_pens_brushes();
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "Using Desktop", ""});
    COLORREF caption = 0, plain = 0;
    plat_when_dialog("EditShape_Dialog", [&](HWND dialog) {
        HDC dc = GetDC(dialog);
        SendMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, 7200)));
        caption = GetTextColor(dc);
        SendMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        plain = GetTextColor(dc);
        ReleaseDC(dialog, dc);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_edit_shape_dialog(nullptr), 0);
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_EQ(plat_message_box_log().front().text, "Using Desktop");
    EXPECT_EQ(plain, RGB(0, 0, 0));
    EXPECT_EQ(caption, RGB(0, 128, 0));
    delete_pens_brushes();
}

