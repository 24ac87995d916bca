#include "app/main_frame.h"
#include "app/model_session_flags.h"
#include "settings/product_identity.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "app/progress_dialogs.h"
#include "app/program_switching.h"
#include "analysis/frame_solution_state.h"
#include "design/concrete_code.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/undo_ring.h"
#include "platform/ipc.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "view/view_classes.h"
#include "view/view_record.h"

#include "tests/support/program/model_state.h"
#include "tests/support/private_system.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int32_t read_le32(const unsigned char* at)
{
    return (int32_t)((uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24);
}

TEST(FootingLink, BlockHoldsPathIndexVersionAndKindAtTheirOffsets)
{
    unsigned char block[footing_link_size];
    std::memset(block, 0xAB, sizeof block);
    const std::string long_path(300, 'p');
    write_footing_link_block(block, long_path.c_str(), 3, 4.25, 1);
    EXPECT_EQ(std::string((const char*)block), std::string(259, 'p')) << "the path is cut to 259 characters";
    EXPECT_EQ(block[259], 0);
    EXPECT_EQ(read_le32(block + 260), 3);
    // 4.25 = 0x4011000000000000 as an IEEE double, low byte first.
    const unsigned char version[8] = {0, 0, 0, 0, 0, 0, 0x11, 0x40};
    EXPECT_EQ(std::memcmp(block + 264, version, 8), 0);
    EXPECT_EQ(read_le32(block + 272), 1);
    EXPECT_EQ(read_le32(block + 276), 0);
}

COPYDATASTRUCT received_block;
unsigned char received_bytes[footing_link_size];
WPARAM received_sender;
int received_count;

LRESULT CALLBACK footing_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COPYDATA) {
        received_block = *(const COPYDATASTRUCT*)lparam;
        if (received_block.cbData == footing_link_size)
            std::memcpy(received_bytes, received_block.lpData, footing_link_size);
        received_sender = wparam;
        ++received_count;
        return 1;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

TEST(FootingLink, RunningFootingProgramGetsTheBlockAndNoneIsNoError)
{
    plat_test_session session;
    received_count = 0;
    send_to_footing_program();   // nobody listens: nothing happens
    EXPECT_EQ(received_count, 0);

    WNDCLASS footing = {};
    footing.lpfnWndProc = footing_window_proc;
    footing.lpszClassName = "Footing Test Window";
    RegisterClass(&footing);
    HWND window = CreateWindowEx(0, "Footing Test Window", "PlintoMainWin", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    product_variant_guard foundation(3);
    init_product_context(product_index_grundo);
    send_to_footing_program();
    ASSERT_EQ(received_count, 1);
    EXPECT_EQ(received_block.dwData, footing_link_id);
    EXPECT_EQ(received_block.cbData, footing_link_size);
    EXPECT_EQ(received_sender, (WPARAM)0) << "start-up has no main window yet";
    EXPECT_EQ(read_le32(received_bytes + 260), product_index_grundo);
    char path[program_path_size];
    program_folder(path, sizeof path, 0);
    EXPECT_EQ(std::string((const char*)received_bytes), std::string(path).substr(0, 259));
    DestroyWindow(window);
}

TEST(FootingProgram, FoundAnswersByProductAndRemembersMissing)
{
    plat_test_session session;
    private_system system;
    forget_footing_program();
    {
        product_variant_guard foundation(3);
        EXPECT_EQ(find_footing_program(), 1) << "the foundation program designs footings itself";
    }
    product_variant_guard frame_2d(1);
    EXPECT_EQ(find_footing_program(), 0);
    // Registered afterwards, it stays missing for this run: the answer was remembered.
    set_registry_text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Plinto.exe", "",
                      "/nonexistent/Plinto.exe");
    EXPECT_EQ(find_footing_program(), 0);
    // Looked at again, a registered file that does not exist is not the program.
    forget_footing_program();
    EXPECT_EQ(find_footing_program(), 0);
    {
        product_variant_guard unknown(7);
        EXPECT_EQ(find_footing_program(), 0);
    }
    fnd_footing_def_count = 2;
    EXPECT_EQ(footings_need_companion(), 1);
    fnd_footing_def_count = 0;
    EXPECT_EQ(footings_need_companion(), 0);
    forget_footing_program();
}

TEST(ProductTests, FrameProductsAreTheTwoFramePrograms)
{
    const int32_t expected[4] = {0, 1, 1, 0};
    for (int32_t variant = 0; variant < 4; ++variant) {
        product_variant_guard guard(variant);
        EXPECT_EQ(is_frame_product(), expected[variant]) << variant;
    }
}

TEST(SystemError, NamesTheOperationTheCodeAndItsText)
{
    plat_test_session session;
    plat_box_answer ok;
    ok.result = IDOK;
    ok.text_contains = "Tellar failed with error 2: ";
    ok.caption_contains = "Error";
    plat_answer_message_box(ok);
    SetLastError(2);
    report_system_error("Tellar");
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].caption, "Error");
    EXPECT_GT(plat_message_box_log()[0].text.size(), std::string("Tellar failed with error 2: ").size());
}

int redraw_requests;

LRESULT CALLBACK plain_child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == view_redraw_message)
        ++redraw_requests;
    return DefMDIChildProc(window, message, wparam, lparam);
}

// A frame of the foundation program over the start-up model.
class ProgramSwitching : public model_state_test {
protected:
    plat_test_session session;
    HWND frame = nullptr;

    void SetUp() override
    {
        model_state_test::SetUp();
        register_program_resources();
        plat_set_screen_size(1280, 1024);
        ASSERT_NE(register_view_classes(0), 0);
        WNDCLASS child = {};
        child.lpfnWndProc = plain_child_proc;
        child.lpszClassName = "Model View";
        // The views here are plain windows that count their redraws.
        UnregisterClass("Model View", GetModuleHandle(nullptr));
        RegisterClass(&child);
        reset_switch_state();
        product_setup(0);
        std::strcpy(model_path, "C:\\models\\plant.fnd");
        frame = CreateWindowEx(0, "VexaMainWin", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                               nullptr, GetModuleHandle(nullptr), nullptr);
        ASSERT_NE(frame, nullptr);
        main_window = frame;
    }

    void TearDown() override
    {
        if (IsWindow(frame))
            DestroyWindow(frame);
        plat_run_pending();
        data_entry_bar = nullptr;
        reset_switch_state();
        product_variant = 3;
        product_setup(0);
        model_state_test::TearDown();
    }

    static void reset_switch_state()
    {
        attached_to_3d = attached_to_floor = 0;
        floor_model_in_3d = tlr_model_in_fnd = 0;
        fnd_model_fresh = 1;
        concrete_code = 0;
        frame_solution_done = 0;
    }

    std::string title()
    {
        char text[1100] = {};
        GetWindowText(frame, text, sizeof text);
        return text;
    }

    // Menus that are not part of this build are reported as they fail to load.
    static void expect_menu_failure(const char* name)
    {
        plat_box_answer ok;
        ok.result = IDOK;
        ok.text_contains = std::string(name) + " failed with error";
        ok.caption_contains = "Error";
        plat_answer_message_box(ok);
    }

    static void expect_refusal(const char* text)
    {
        plat_box_answer ok;
        ok.result = IDOK;
        ok.text_contains = text;
        plat_answer_message_box(ok);
    }

    // A 3D model that the foundation program can take: solved, a supported code, one loaded case.
    void make_3d_model_ready()
    {
        frame_solution_done = 1;
        concrete_code = 1;
        blc_category[0] = 0;
        blc_load_counts[0][1] = 1;
    }

    void go_to_3d()
    {
        expect_menu_failure("Tellar");
        switch_programs(2);
        ASSERT_EQ(product_variant, 2);
    }
};

TEST_F(ProgramSwitching, FoundationTo3dCarriesTheModelAndRetitles)
{
    fnd_footing_def_count = 2;
    fnd_point_count = 5;
    attached_to_3d = 1;
    tlr_model_in_fnd = 1;
    model_saved = 0;
    go_to_3d();
    EXPECT_EQ(attached_to_3d, 0);
    EXPECT_EQ(tlr_model_in_fnd, 0);
    EXPECT_EQ(model_saved, 0) << "the switch keeps the saved flag as it was";
    EXPECT_EQ(fnd_footing_def_count, 2);
    EXPECT_EQ(fnd_point_count, 5);
    EXPECT_EQ(title(), std::string(product_title) + " - [C:\\models\\plant.fnd]");
    EXPECT_EQ(title().rfind("Tellar", 0), 0u) << title();
    EXPECT_NE(GetDlgItem(status_light_cell, 873), nullptr) << "the 3D program's lights";
    EXPECT_NE(GetDlgItem(status_light_cell, 874), nullptr);
}

TEST_F(ProgramSwitching, ThreeDToFoundationAndBackWithoutRepeatingTheFirstTimeChecks)
{
    go_to_3d();
    make_3d_model_ready();
    fnd_point_count = 4;
    switch_programs(3);
    ASSERT_EQ(product_variant, 3);
    EXPECT_EQ(attached_to_3d, 1);
    EXPECT_EQ(tlr_model_in_fnd, 1);
    EXPECT_EQ(fnd_model_fresh, 0);
    EXPECT_EQ(fnd_point_count, 4);
    EXPECT_EQ(title().rfind("Grundo", 0), 0u) << title();
    EXPECT_NE(GetMenu(frame), nullptr) << "the foundation menu is part of the build";
    EXPECT_EQ(switch_progress_dialog, nullptr);
    ASSERT_NE(data_entry_bar, nullptr) << "the Data Entry bar of the new program";
    EXPECT_EQ(GetParent(data_entry_bar), frame);

    // Back and forth again: the concrete code is no longer checked.
    go_to_3d();
    concrete_code = 4;
    switch_programs(3);
    EXPECT_EQ(product_variant, 3);
}

TEST_F(ProgramSwitching, SpectrumCombinationsWarnOnceThatTheirReactionsStayBehind)
{
    go_to_3d();
    make_3d_model_ready();
    ASSERT_NE(LC_data, nullptr);
    LC_count = 3;
    auto set_entry = [](int32_t row, int32_t entry, const char* text, double factor) {
        std::snprintf(LC_data[row].entry_labels[entry], label_size + 1, "%-32s", text);
        LC_data[row].factors[entry] = factor;
    };
    // Factors at or below the tolerance and texts that only look alike do not count.
    set_entry(0, 0, "SX", 0.00001);
    set_entry(0, 1, "SXY", 1.0);
    set_entry(0, 2, "DL", 1.0);
    set_entry(1, 0, "SZ", 0.0);
    switch_programs(3);
    ASSERT_EQ(product_variant, 3);

    go_to_3d();
    set_entry(1, 1, "Rho*SY*SF", -0.7);
    set_entry(2, 0, "sx+z", 1.0);
    plat_box_answer ok;
    ok.result = IDOK;
    ok.text_contains = "The reactions due to the Response Spectra Analysis will not be brought into Grundo.";
    ok.caption_contains = "Warning";
    plat_answer_message_box(ok);
    switch_programs(3);
    EXPECT_EQ(product_variant, 3);
}

TEST_F(ProgramSwitching, RefusalsLeaveThe3dProgramAsItWas)
{
    go_to_3d();
    const std::string before = title();

    // Not solved: refused before anything closes.
    make_3d_model_ready();
    frame_solution_done = 0;
    HWND view = CreateMDIWindow("Model View", "view", 0, 0, 0, 200, 100, mdi_client_window, GetModuleHandle(nullptr), 0);
    expect_refusal("You must first solve in Tellar before linking to Grundo!");
    switch_programs(3);
    EXPECT_EQ(product_variant, 2);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(IsWindow(view)) << "refused before the children close";

    struct refusal_case {
        int32_t code;
        bool loaded;
        const char* text;
    } cases[] = {
        {4, true, "Currently selected concrete design code is not supported for foundation design."},
        {7, true, "Currently selected concrete design code is not supported for foundation design."},
        {1, false, "There are no load categories!"},
    };
    for (const refusal_case& c : cases) {
        make_3d_model_ready();
        concrete_code = c.code;
        blc_load_counts[0][1] = c.loaded ? 1 : 0;
        undo_count = 2;
        expect_refusal(c.text);
        switch_programs(3);
        EXPECT_EQ(undo_count, 2) << "a refused switch keeps the undo history";
        EXPECT_EQ(product_variant, 2) << c.text;
        EXPECT_EQ(attached_to_3d, 0);
        EXPECT_EQ(fnd_model_fresh, 1);
        EXPECT_EQ(title(), before);
        EXPECT_EQ(switch_progress_dialog, nullptr);
    }
}

TEST_F(ProgramSwitching, ThreeDToFloorTakesTheFloorNames)
{
    go_to_3d();
    attached_to_floor = 1;
    floor_model_in_3d = 1;
    expect_menu_failure("Kazmira");
    switch_programs(0);
    ASSERT_EQ(product_variant, 0);
    EXPECT_EQ(attached_to_floor, 0);
    EXPECT_EQ(floor_model_in_3d, 0);
    EXPECT_STREQ(model_path, "C:\\models\\plant.kzl");
    EXPECT_EQ(GetDlgItem(status_light_cell, 873), nullptr);
    EXPECT_EQ(title(), std::string(product_title) + " - [C:\\models\\plant.kzl]");

    // And back: the 3D program is attached to the floor program.
    expect_menu_failure("Tellar");
    switch_programs(2);
    EXPECT_EQ(product_variant, 2);
    EXPECT_EQ(attached_to_floor, 1);
    EXPECT_EQ(floor_model_in_3d, 1);
}

TEST_F(ProgramSwitching, SwitchesThatTheLineDoesNotOfferChangeNothing)
{
    const std::string before = title();
    for (int32_t target : {0, 1, 3, 5, -1}) {
        switch_programs(target);
        EXPECT_EQ(product_variant, 3) << target;
    }
    EXPECT_EQ(title(), before);
}

TEST_F(ProgramSwitching, AxisSwapRedrawsOnlyModelViewsWithARecord)
{
    WNDCLASS other = {};
    other.lpfnWndProc = plain_child_proc;
    other.lpszClassName = "Grid Window Test";
    RegisterClass(&other);
    view_record record = {};
    HWND with_record = CreateMDIWindow("Model View", "a", 0, 0, 0, 200, 100, mdi_client_window, GetModuleHandle(nullptr), 0);
    HWND without_record = CreateMDIWindow("Model View", "b", 0, 0, 0, 200, 100, mdi_client_window, GetModuleHandle(nullptr), 0);
    HWND grid = CreateMDIWindow("Grid Window Test", "c", 0, 0, 0, 200, 100, mdi_client_window, GetModuleHandle(nullptr), 0);
    ASSERT_TRUE(with_record && without_record && grid);
    SetWindowLongPtr(with_record, GWLP_USERDATA, (LONG_PTR)&record);
    SetWindowLongPtr(grid, GWLP_USERDATA, (LONG_PTR)&record);
    for (LPARAM direction : {2, 3}) {
        redraw_requests = 0;
        EnumChildWindows(mdi_client_window, reorient_views_cb, direction);
        EXPECT_EQ(redraw_requests, 1) << direction;
    }
    SetWindowLongPtr(with_record, GWLP_USERDATA, 0);
    SetWindowLongPtr(grid, GWLP_USERDATA, 0);
}

TEST_F(ProgramSwitching, ASwitchClosesTheChildWindows)
{
    HWND view = CreateMDIWindow("Model View", "view", 0, 0, 0, 200, 100, mdi_client_window, GetModuleHandle(nullptr), 0);
    ASSERT_NE(view, nullptr);
    go_to_3d();
    plat_run_pending();
    EXPECT_FALSE(IsWindow(view));
}

TEST_F(ProgramSwitching, DirectorCommandsReachTheSwitch)
{
    expect_menu_failure("Tellar");
    SendMessage(frame, WM_COMMAND, 1000, 0);
    EXPECT_EQ(product_variant, 2);
    make_3d_model_ready();
    SendMessage(frame, WM_COMMAND, 1002, 0);
    EXPECT_EQ(product_variant, 3);
}

} // namespace
