// The DXF export settings: their defaults file (written exactly so, read with its values put in
// range) and the "Export DXF File" dialog worked as a user would.
#include "settings/dxf_export_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/drawing_resources.h"
#include "commands/dxf_export_options_dialog.h"
#include "core/error_state.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/product_setup.h"
#include "tests/support/scratch_folder.h"

namespace {

dxf_export_settings_record builtin()
{
    dxf_export_settings_record s{};
    set_builtin_dxf_export_settings(s);
    return s;
}

class dxf_settings_file : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memcpy(saved_folder_, data_folder, sizeof saved_folder_);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder_.path().c_str());
        saved_ = dxf_export_settings;
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder_, sizeof saved_folder_);
        dxf_export_settings = saved_;
    }
    static std::string file_text()
    {
        std::ifstream in(dxfout_defaults_path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    scratch_folder folder_;
    char saved_folder_[sizeof data_folder] = {};
    dxf_export_settings_record saved_{};
};

TEST_F(dxf_settings_file, a_file_with_only_the_units_changes_only_the_units)
{
    std::ofstream(dxfout_defaults_path()) << "[DXF_EXPORT]\n[.DXF_UNITS]\n2 ;\n[.END_DXF_UNITS]\n[END_DXF_EXPORT]";
    init_dxf_export_settings();
    dxf_export_settings_record expected = builtin();
    expected.units = 2;
    EXPECT_EQ(std::memcmp(&dxf_export_settings, &expected, sizeof expected), 0);
    EXPECT_DOUBLE_EQ(dxf_unit_factor(dxf_export_settings.units), 25.4);
}

// Values outside their tables are put right: the units index the factor table.
TEST_F(dxf_settings_file, values_out_of_range_are_put_right_when_read)
{
    struct item {
        const char* section;
        int32_t units, bubble;
        double scale, standoff;
    };
    const item cases[] = {
        {"[.DXF_UNITS]\n9 ;\n[.END_DXF_UNITS]", 0, 0, 1, 12},
        {"[.DXF_UNITS]\n-1 ;\n[.END_DXF_UNITS]", 0, 0, 1, 12},
        {"[.DXF_UNITS]\n5 ;\n[.END_DXF_UNITS]", 5, 0, 1, 12},
        {"[.GRID_BUBBLE_TYPE]\n7\n[.END_GRID_BUBBLE_TYPE]", 0, 0, 1, 12},
        {"[.GRID_BUBBLE_TYPE]\n1\n[.END_GRID_BUBBLE_TYPE]", 0, 1, 1, 12},
        {"[.DXF_SCALE_FACTOR]\n0.000000 ;\n[.END_DXF_SCALE_FACTOR]", 0, 0, 1, 12},
        {"[.DXF_SCALE_FACTOR]\n-48 ;\n[.END_DXF_SCALE_FACTOR]", 0, 0, 1, 12},
        {"[.DXF_SCALE_FACTOR]\n48 ;\n[.END_DXF_SCALE_FACTOR]", 0, 0, 48, 12},
        {"[.BEAM_STANDOFF]\n-5.000000 ;\n[.END_BEAM_STANDOFF]", 0, 0, 1, 0},
        {"[.BEAM_STANDOFF]\n6 ;\n[.END_BEAM_STANDOFF]", 0, 0, 1, 6},
    };
    for (const item& c : cases) {
        dxf_export_settings_record s = builtin();
        ASSERT_TRUE(read_dxfout_text((std::string("[DXF_EXPORT]\n") + c.section + "\n[END_DXF_EXPORT]").c_str(), s))
            << c.section;
        EXPECT_EQ(s.units, c.units) << c.section;
        EXPECT_EQ(s.bubble_type, c.bubble) << c.section;
        EXPECT_DOUBLE_EQ(s.scale_factor, c.scale) << c.section;
        EXPECT_DOUBLE_EQ(s.standoff, c.standoff) << c.section;
    }
    dxf_export_settings_record s = builtin();
    EXPECT_FALSE(read_dxfout_text("[.DXF_UNITS]\n2 ;\n[.END_DXF_UNITS]", s)) << "no outer tags";
    EXPECT_EQ(s.units, 0);
}

TEST_F(dxf_settings_file, layer_names_come_from_between_the_quotes_cut_to_100_characters)
{
    dxf_export_settings_record s = builtin();
    const std::string long_name(150, 'L');
    const std::string text = "[DXF_EXPORT]\n[.PILE]\n\"my piles\" ;\n[.END_PILE]\n[.PILECAP]\n\"" + long_name +
                             "\" ;\n[.END_PILECAP]\n[.GRID]\n\"\" ;\n[.END_GRID]\n[.SLAB]\nno quotes ;\n[.END_SLAB]\n"
                             "[END_DXF_EXPORT]";
    ASSERT_TRUE(read_dxfout_text(text.c_str(), s));
    EXPECT_STREQ(s.layers[dxf_layer_pile], "my piles");
    EXPECT_EQ(std::string(s.layers[dxf_layer_pilecap]), long_name.substr(0, 100));
    EXPECT_STREQ(s.layers[dxf_layer_grid], "");
    EXPECT_STREQ(s.layers[dxf_layer_slab], "S_CONC_SLAB");
    EXPECT_STREQ(s.layers[dxf_layer_pile_callout], "S_CONC_PILE_TEXT") << "[.PILE] is no prefix of it";
}

TEST_F(dxf_settings_file, the_saved_file_has_its_fixed_form_and_reads_back)
{
    dxf_export_settings_record s = builtin();
    ASSERT_TRUE(save_dxfout_defaults(s));
    const std::string text = file_text();
    EXPECT_EQ(text.rfind("[DXF_EXPORT]\r\n\r\n[.VERSION]\r\n", 0), 0u);
    EXPECT_NE(text.find("[.DXF_SCALE_FACTOR]\r\n1.000000 ;\r\n[.END_DXF_SCALE_FACTOR]\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("[.DXF_UNITS]\r\n0 ;\r\n[.END_DXF_UNITS]\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("[.GRID_BUBBLE_TYPE]\r\n0\r\n[.END_GRID_BUBBLE_TYPE]\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("[.BEAM_STANDOFF]\r\n12.000000 ;\r\n[.END_BEAM_STANDOFF]\r\n\r\n[.GRID]\r\n\"S_GRID\" ;\r\n"
                        "[.END_GRID]\r\n\r\n[.FOOTING]\r\n"),
              std::string::npos);
    const std::string last = "[.PILECAP_CALLOUT]\r\n\"S_CONC_PILECAP_TEXT\" ;\r\n[.END_PILECAP_CALLOUT]\r\n\r\n"
                             "[END_DXF_EXPORT]";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);

    s.units = 3;
    s.scale_factor = 96;
    s.standoff = 0;
    s.bubble_type = 1;
    std::snprintf(s.layers[dxf_layer_beam], dxf_layer_name_size, "BEAMS ");
    s.layers[dxf_layer_grid][0] = '\0';
    ASSERT_TRUE(save_dxfout_defaults(s));
    init_dxf_export_settings();
    EXPECT_EQ(std::memcmp(&dxf_export_settings, &s, sizeof s), 0);
}

class dxf_options_dialog : public dxf_settings_file {
protected:
    plat_test_session session_;
    void SetUp() override
    {
        dxf_settings_file::SetUp();
        register_program_resources();
        create_fonts();
        set_builtin_dxf_export_settings(dxf_export_settings);
        error_id = 0;
    }
    void TearDown() override
    {
        delete_fonts();
        dxf_settings_file::TearDown();
    }
    static void choose_units(HWND dialog, int32_t units)
    {
        HWND list = GetDlgItem(dialog, dxfout_units_id);
        SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(units), 0);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(dxfout_units_id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
    static std::string item_text(HWND dialog, int id)
    {
        char text[120] = "";
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
};

TEST_F(dxf_options_dialog, ok_stores_the_choices)
{
    std::string unit_label, no_unit_label;
    plat_when_dialog("FND_DXFOUT_DIALOG", [&](HWND dialog) {
        EXPECT_EQ(item_text(dialog, dxfout_layer_edit_id(dxf_layer_pile)), "S_CONC_PILE");
        choose_units(dialog, 5);
        no_unit_label = item_text(dialog, dxfout_standoff_unit_id);
        choose_units(dialog, 2);
        unit_label = item_text(dialog, dxfout_standoff_unit_id);
        SetDlgItemText(dialog, dxfout_scale_id, "48");
        SetDlgItemText(dialog, dxfout_standoff_id, "-5");
        SendDlgItemMessage(dialog, dxfout_bubble_id, CB_SETCURSEL, 1, 0);
        SetDlgItemText(dialog, dxfout_layer_edit_id(dxf_layer_beam), "beams ");
        SetDlgItemText(dialog, dxfout_layer_edit_id(dxf_layer_grid), "");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(run_dxf_export_options_dialog(nullptr), 1);
    EXPECT_EQ(no_unit_label, " ");
    EXPECT_EQ(unit_label, "mm");
    EXPECT_EQ(dxf_export_settings.units, 2);
    EXPECT_DOUBLE_EQ(dxf_export_settings.scale_factor, 48);
    EXPECT_DOUBLE_EQ(dxf_export_settings.standoff, 0);
    EXPECT_EQ(dxf_export_settings.bubble_type, 1);
    EXPECT_STREQ(dxf_export_settings.layers[dxf_layer_beam], "BEAMS ");
    EXPECT_STREQ(dxf_export_settings.layers[dxf_layer_grid], "");
    EXPECT_EQ(dxf_unit_factor(5), 1.0);
}

// A scale that is no number above zero is refused with error 1014 and the dialog stays; the
// units chosen before OK are already stored, nothing else is.
TEST_F(dxf_options_dialog, a_bad_scale_is_refused_and_the_dialog_stays_open)
{
    for (const char* scale : {"0", "abc", "-2"}) {
        set_builtin_dxf_export_settings(dxf_export_settings);
        int errors = 0;
        std::string entry;
        bool open_after = false;
        plat_when_dialog("FND_DXFOUT_DIALOG", [&](HWND dialog) {
            choose_units(dialog, 1);
            SetDlgItemText(dialog, dxfout_scale_id, scale);
            SetDlgItemText(dialog, dxfout_standoff_id, "3");
            plat_when_dialog("ERRORDLG", [&](HWND error) {
                ++errors;
                entry = error_entry_text;
                SendMessage(error, WM_COMMAND, IDOK, 0);
            });
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            open_after = IsWindow(dialog);
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(run_dxf_export_options_dialog(nullptr), 0) << scale;
        EXPECT_EQ(errors, 1) << scale;
        EXPECT_TRUE(open_after) << scale;
        EXPECT_EQ(error_id, 0);
        EXPECT_EQ(dxf_export_settings.units, 1) << scale;
        EXPECT_DOUBLE_EQ(dxf_export_settings.scale_factor, 1) << scale;
        EXPECT_DOUBLE_EQ(dxf_export_settings.standoff, 12) << scale;
    }
}

TEST_F(dxf_options_dialog, save_defaults_writes_the_file_and_cancel_keeps_what_was_saved)
{
    plat_when_dialog("FND_DXFOUT_DIALOG", [&](HWND dialog) {
        SetDlgItemText(dialog, dxfout_scale_id, "24");
        SetDlgItemText(dialog, dxfout_layer_edit_id(dxf_layer_pile), "piles");
        SendMessage(dialog, WM_COMMAND, dxfout_save_defaults_id, 0);
        EXPECT_TRUE(IsWindow(dialog));
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(run_dxf_export_options_dialog(nullptr), 0);
    EXPECT_DOUBLE_EQ(dxf_export_settings.scale_factor, 24);
    EXPECT_STREQ(dxf_export_settings.layers[dxf_layer_pile], "PILES");
    EXPECT_NE(file_text().find("[.DXF_SCALE_FACTOR]\r\n24.000000 ;"), std::string::npos);
    EXPECT_NE(file_text().find("[.PILE]\r\n\"PILES\" ;"), std::string::npos);
}

}  // namespace
