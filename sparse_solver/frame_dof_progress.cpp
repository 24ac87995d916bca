#include "sparse_solver/frame_dof_progress.h"

#include "core/progress.h"

void dof_status_text(const char* text)
{
    progress().set_text(progress_line::step, text);
}

void dof_progress_start(int32_t top)
{
    progress().begin_stage(top);
}

void dof_progress_step()
{
    progress().step();
}

void dof_progress_position(int32_t position)
{
    progress().set_position(position);
}
