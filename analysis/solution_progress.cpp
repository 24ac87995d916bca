#include "analysis/solution_progress.h"

#include "core/progress.h"

void begin_solution_step(const char* text, int32_t range)
{
    progress().set_text(progress_line::step, text);
    progress().begin_stage(static_cast<uint16_t>(range));
}

void show_solution_step(const char* text)
{
    progress().set_text(progress_line::step, text);
}

void step_solution_progress()
{
    progress().step();
}
