// Frame services whose full behaviour comes with later work; until then each does the least the
// frame needs of it.
#pragma once

#include "app/autosave.h"   // autosave_tick, called by the frame's timer
#include "app/control_builders.h"
#include "app/frame_toolbars.h"
#include "app/save_check.h"
#include "files/fnd_results_file.h"   // fnd_results_available
#include "platform/windows.h"
