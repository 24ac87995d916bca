// The pieces of the frame's solution, results, data-sheet and program-link commands.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// How the frame treats a command id of this family.
enum solution_command_group : int32_t {
    solution_group_none = 0,     // not one of them
    solution_group_sheet = 1,    // opens the data sheet `*target`
    solution_group_result = 2,   // opens the result browser `*target`
    solution_group_handler = 3,  // has its own handler
};

// The group of `id`; for sheets and results `*target` receives the id to open, which for the
// frame programs' result commands depends on whether the solution is an envelope.
int32_t solution_command_group_of(int32_t id, int32_t* target);

// Foundation Solve: the first failing model check (1 to 4) and its text, else 0 and null.
int32_t fnd_solve_refusal(double default_modulus, const char** text);

// Own handlers, by family.
void on_solve_command(HWND frame);
void run_frame_solution(HWND frame, int32_t id);   // 196 single, 204 envelope, 3023 batch
void on_dynamics_command(HWND frame);
void on_clear_results_command();
void on_member_detail_command(HWND frame);
void on_solve_again_command();
void on_design_footings_command(HWND frame);
void on_design_connections_command();
bool on_link_command(HWND frame, int32_t id);      // program links, detaches, purges, 226, 227, 528

// Message boxes owned by the frame's message-box owner.
int32_t solution_message(const char* text, const char* caption, UINT flags);
