// The program's compiled resources (resources/program.rsc); start-up registers them once
// before anything is loaded.
#pragma once

void register_program_resources();
