#include "core/alloc_failure.h"
#include "app/alloc_failure_report.h"
#include "app/main_frame.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "platform/testing.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "walls/wall_panel_geometry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const char* const generic_hint = " -  Increase the Wall Panel Mesh Size (Global -> Solution)\n\n";

std::string expected_message(const char* name, const std::string& hint)
{
    return std::string(" Problem allocating ") + name +
           " (Out of memory?).\n The program will be shut down.\n\n"
           " Possible ways to lessen the memory demand for this model:\n"
           " -  Switch to the Sparse Solver if not already using it\n"
           " -  Reduce the number of INTERNAL sections used (Global -> Solution)\n" +
           hint;
}

std::string message_for(const char* name)
{
    char text[600];
    format_alloc_failure_message(name, text, sizeof text);
    return text;
}

// Units in feet and inches, no wall panels, the new-model mesh size of 12 inches.
class AllocFailure : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
    void TearDown() override { reset_state(); }

    static void reset_state()
    {
        reset_unit_factors();
        length_unit_factor = 12.0;
        std::snprintf(dimension_unit_label, sizeof dimension_unit_label, "in");
        wall_panel_mesh_size = 12.0;
        allocate_wall_tables();
        reset_wall_tables();
        model_saved = 1;
        keep_autosave_on_exit = 0;
    }

    // A panel with corners in order along the base, then up the far end and back along the top.
    static void add_panel(point_3d a, point_3d b, point_3d c, point_3d d, bool active = true)
    {
        wall_panel_record& panel = wallPanel[wall_panel_count++];
        init_wall_panel(&panel);
        panel.nodes[0] = a;
        panel.nodes[1] = b;
        panel.nodes[2] = c;
        panel.nodes[3] = d;
        if (!active)
            panel.activity_flags = 0;
    }
};

} // namespace

TEST(ProposedWallPanelMeshSize, GrowsInStepsOfSixUntilTheMeshIsSmall)
{
    struct {
        double current, area, proposal;
    } const cases[] = {
        {12.0, 0.0, 12.0},          // no wall area: the current size stands
        {3.0, 0.0, 3.0},
        {3.0, 100.0, 6.0},          // raised to 6 inches at least
        {12.0, 2879999.0, 12.0},    // 2879999 / 144 = 19999.99, truncated below 20,000
        {12.0, 2880000.0, 18.0},    // exactly 20,000 squares of 12 in: one step
        {7.0, 1e12, 121.0},         // 7, 13, ..., 115 are all below 120; 121 ends it
        {120.0, 1e12, 120.0},       // 120 inches or more does not change
        {130.0, 1e12, 130.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(proposed_wall_panel_mesh_size(c.current, c.area), c.proposal)
            << c.current << " " << c.area;
}

TEST_F(AllocFailure, WallAreaSumsTheActivePanelsInSquareInches)
{
    add_panel({0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0});               // 10 ft x 8 ft = 80 ft^2
    add_panel({0, 0, 5}, {4, 0, 5}, {4, 4, 5}, {0, 2, 5});                 // 4 x (2 + 4) / 2 = 12 ft^2
    add_panel({0, 0, 9}, {50, 0, 9}, {50, 50, 9}, {0, 50, 9}, false);     // inactive: skipped
    EXPECT_DOUBLE_EQ(active_wall_panel_area(), (80.0 + 12.0) * 144.0);
}

TEST_F(AllocFailure, WithoutWallPanelsTheHintGivesNoSize)
{
    EXPECT_EQ(message_for("node_list"), expected_message("node_list", generic_hint));
}

TEST_F(AllocFailure, ALargeWallAreaProposesASizeInTheDimensionUnit)
{
    // 30 cm = 11.811 in; a 10,000 ft x 1,000 ft wall holds 1.44e9 in^2, so the size climbs by 6 in
    // to 11.811 + 19 x 6 = 125.811 in, which is 125.811 / 0.3937 = 319.56 cm, shown as 319 cm.
    section_dimension_factor = 0.3937;
    std::snprintf(dimension_unit_label, sizeof dimension_unit_label, "cm");
    wall_panel_mesh_size = 30.0;
    add_panel({0, 0, 0}, {10000, 0, 0}, {10000, 1000, 0}, {0, 1000, 0});
    EXPECT_EQ(message_for("LC allocation."),
              expected_message("LC allocation.",
                               " -  Increase the Wall Panel Mesh Size (Global -> Solution) to 319 cm\n\n"));

    // A wall whose mesh is already small leaves the size as it is.
    wall_panel_count = 0;
    add_panel({0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0});
    EXPECT_EQ(message_for("x"), expected_message("x", generic_hint));
}

namespace {

struct process_exited {
    int code;
};

[[noreturn]] void throw_on_exit(int code)
{
    throw process_exited{code};
}

// What the frame saw when WM_CLOSE reached it.
struct close_record {
    int closes = 0;
    int children_left = -1;
    int32_t model_saved_then = -1;
    int32_t keep_autosave_then = -1;
};
close_record closing;

LRESULT CALLBACK test_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CLOSE) {
        ++closing.closes;
        closing.children_left = 0;
        for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            ++closing.children_left;
        closing.model_saved_then = model_saved;
        closing.keep_autosave_then = keep_autosave_on_exit;
        DestroyWindow(window);
        return 0;
    }
    return DefFrameProc(window, mdi_client_window, message, wparam, lparam);
}

LRESULT CALLBACK test_child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefMDIChildProc(window, message, wparam, lparam);
}

void register_class(const char* name, WNDPROC procedure)
{
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = GetModuleHandle(nullptr);
    window_class.lpszClassName = name;
    RegisterClass(&window_class);
}

} // namespace

TEST_F(AllocFailure, ExitShowsTheMessageThenClosesEveryWindowInOrderAndEndsWithCodeZero)
{
    plat_test_session session;
    register_class("AllocTestFrame", test_frame_proc);
    register_class("AllocTestChild", test_child_proc);
    main_window = CreateWindowEx(0, "AllocTestFrame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                 nullptr, GetModuleHandle(nullptr), nullptr);
    CLIENTCREATESTRUCT client = {};
    mdi_client_window = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, main_window,
                                       nullptr, GetModuleHandle(nullptr), &client);
    ASSERT_NE(mdi_client_window, nullptr);
    HWND first = CreateMDIWindow("AllocTestChild", "A", 0, 0, 0, 200, 200, mdi_client_window,
                                 GetModuleHandle(nullptr), 0);
    HWND second = CreateMDIWindow("AllocTestChild", "B", 0, 10, 10, 200, 200, mdi_client_window,
                                  GetModuleHandle(nullptr), 0);
    ASSERT_TRUE(first && second);
    const HWND frame = main_window;
    model_saved = 0;
    closing = close_record{};

    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Problem allocating node_list (Out of memory?).";
    answer.caption_contains = "Memory Error";
    plat_answer_message_box(answer);
    const process_exit_function previous = set_alloc_failure_process_exit(throw_on_exit);
    const alloc_failure_report previous_report = set_alloc_failure_report(report_alloc_failure);
    int exit_code = -1;
    try {
        alloc_failure_exit("node_list");
    } catch (const process_exited& exited) {
        exit_code = exited.code;
    }
    set_alloc_failure_process_exit(previous);
    set_alloc_failure_report(previous_report);

    EXPECT_EQ(exit_code, 0);
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].owner, frame);
    EXPECT_EQ(plat_message_box_log()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(closing.closes, 1);
    EXPECT_EQ(closing.children_left, 0);
    EXPECT_EQ(closing.model_saved_then, 1);
    EXPECT_EQ(closing.keep_autosave_then, 1);
    EXPECT_FALSE(IsWindow(frame));
    main_window = nullptr;
    mdi_client_window = nullptr;
}
