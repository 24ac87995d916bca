// The frame dialogs answered as a user would: "Starting a Model", "Solution Choices", the graphic
// print options and the "Printing" dialog.
#include "test_frame_dialogs_support.h"

#include "analysis/frame_solution_state.h"
#include "app/default_printer.h"
#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "app/program_switching.h"
#include "settings/new_model_options.h"
#include "settings/product_setup.h"
#include "settings/recent_files.h"
#include "settings/settings_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// ---------------------------------------------------------------------------------------------
// Starting a Model

class StartPanel : public frame_dialog_test {
protected:
    product_variant_guard variant{3};
    std::string folder;
    char saved_data_folder[sizeof data_folder] = "";
    int32_t saved_show = show_start_dialog;
    int32_t saved_attached = attached_to_3d;

    void SetUp() override
    {
        frame_dialog_test::SetUp();
        char name[] = "/tmp/framedlg-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        std::memcpy(saved_data_folder, data_folder, sizeof data_folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.c_str());
        recent_file_count = 0;
        open_global_parameters_with_new = 0;
        show_start_dialog = 1;
        attached_to_3d = 0;
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_data_folder, sizeof data_folder);
        std::filesystem::remove_all(folder);
        recent_file_count = 0;
        open_global_parameters_with_new = 0;
        show_start_dialog = saved_show;
        attached_to_3d = saved_attached;
        frame_dialog_test::TearDown();
    }
    void set_recent(int count)
    {
        recent_file_count = count;
        for (int k = 0; k < count; ++k)
            std::snprintf(recent_file_paths[k], recent_file_path_size, "/models/m%d.fnd", k + 1);
    }
    std::string settings_text() const
    {
        std::ifstream in(folder + "/tellarw.ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct panel_shape {
    int height;      // client height
    int hide_top;    // top of check box 365
    int close_top;   // top of Close
    int group_height;
    int h, g;        // recent button height and gap
    bool buttons[5];
    bool text_and_group;
};

panel_shape shape_of(HWND dialog)
{
    panel_shape shape = {};
    RECT client = {};
    GetClientRect(dialog, &client);
    shape.height = client.bottom;
    auto rect = [&](int id) {
        RECT r = {};
        GetWindowRect(GetDlgItem(dialog, id), &r);
        POINT p = {r.left, r.top};
        ScreenToClient(dialog, &p);
        return RECT{p.x, p.y, p.x + (r.right - r.left), p.y + (r.bottom - r.top)};
    };
    shape.hide_top = rect(365).top;
    shape.close_top = rect(IDCANCEL).top;
    if (GetDlgItem(dialog, 172))
        shape.group_height = rect(172).bottom - rect(172).top;
    if (GetDlgItem(dialog, 110) && GetDlgItem(dialog, 111)) {
        shape.h = rect(110).bottom - rect(110).top;
        shape.g = rect(111).top - rect(110).bottom;
    }
    for (int k = 0; k < 5; ++k)
        shape.buttons[k] = GetDlgItem(dialog, 110 + k) && IsWindowVisible(GetDlgItem(dialog, 110 + k));
    shape.text_and_group = GetDlgItem(dialog, 171) && GetDlgItem(dialog, 172);
    return shape;
}

panel_shape open_panel_and_close(int* result = nullptr)
{
    panel_shape shape = {};
    plat_when_dialog("FNDNEWFILEDLG", [&](HWND dialog) {
        shape = shape_of(dialog);
        press(dialog, IDCANCEL);
    });
    const INT_PTR ended = run_new_model_dialog(main_window);
    if (result)
        *result = static_cast<int>(ended);
    return shape;
}

TEST_F(StartPanel, RecentFileButtonsFollowTheListAndThePanelShrinksByWhatIsMissing)
{
    set_recent(5);
    const panel_shape full = open_panel_and_close();
    ASSERT_GT(full.h, 0);
    ASSERT_GT(full.g, 0);
    const int step = full.g + full.h;

    struct shrink_case {
        int count;
        int shortening;
    } cases[] = {{5, 0}, {2, 3 * step}, {1, 4 * step}, {0, 5 * step + full.h}};
    for (const shrink_case& c : cases) {
        set_recent(c.count);
        const panel_shape shape = open_panel_and_close();
        SCOPED_TRACE(c.count);
        EXPECT_EQ(shape.height, full.height - c.shortening);
        EXPECT_EQ(shape.hide_top, full.hide_top - c.shortening);
        EXPECT_EQ(shape.close_top, full.close_top - c.shortening);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(shape.buttons[k], k < c.count) << "button " << 110 + k;
        EXPECT_EQ(shape.text_and_group, c.count > 0);
        if (c.count > 0) {
            EXPECT_EQ(shape.group_height, full.group_height - c.shortening);
        }
    }
}

TEST_F(StartPanel, RecentButtonsShowThePathsAndEndWithTheirNumber)
{
    set_recent(2);
    plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) {
        EXPECT_EQ(item_text(dialog, 110), "/models/m1.fnd");
        EXPECT_EQ(item_text(dialog, 111), "/models/m2.fnd");
        press(dialog, 111);
    });
    EXPECT_EQ(run_new_model_dialog(main_window), 111);
}

TEST_F(StartPanel, AModelTiedToA3DModelOffersNoRecentFiles)
{
    set_recent(5);
    const panel_shape full = open_panel_and_close();
    attached_to_3d = 1;
    const panel_shape tied = open_panel_and_close();
    EXPECT_EQ(tied.height, full.height - (5 * (full.g + full.h) + full.h));
    for (bool shown : tied.buttons)
        EXPECT_FALSE(shown);
}

TEST_F(StartPanel, CommandsEndThePanelWithTheirNumber)
{
    set_recent(1);
    struct command_case {
        const char* dialog;
        int32_t variant;
        int button;
        INT_PTR result;
    } cases[] = {
        {"FNDNEWFILEDLG", 3, 4303, 4303}, {"FNDNEWFILEDLG", 3, 4306, 4306},
        {"FNDNEWFILEDLG", 3, 4301, 4301}, {"FNDNEWFILEDLG", 3, 4256, 4256},
        {"NEWFILEDLG", 2, 3602, 3602},    {"NEWFILEDLG", 1, 161, 161},
        {"KZNEWFILEDLG", 0, 4250, 4250},  {"KZNEWFILEDLG", 0, 701, 701},
        {"FNDNEWFILEDLG", 3, IDCANCEL, 0},
    };
    for (const command_case& c : cases) {
        product_variant_guard running(c.variant);
        plat_when_dialog(c.dialog, [&](HWND dialog) {
            ASSERT_NE(GetDlgItem(dialog, c.button), nullptr) << c.button;
            press(dialog, c.button);
        });
        EXPECT_EQ(run_new_model_dialog(main_window), c.result) << c.button;
    }
}

TEST_F(StartPanel, PictureButtonsCarryTheirPictures)
{
    load_bitmaps();
    plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) {
        for (int id : {4303, 4301, 4306, 4256, 101}) {
            const LRESULT image = SendDlgItemMessage(dialog, id, BM_GETIMAGE, IMAGE_BITMAP, 0);
            EXPECT_NE(image, 0) << id;
        }
        EXPECT_EQ(SendDlgItemMessage(dialog, 4306, BM_GETIMAGE, IMAGE_BITMAP, 0),
                  reinterpret_cast<LRESULT>(find_program_bitmap("RETWALLDRAW")));
        press(dialog, IDCANCEL);
    });
    run_new_model_dialog(main_window);
    free_bitmaps();
}

COLORREF text_colour_for(HWND dialog, int id)
{
    HDC dc = GetDC(dialog);
    const INT_PTR brush = SendMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                      reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetBkColor(dc), RGB(192, 192, 192));
    const COLORREF colour = GetTextColor(dc);
    ReleaseDC(dialog, dc);
    return colour;
}

TEST_F(StartPanel, ExplanationsAndTheRecentGroupAreBlueOnGrey)
{
    set_recent(1);
    plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) {
        EXPECT_EQ(text_colour_for(dialog, 450), RGB(0, 0, 255));
        EXPECT_EQ(text_colour_for(dialog, 451), RGB(0, 0, 255));
        EXPECT_EQ(text_colour_for(dialog, 172), RGB(0, 0, 255));
        EXPECT_EQ(text_colour_for(dialog, 365), RGB(0, 0, 0));
        EXPECT_EQ(text_colour_for(dialog, 171), RGB(0, 0, 0));
        press(dialog, IDCANCEL);
    });
    run_new_model_dialog(main_window);
}

TEST_F(StartPanel, FileOpenForgetsTheGlobalParametersChoice)
{
    open_global_parameters_with_new = 1;
    plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, 366), BST_CHECKED);
        press(dialog, 101);
    });
    EXPECT_EQ(run_new_model_dialog(main_window), 101);
    EXPECT_EQ(open_global_parameters_with_new, 0);
}

TEST_F(StartPanel, GlobalParametersBoxSetsTheOptionAtOnce)
{
    plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, 366), BST_UNCHECKED);
        press(dialog, 366);
        press(dialog, IDCANCEL);
    });
    EXPECT_EQ(run_new_model_dialog(main_window), 0);
    EXPECT_EQ(open_global_parameters_with_new, 1);
}

TEST_F(StartPanel, HidingThePanelWritesTheSettingEachTimeItChanges)
{
    std::string after_check, after_uncheck;
    plat_when_dialog("FNDNEWFILEDLG", [&](HWND dialog) {
        press(dialog, 365);
        EXPECT_EQ(show_start_dialog, 0);
        after_check = settings_text();
        press(dialog, 365);
        EXPECT_EQ(show_start_dialog, 1);
        after_uncheck = settings_text();
        press(dialog, IDCANCEL);
    });
    run_new_model_dialog(main_window);
    EXPECT_NE(after_check.find("startdlg=N\r\n"), std::string::npos) << after_check;
    EXPECT_NE(after_uncheck.find("startdlg=Y\r\n"), std::string::npos) << after_uncheck;
    EXPECT_EQ(show_start_dialog, 1);
}

TEST_F(StartPanel, WritingTheSettingKeepsTheFilesOtherLines)
{
    {
        std::ofstream out(folder + "/tellarw.ini", std::ios::binary);
        out << "[Tellar]\r\nrefresh=Y\r\nstartdlg=Y\r\nsketchprefix=X\r\n";
    }
    plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) {
        press(dialog, 365);
        press(dialog, IDCANCEL);
    });
    run_new_model_dialog(main_window);
    const std::string text = settings_text();
    EXPECT_EQ(text.rfind("[Tellar]\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("refresh=Y\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("startdlg=N\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("startdlg=Y"), std::string::npos) << text;
    EXPECT_NE(text.find("errorsound="), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(folder + "/tellarw.ini.tmp"));
}

// ---------------------------------------------------------------------------------------------
// Solution Choices

class SolveChoices : public frame_dialog_test {
protected:
    product_variant_guard variant{2};
    int32_t saved_done = frame_solution_done;

    void SetUp() override
    {
        frame_dialog_test::SetUp();
        product_variant = 2;  // the start-up state is the foundation program's
        const char* labels[] = {"DL", "DL+LL", "Wind"};
        LC_count = 3;
        for (int i = 0; i < 3; ++i) {
            init_load_combination(&LC_data[i]);
            std::memset(LC_data[i].label, ' ', combination_label_size - 1);
            std::memcpy(LC_data[i].label, labels[i], std::strlen(labels[i]));
            LC_data[i].label[combination_label_size - 1] = '\0';
        }
        frame_solution_done = 1;
    }
    void TearDown() override
    {
        frame_solution_done = saved_done;
        frame_dialog_test::TearDown();
    }
};

TEST_F(SolveChoices, ShowsTheCombinationsAndTheLastChoice)
{
    forget_footing_program();
    solution_kind = solution_envelope;
    single_combination_choice = 2;
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        HWND list = GetDlgItem(dialog, 3355);
        ASSERT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 3);
        char line[128] = "";
        SendMessage(list, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, "2: DL+LL");
        EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 2);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3022), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3021), BST_UNCHECKED);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 3026));
        EXPECT_EQ(text_colour_for(dialog, 3021), RGB(0, 0, 128));
        RECT frame = {}, main = {};
        GetWindowRect(dialog, &frame);
        GetWindowRect(main_window, &main);
        EXPECT_NEAR((frame.left + frame.right) / 2.0, (main.left + main.right) / 2.0, 1.0);
        EXPECT_NEAR((frame.top + frame.bottom) / 2.0, (main.top + main.bottom) / 2.0, 1.0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 3028))) << "no connection program here";
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 3027))) << "no footing program here";
        press(dialog, IDCANCEL);
    });
    EXPECT_EQ(run_solve_choices(main_window), 0);
}

TEST_F(SolveChoices, SolveStoresTheChoiceAndCancelStoresNothing)
{
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        press(dialog, 3021);
        SendDlgItemMessage(dialog, 3355, CB_SETCURSEL, 1, 0);
        press(dialog, 3026);
    });
    EXPECT_EQ(run_solve_choices(main_window), 1);
    EXPECT_EQ(solution_kind, solution_single);
    EXPECT_EQ(single_combination_choice, 1);

    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        press(dialog, 3023);
        SendDlgItemMessage(dialog, 3355, CB_SETCURSEL, 2, 0);
        press(dialog, IDCANCEL);
    });
    EXPECT_EQ(run_solve_choices(main_window), 0);
    EXPECT_EQ(solution_kind, solution_single);
    EXPECT_EQ(single_combination_choice, 1);

    // A choice other than Single Combination leaves the combination as it was.
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        press(dialog, 3024);
        SendDlgItemMessage(dialog, 3355, CB_SETCURSEL, 0, 0);
        press(dialog, 3026);
    });
    EXPECT_EQ(run_solve_choices(main_window), 1);
    EXPECT_EQ(solution_kind, solution_dynamics);
    EXPECT_EQ(single_combination_choice, 1);
}

TEST_F(SolveChoices, FootingDesignWithoutResultsFallsBackToBatch)
{
    product_variant_guard foundation(3);
    solution_kind = solution_design_footings;
    frame_solution_done = 0;
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 3027)));
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3023), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3027), BST_UNCHECKED);
        press(dialog, IDCANCEL);
    });
    run_solve_choices(main_window);
    EXPECT_EQ(solution_kind, solution_batch);

    solution_kind = solution_design_footings;
    frame_solution_done = 1;
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3027), BST_CHECKED);
        press(dialog, 3026);
    });
    EXPECT_EQ(run_solve_choices(main_window), 1);
    EXPECT_EQ(solution_kind, solution_design_footings);
}

TEST_F(SolveChoices, The2DProgramHasNoConnectionDesign)
{
    product_variant_guard two_d(1);
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        EXPECT_EQ(GetDlgItem(dialog, 3028), nullptr);
        press(dialog, IDCANCEL);
    });
    run_solve_choices(main_window);
}

// ---------------------------------------------------------------------------------------------
// Graphic print options

TEST(PrintScale, ZeroMeansOneAndTheRestIsLimitedToAHundredfoldRange)
{
    struct scale_case {
        double typed, stored;
    } cases[] = {{0, 1}, {0.05, 0.1}, {25, 10}, {-3, 0.1}, {0.1, 0.1}, {10, 10}, {2.5, 2.5}};
    for (const scale_case& c : cases)
        EXPECT_DOUBLE_EQ(clamp_print_scale(c.typed), c.stored) << c.typed;
}

TEST(SketchNumber, TextBecomesANumberOrNoNumber)
{
    struct sketch_case {
        const char* text;
        int32_t number;  // stays 77 when the text sets no number
        int32_t blank;
    } cases[] = {{"0", 0, 0},   {"-4", 1, 0},   {"abc", 77, 1}, {"", 77, 1},
                 {"   ", 77, 1}, {" 12 ", 12, 0}, {"007", 7, 0},  {"5x", 5, 0}};
    for (const sketch_case& c : cases) {
        int32_t number = 77;
        int32_t blank = -1;
        parse_sketch_number(c.text, &number, &blank);
        EXPECT_EQ(number, c.number) << '"' << c.text << '"';
        EXPECT_EQ(blank, c.blank) << '"' << c.text << '"';
    }
}

class PrintOptions : public frame_dialog_test {
protected:
    int32_t saved_orientation = print_orientation;
    print_settings_record saved_print = print_options;
    int32_t saved_number = program_settings.sketchnumber;
    char saved_prefix[sizeof program_settings.sketchprefix] = "";

    void SetUp() override
    {
        frame_dialog_test::SetUp();
        std::memcpy(saved_prefix, program_settings.sketchprefix, sizeof saved_prefix);
        program_settings.sketchnumber = 1;
        std::snprintf(program_settings.sketchprefix, sizeof program_settings.sketchprefix, "SK - ");
        print_orientation = 0;
    }
    void TearDown() override
    {
        print_orientation = saved_orientation;
        print_options = saved_print;
        program_settings.sketchnumber = saved_number;
        std::memcpy(program_settings.sketchprefix, saved_prefix, sizeof saved_prefix);
        frame_dialog_test::TearDown();
    }
};

TEST_F(PrintOptions, FirstUseShowsTheDefaultsFromTheSettings)
{
    print_orientation = 1;
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        RECT frame = {};
        GetWindowRect(dialog, &frame);
        EXPECT_EQ(frame.left, 50);
        EXPECT_EQ(frame.top, 100);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3401), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3400), BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3402), BST_CHECKED);
        EXPECT_EQ(item_text(dialog, 3404), "0.5");
        EXPECT_EQ(item_text(dialog, 3407), "0.5");
        EXPECT_EQ(item_text(dialog, 3408), "1");
        EXPECT_EQ(item_text(dialog, 3409), "SK - ");
        EXPECT_EQ(item_text(dialog, 3403), "");
        EXPECT_NE(GetDlgItem(dialog, 3406), nullptr);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
        press(dialog, IDCANCEL);
    });
    EXPECT_EQ(run_print_options(main_window), 0);
    EXPECT_EQ(print_orientation, 1);
}

TEST_F(PrintOptions, ADefaultNumberOfMinusOneMeansNoNumber)
{
    program_settings.sketchnumber = -1;
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        EXPECT_EQ(item_text(dialog, 3408), "");
        press(dialog, IDCANCEL);
    });
    run_print_options(main_window);
    EXPECT_EQ(no_sketch_number, 1);
}

TEST_F(PrintOptions, ContinueStoresWhatWasTyped)
{
    const std::string long_prefix(40, 'P');
    const std::string long_comment(250, 'c');
    plat_when_dialog("PRNDLG", [&](HWND dialog) {
        press(dialog, 3401);
        press(dialog, 3402);
        SetDlgItemText(dialog, 3404, "0");
        SetDlgItemText(dialog, 3407, "25");
        SetDlgItemText(dialog, 3408, " -4 ");
        SetDlgItemText(dialog, 3409, long_prefix.c_str());
        SetDlgItemText(dialog, 3403, long_comment.c_str());
        press(dialog, IDOK);
    });
    EXPECT_EQ(run_print_options(main_window), 1);
    EXPECT_EQ(print_orientation, 1);
    EXPECT_EQ(print_title_bar, 0);
    EXPECT_DOUBLE_EQ(print_symbol_scale, 1.0);
    EXPECT_DOUBLE_EQ(print_text_scale, 10.0);
    EXPECT_EQ(sketch_number, 1);
    EXPECT_EQ(no_sketch_number, 0);
    EXPECT_EQ(std::string(sketch_prefix), long_prefix.substr(0, 30));
    EXPECT_EQ(std::string(print_comments), long_comment.substr(0, 199));

    // Reopened: the stored values come back, the comments start empty again.
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        EXPECT_EQ(item_text(dialog, 3404), "1");
        EXPECT_EQ(item_text(dialog, 3407), "10");
        EXPECT_EQ(item_text(dialog, 3408), "1");
        EXPECT_EQ(item_text(dialog, 3403), "");
        SetDlgItemText(dialog, 3408, "abc");
        press(dialog, IDOK);
    });
    run_print_options(main_window);
    EXPECT_EQ(no_sketch_number, 1);
}

TEST_F(PrintOptions, CancelStoresNothing)
{
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        press(dialog, 3401);
        SetDlgItemText(dialog, 3404, "3");
        SetDlgItemText(dialog, 3408, "9");
        press(dialog, IDCANCEL);
    });
    EXPECT_EQ(run_print_options(main_window), 0);
    EXPECT_EQ(print_orientation, 0);
    EXPECT_DOUBLE_EQ(print_symbol_scale, 0.5);
    EXPECT_EQ(sketch_number, 1) << "only the first-use defaults";
}

TEST_F(PrintOptions, PageSetupTakesTheMarginsAndOrientation)
{
    print_options.margin_left = 500;
    plat_page_setup_answer answer;
    answer.set_margins = true;
    answer.margins = RECT{250, 300, 350, 400};
    answer.orientation = DMORIENT_LANDSCAPE;
    plat_answer_page_setup(answer);
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        press(dialog, 3405);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 3401), BST_CHECKED);
        press(dialog, IDCANCEL);
    });
    run_print_options(main_window);
    EXPECT_EQ(print_orientation, 1);
    EXPECT_EQ(print_options.margin_left, 250);
    EXPECT_EQ(print_options.margin_top, 300);
    EXPECT_EQ(print_options.margin_right, 350);
    EXPECT_EQ(print_options.margin_bottom, 400);
    ASSERT_FALSE(plat_common_dialog_log().empty());
    const DWORD flags = plat_common_dialog_log().back().flags;
    EXPECT_TRUE(flags & PSD_DISABLEPAPER);
    EXPECT_TRUE(flags & PSD_DISABLEPRINTER);
    EXPECT_TRUE(flags & PSD_INTHOUSANDTHSOFINCHES);
}

TEST_F(PrintOptions, AReportInsteadEndsTheGraphicPrint)
{
    plat_when_dialog("PRNDLG", [](HWND dialog) { press(dialog, 3406); });
    plat_when_dialog("PRINTREPORT_DIALOG", [](HWND dialog) { press(dialog, IDOK); });
    plat_print_answer no_printer;  // OK there prints the report: the printer choice is cancelled
    no_printer.ok = false;
    plat_answer_print_dialog(no_printer);
    EXPECT_EQ(run_print_options(main_window), 0);
}

TEST_F(PrintOptions, TheWallPanelEditorOffersNoReport)
{
    HWND editor = CreateWindowEx(0, "Static", "Wall Panel Editor", WS_POPUP | WS_VISIBLE, 0, 0, 400,
                                 300, nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        EXPECT_EQ(GetDlgItem(dialog, 3406), nullptr);
        press(dialog, IDOK);
    });
    EXPECT_EQ(run_print_options(editor), 1);
    DestroyWindow(editor);
}

// ---------------------------------------------------------------------------------------------
// Printing

TEST_F(PrintOptions, PrintingDialogCancelStopsTheJobAtTheNextAbortCall)
{
    print_cancelled = 1;  // left from an earlier job
    HWND dialog = CreateDialog(GetModuleHandle(nullptr), "PRINTDLG", main_window, printing_dialog_proc);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(printing_dialog_window, dialog);
    EXPECT_EQ(print_cancelled, 0);
    EXPECT_EQ(print_abort_proc(nullptr, 0), TRUE);

    // The click waits in the queue until the print job lets messages through.
    RECT button = {};
    GetClientRect(GetDlgItem(dialog, IDCANCEL), &button);
    plat_click(GetDlgItem(dialog, IDCANCEL), button.right / 2, button.bottom / 2);
    EXPECT_EQ(print_abort_proc(nullptr, 0), FALSE);
    EXPECT_EQ(print_cancelled, 1);

    DestroyWindow(dialog);
    EXPECT_EQ(printing_dialog_window, nullptr);
}

TEST_F(PrintOptions, AbortProcedureLeavesAQuitForTheMainLoop)
{
    PostQuitMessage(3);
    EXPECT_EQ(print_abort_proc(nullptr, 0), TRUE);
    MSG message = {};
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
}

// ---------------------------------------------------------------------------------------------
// Help

class FrameDialogHelp : public PrintOptions {
protected:
    std::string folder;
    char saved_help[sizeof help_file_path] = "";

    void SetUp() override
    {
        PrintOptions::SetUp();
        char name[] = "/tmp/framedlg-help-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        for (const char* page : {"/105.htm", "/9320.htm", "/index.htm"}) {
            std::ofstream out(folder + page);
            out << "<html></html>";
        }
        std::memcpy(saved_help, help_file_path, sizeof help_file_path);
        std::snprintf(help_file_path, sizeof help_file_path, "%s/grundo.chm", folder.c_str());
        clear_help_names();
    }
    void TearDown() override
    {
        std::memcpy(help_file_path, saved_help, sizeof help_file_path);
        clear_help_names();
        std::filesystem::remove_all(folder);
        PrintOptions::TearDown();
    }
    std::string opened(const char* page) const { return "open " + folder + "/" + page; }
};

TEST_F(FrameDialogHelp, HelpButtonsOpenTheirTopics)
{
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        press(dialog, 5020);
        press(dialog, IDCANCEL);
    });
    run_solve_choices(main_window);
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        press(dialog, 5020);
        press(dialog, IDCANCEL);
    });
    run_print_options(main_window);
    EXPECT_EQ(plat_events("launch"), (std::vector<std::string>{opened("105.htm"), opened("9320.htm")}));
}

TEST_F(FrameDialogHelp, F1InAnotherDialogIsNotThePrintOptionsHelp)
{
    plat_when_dialog("PRNDLG", [](HWND dialog) {
        HWND other = CreateDialog(GetModuleHandle(nullptr), "PRINTDLG", dialog, printing_dialog_proc);
        SetFocus(GetDlgItem(other, IDCANCEL));
        SendMessage(dialog, WM_HELP, 0, 0);
        EXPECT_TRUE(plat_events("launch").empty());
        DestroyWindow(other);
        SetFocus(GetDlgItem(dialog, 3404));
        SendMessage(dialog, WM_HELP, 0, 0);
        press(dialog, IDCANCEL);
    });
    run_print_options(main_window);
    EXPECT_EQ(plat_events("launch"), (std::vector<std::string>{opened("9320.htm")}));
}

} // namespace
