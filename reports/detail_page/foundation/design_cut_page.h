// The design cut page finds its cut by the detail window's current_cut_label.
#pragma once

#include "reports/detail_window.h"
#include "results/design_cut.h"
