// The model readers empty the model between reading a file and storing it. Emptying it is the
// New-model reset of the application shell, which reaches every subsystem's tables and windows;
// the shell installs it at start-up so that the readers need not know it.
#pragma once

#include <cstdint>

using model_clear_function = int32_t (*)();

// Installs the reset; returns the one it replaces.
model_clear_function set_model_clear_function(model_clear_function function);

// Runs the installed reset (nothing when none is installed).
void clear_model_before_store();
