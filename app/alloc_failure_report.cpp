#include "app/alloc_failure_report.h"

#include "core/alloc_failure.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/main_frame.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "walls/wall_panel_geometry.h"

namespace {

constexpr double smallest_proposal = 6.0;    // inches
constexpr double largest_start = 120.0;      // inches
constexpr double proposal_step = 6.0;        // inches
constexpr double most_mesh_squares = 20000.0;

void format_mesh_hint(char* hint, size_t size)
{
    const double current = wall_panel_mesh_size * section_dimension_factor;
    const double proposal = proposed_wall_panel_mesh_size(current, active_wall_panel_area());
    if (std::fabs(proposal - current) >= 0.1)
        std::snprintf(hint, size, " -  Increase the Wall Panel Mesh Size (Global -> Solution) to %d %s\n\n",
                      static_cast<int>(proposal / section_dimension_factor), dimension_unit_label);
    else
        std::snprintf(hint, size, " -  Increase the Wall Panel Mesh Size (Global -> Solution)\n\n");
}

std::vector<HWND> mdi_children(HWND client)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Marks the model saved and the automatic save file to be kept, destroys every MDI child and
// closes the frame.
void close_program_after_alloc_failure()
{
    // The closing frame must not ask to save a model it can no longer hold.
    model_saved = 1;
    keep_autosave_on_exit = 1;
    if (mdi_client_window) {
        for (HWND child : mdi_children(mdi_client_window))
            if (IsWindow(child))
                SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    }
    if (main_window)
        SendMessage(main_window, WM_CLOSE, 0, 0);
}

} // namespace

double proposed_wall_panel_mesh_size(double current_inches, double wall_area_square_inches)
{
    if (!(wall_area_square_inches > 0.0))
        return current_inches;
    double proposal = current_inches < smallest_proposal ? smallest_proposal : current_inches;
    // The count of mesh squares is compared whole; comparing the quotient itself gives the same
    // answer without an integer that a huge area could overflow.
    while (wall_area_square_inches / (proposal * proposal) >= most_mesh_squares && proposal < largest_start)
        proposal += proposal_step;
    return proposal;
}

double active_wall_panel_area()
{
    double area = 0.0;
    for (int32_t row = 0; row < wall_panel_count; ++row) {
        if (wall_panel_inactive(row))
            continue;
        double b = 0.0, h1 = 0.0, h2 = 0.0;
        wall_panel_plane(row, &b, &h1, &h2);
        area += b * (h1 + h2) / 2.0;
    }
    return area * length_unit_factor * length_unit_factor;
}

void format_alloc_failure_message(const char* name, char* out, size_t size)
{
    char hint[200];
    format_mesh_hint(hint, sizeof hint);
    std::snprintf(out, size,
                  " Problem allocating %s (Out of memory?).\n The program will be shut down.\n\n"
                  " Possible ways to lessen the memory demand for this model:\n"
                  " -  Switch to the Sparse Solver if not already using it\n"
                  " -  Reduce the number of INTERNAL sections used (Global -> Solution)\n%s",
                  name ? name : "", hint);
}

void report_alloc_failure(const char* name)
{
    char message[600];
    format_alloc_failure_message(name, message, sizeof message);
    MessageBox(main_window, message, "Memory Error", MB_OK | MB_ICONERROR);
    close_program_after_alloc_failure();
}
