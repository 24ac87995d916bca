#include "app/frame_commands.h"
#include "platform/commctrl.h"
#include "sections/shapes/shape_dialog_state.h"

#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "files/model_file_lock.h"
#include "core/product_variant.h"
#include "app/win_main.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/recent_files.h"
#include "settings/settings_values.h"
#include "tests/support/program/fnd_state.h"
#include "view/model_view_window.h"
#include "view/view_classes.h"

#include <gtest/gtest.h>

#include "settings/data_folder.h"
#include "settings/product_setup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string fixtures = TEST_FIXTURES;
// Each test opens its own copy: an opened model is locked, and the source tree stays untouched.
std::string pump_house;

std::vector<std::pair<HWND, WPARAM>> child_commands;

LRESULT CALLBACK recording_child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND)
        child_commands.push_back({window, wparam});
    return DefMDIChildProc(window, message, wparam, lparam);
}

plat_box_answer box(int result, const std::string& text, const std::string& caption = "")
{
    plat_box_answer answer;
    answer.result = result;
    answer.text_contains = text;
    answer.caption_contains = caption;
    return answer;
}

plat_file_answer file_answer(const std::string& file, bool ok = true)
{
    plat_file_answer answer;
    answer.ok = ok;
    answer.file = file;
    return answer;
}

// The plot plan's bubble blocks come from the templates shipped in the install folder.
struct shipped_templates_guard {
    char saved[sizeof data_folder];
    shipped_templates_guard()
    {
        std::memcpy(saved, data_folder, sizeof saved);
        install_data_folder(data_folder, sizeof data_folder);
    }
    ~shipped_templates_guard() { std::memcpy(data_folder, saved, sizeof saved); }
};

class FrameCommands : public ::testing::Test {
protected:
    plat_test_session session;
    product_variant_guard variant{3};
    HWND frame = nullptr;
    std::string folder;

    void SetUp() override
    {
        char name[] = "/tmp/framecommands-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        std::filesystem::create_directory(folder + "/models");
        pump_house = folder + "/models/pump_house.fnd";
        std::filesystem::copy_file(fixtures + "/pump_house.fnd", pump_house);
        register_program_resources();
        plat_set_screen_size(1280, 1024);
        screen_width = 1280;
        screen_height = 1024;
        ASSERT_NE(register_view_classes(0), 0);
        WNDCLASS child = {};
        child.lpfnWndProc = recording_child_proc;
        child.lpszClassName = "Recording Child";
        RegisterClass(&child);
        child_commands.clear();
        std::strcpy(product_title, "Grundo");
        std::strcpy(untitled_name, "Untitled.fnd");
        std::snprintf(model_folder, sizeof model_folder, "%s/", folder.c_str());
        std::snprintf(model_path, sizeof model_path, "%s/Untitled.fnd", folder.c_str());
        model_saved = 1;
        show_start_dialog = 0;
        fnd_results_available = 0;
        attached_to_3d = attached_to_floor = 0;
        recent_file_count = 0;
        reset_last_used_paths();
        frame = CreateWindowEx(0, "VexaMainWin", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                               nullptr, GetModuleHandle(nullptr), nullptr);
        ASSERT_NE(frame, nullptr);
        main_window = frame;
        restore_fnd_startup_state();
    }

    void TearDown() override
    {
        model_saved = 1;
        if (IsWindow(frame))
            DestroyWindow(frame);
        plat_run_pending();
        release_model_file_lock();
        std::filesystem::remove_all(folder);
        show_start_dialog = 1;
        restore_fnd_startup_state();
    }

    void command(int id) { SendMessage(frame, WM_COMMAND, id, 0); }

    std::string title()
    {
        char text[1200] = "";
        GetWindowText(frame, text, sizeof text);
        return text;
    }

    HWND child()
    {
        return CreateMDIWindow("Recording Child", "child", 0, CW_USEDEFAULT, CW_USEDEFAULT, 200, 100, mdi_client_window,
                               GetModuleHandle(nullptr), 0);
    }

    std::string file(const char* name) const { return folder + "/" + name; }
};

TEST_F(FrameCommands, NewAsksToSaveAChangedModelAndStartsAnUntitledOne)
{
    std::snprintf(model_path, sizeof model_path, "%s", file("old.fnd").c_str());
    model_saved = 0;
    HWND view = child();
    plat_answer_message_box(box(IDNO, "Save changes to [", "Check for Save"));
    command(100);
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(std::string(model_path), file("Untitled.fnd"));
    // The new model's view opens maximised and adds its title.
    EXPECT_EQ(title(), "Grundo - [" + file("Untitled.fnd") + "] - [Model View]");
    EXPECT_EQ(model_saved, 1);
}

TEST_F(FrameCommands, NewStopsWhenTheSaveQuestionIsCancelled)
{
    std::snprintf(model_path, sizeof model_path, "%s", file("old.fnd").c_str());
    model_saved = 0;
    plat_answer_message_box(box(IDCANCEL, "Save changes to ["));
    command(100);
    EXPECT_EQ(std::string(model_path), file("old.fnd"));
    EXPECT_EQ(model_saved, 0);
}

TEST_F(FrameCommands, NewIsRefusedWhileAttachedToTheFrameProgram)
{
    attached_to_3d = 1;
    std::snprintf(model_path, sizeof model_path, "%s", file("old.fnd").c_str());
    plat_answer_message_box(box(IDOK, "Sorry, you can't start a new model from here."));
    command(100);
    EXPECT_EQ(std::string(model_path), file("old.fnd"));
    attached_to_3d = 0;
}

TEST_F(FrameCommands, TheStartDialogsOpenChoiceRunsTheOpenCommand)
{
    show_start_dialog = 1;
    plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) { SendMessage(GetDlgItem(dialog, 101), BM_CLICK, 0, 0); });
    plat_answer_file_dialog(file_answer(pump_house));
    command(100);
    EXPECT_EQ(std::string(model_path), pump_house);
    EXPECT_EQ(title(), "Grundo - [" + pump_house + "]");
    ASSERT_EQ(plat_common_dialog_log().size(), 1u);
    EXPECT_EQ(plat_common_dialog_log()[0].title, "Open Grundo Data File");
}

TEST_F(FrameCommands, OpenReadsTheChosenFileAndTakesItsFolder)
{
    plat_answer_file_dialog(file_answer(pump_house));
    command(101);
    EXPECT_EQ(std::string(model_path), pump_house);
    EXPECT_EQ(title(), "Grundo - [" + pump_house + "]");
    EXPECT_EQ(std::string(model_folder), folder + "/models/");
    EXPECT_EQ(model_saved, 1);
    const plat_common_dialog_record& asked = plat_common_dialog_log().at(0);
    EXPECT_EQ(asked.filters, (std::vector<std::string>{"Grundo Data Files", "*.fnd"}));
    EXPECT_EQ(asked.initial_file, "Untitled.fnd");   // the file-name part of the model path
    EXPECT_EQ(asked.initial_folder, folder + "/");
}

TEST_F(FrameCommands, CancelledOpenLeavesTheModelAsItWas)
{
    std::snprintf(model_path, sizeof model_path, "%s", file("kept.fnd").c_str());
    SetWindowText(frame, "Grundo - [kept]");
    model_saved = 0;
    plat_answer_message_box(box(IDNO, "Save changes to ["));
    plat_answer_file_dialog(file_answer("", false));
    command(101);
    EXPECT_EQ(std::string(model_path), file("kept.fnd"));
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(title(), "Grundo - [kept]");
    EXPECT_EQ(std::string(model_folder), folder + "/");
}

TEST_F(FrameCommands, RecentFileEntriesOpenTheirFile)
{
    recent_file_count = 2;
    std::snprintf(recent_file_paths[0], recent_file_path_size, "%s", file("first.fnd").c_str());
    std::snprintf(recent_file_paths[1], recent_file_path_size, "%s", pump_house.c_str());
    command(111);
    EXPECT_EQ(std::string(model_path), pump_house);
    // An entry past the list's end opens nothing.
    command(114);
    EXPECT_EQ(std::string(model_path), pump_house);
}

TEST_F(FrameCommands, SaveOfAnUntitledModelAsksForANameAndWritesThere)
{
    model_saved = 0;
    plat_answer_file_dialog(file_answer(file("named.fnd")));
    command(103);
    EXPECT_TRUE(std::filesystem::exists(file("named.fnd")));
    EXPECT_EQ(std::string(model_path), file("named.fnd"));
    EXPECT_EQ(title(), "Grundo - [" + file("named.fnd") + "]");
    EXPECT_EQ(model_saved, 1);
}

TEST_F(FrameCommands, SaveWritesANamedModelInPlace)
{
    std::snprintf(model_path, sizeof model_path, "%s", file("model.fnd").c_str());
    model_saved = 0;
    command(103);
    EXPECT_TRUE(std::filesystem::exists(model_path));
    EXPECT_EQ(model_saved, 1);
    EXPECT_TRUE(plat_common_dialog_log().empty());
}

TEST_F(FrameCommands, SaveToAReadOnlyFileWritesNothingAndSaysSo)
{
    const std::string path = file("locked.fnd");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("old", f);
    std::fclose(f);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    std::snprintf(model_path, sizeof model_path, "%s", path.c_str());
    model_saved = 0;
    plat_answer_message_box(box(IDOK, "The file you are trying to save to is read-only.", "Vexa"));
    command(103);
    EXPECT_EQ(std::filesystem::file_size(path), 3u);
    EXPECT_EQ(model_saved, 0);
}

TEST_F(FrameCommands, AFailedSaveKeepsTheModelChangedAndSaysWhy)
{
    std::snprintf(model_path, sizeof model_path, "%s", file("missing/model.fnd").c_str());
    model_saved = 0;
    plat_answer_message_box(box(IDOK, "Unable to open", "File Error"));   // the writer's own reason
    command(103);
    EXPECT_EQ(model_saved, 0);
    // The frame program's writer does not exist yet: the command says so itself.
    product_variant_guard frame_program{2};
    plat_answer_message_box(box(IDOK, "could not be written", "File Save Error"));
    command(103);
    EXPECT_EQ(model_saved, 0);
}

TEST_F(FrameCommands, SaveAsWritesTheNewFileAndRetitles)
{
    std::snprintf(model_path, sizeof model_path, "%s", file("first.fnd").c_str());
    plat_answer_file_dialog(file_answer(file("second.fnd")));
    command(104);
    EXPECT_TRUE(std::filesystem::exists(file("second.fnd")));
    EXPECT_EQ(title(), "Grundo - [" + file("second.fnd") + "]");
}

TEST_F(FrameCommands, ForwardedCommandsReachTheActiveChildWithTheirParameter)
{
    HWND first = child();
    HWND second = child();
    ASSERT_EQ(active_child_window(), second);
    for (int id : {5000, 5006, 5624, 38001, 844, 50216})
        command(id);
    ASSERT_EQ(child_commands.size(), 6u);
    for (const auto& [window, wparam] : child_commands)
        EXPECT_EQ(window, second);
    EXPECT_EQ(LOWORD(child_commands[2].second), 5624);
    EXPECT_NE(first, nullptr);
    // 5003 and 50130 lie between forwarded ranges and stay with the frame.
    EXPECT_FALSE(forwarded_command(5003));
    EXPECT_FALSE(forwarded_command(50130));
    EXPECT_TRUE(forwarded_command(59193));
}

TEST_F(FrameCommands, PrintGoesToTheActiveChild)
{
    HWND view = child();
    command(105);
    ASSERT_EQ(child_commands.size(), 1u);
    EXPECT_EQ(child_commands[0].first, view);
}

// The frame's default procedure activates the child whose Window-menu id arrives.
TEST_F(FrameCommands, UnclaimedIdsGoToTheDefaultFrameProcedure)
{
    HWND first = child();
    child();
    command(20000);
    EXPECT_EQ(active_child_window(), first);
}

TEST_F(FrameCommands, TheShapeDatabaseBrowsesShapesInTheFramePrograms)
{
    product_variant = 2;
    std::strcpy(shape_select_name, "W12X26");
    browsed_shape_name[0] = '\0';
    int tabs = 0;
    plat_when_dialog("SHAPES_DIALOG", [&](HWND dialog) {
        tabs = static_cast<int>(SendDlgItemMessage(dialog, 300, TCM_GETITEMCOUNT, 0, 0));
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    command(185);
    EXPECT_EQ(tabs, 6) << "the products tabs are the floor program's";
    EXPECT_EQ(shape_select_mode, 0);
    EXPECT_EQ(shape_select_name[0], '\0');
    EXPECT_EQ(cur_shape_family, 1);

    product_variant = 3;  // the foundation program has no such command
    command(185);
    EXPECT_EQ(plat_dialog_log().size(), 1u);
}

TEST_F(FrameCommands, DxfExportNeedsResultsInTheFoundationProgram)
{
    plat_answer_message_box(box(IDOK, "Please solve the model first!"));
    command(118);
    EXPECT_TRUE(plat_common_dialog_log().empty());
}

TEST_F(FrameCommands, ADxfExportRemembersItsPathForTheNextOne)
{
    shipped_templates_guard templates;
    fnd_results_available = 1;
    plat_answer_file_dialog(file_answer(file("plan.dxf")));
    plat_when_dialog("FND_DXFOUT_DIALOG", [](HWND options) { SendMessage(options, WM_COMMAND, IDOK, 0); });
    plat_answer_message_box(box(IDOK, "DXF Exported Successfully !", "DXF Export"));
    command(118);
    EXPECT_TRUE(std::filesystem::exists(file("plan.dxf")));
    EXPECT_EQ(std::string(dxf_file.path), file("plan.dxf"));
    EXPECT_EQ(std::string(dxf_file.folder), folder + "/");

    plat_answer_file_dialog(file_answer("", false));
    command(143);
    const auto& log = plat_common_dialog_log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].initial_file, "Untitled.dxf");
    EXPECT_EQ(log[1].title, "Export Strip DXF File");
    EXPECT_EQ(log[1].initial_file, "plan.dxf");
    EXPECT_EQ(log[1].initial_folder, folder + "/");
}

TEST_F(FrameCommands, AnotherExtensionIsAskedAboutBeforeExporting)
{
    shipped_templates_guard templates;
    fnd_results_available = 1;
    plat_answer_file_dialog(file_answer(file("plan.txt")));
    plat_answer_message_box(box(IDNO, "You've used an extension other than .DXF!", "Warning"));
    plat_answer_file_dialog(file_answer(file("plan.txt")));
    plat_answer_message_box(box(IDYES, "You've used an extension other than .DXF!"));
    plat_when_dialog("FND_DXFOUT_DIALOG", [](HWND options) { SendMessage(options, WM_COMMAND, IDOK, 0); });
    plat_answer_message_box(box(IDOK, "DXF Exported Successfully !"));
    command(118);
    EXPECT_TRUE(std::filesystem::exists(file("plan.txt")));
    EXPECT_EQ(plat_message_box_log().at(0).flags & MB_DEFBUTTON2, (UINT)MB_DEFBUTTON2);
}

TEST_F(FrameCommands, FileNameHelpersAcceptBothSeparators)
{
    EXPECT_STREQ(file_name_part("C:\\a\\b/c.fnd"), "c.fnd");
    EXPECT_STREQ(file_name_part("plain.fnd"), "plain.fnd");
    EXPECT_TRUE(is_untitled_path("C:\\x\\UNTITLED.FND"));
    EXPECT_FALSE(is_untitled_path("C:\\x\\MyUntitled.fnd"));
    last_used_path family = {};
    remember_last_used(family, "\\root.dxf");   // a separator in first place is no folder
    EXPECT_STREQ(family.folder, "");
    remember_last_used(family, "C:\\dxf\\out.dxf");
    EXPECT_STREQ(family.folder, "C:\\dxf\\");
}

} // namespace

namespace {

TEST_F(FrameCommands, ARefusedOpenLeavesTheModelItsPathAndItsSavedState)
{
    const std::string bad = file("bad.fnd");
    std::FILE* f = std::fopen(bad.c_str(), "wb");
    std::fputs("not a model\r\n", f);
    std::fclose(f);
    std::snprintf(model_path, sizeof model_path, "%s", file("kept.fnd").c_str());
    SetWindowText(frame, "Grundo - [kept]");
    model_saved = 0;
    plat_answer_message_box(box(IDNO, "Save changes to ["));
    plat_answer_file_dialog(file_answer(bad));
    plat_when_dialog("ERRORDLG", [](HWND dialog) { EndDialog(dialog, IDOK); });   // the reader's complaint
    command(101);
    EXPECT_EQ(std::string(model_path), file("kept.fnd"));
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(title(), "Grundo - [kept]");
    EXPECT_EQ(std::string(model_folder), folder + "/");
}

} // namespace
