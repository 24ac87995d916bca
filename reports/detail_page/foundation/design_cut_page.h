#pragma once

#include "results/design_cut.h"

// The label of the design cut whose page the detail window shows (set by the window).
extern char detail_cut_label[design_cut_label_size];
