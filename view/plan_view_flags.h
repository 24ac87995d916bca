// The current view's show and select flags as the foundation plan outlines read them
// (analysis/fnd_plan_outlines.h); start-up installs the reader in current_plan_view.
#pragma once

#include "analysis/fnd_plan_outlines.h"

// False with no current view.
bool read_plan_view_flags(plan_view_flags* flags);
