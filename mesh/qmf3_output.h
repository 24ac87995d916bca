// The qmf3 mesh written into the caller's output record, and the proof of that record against
// the input. Declared with the other stages in qmf3_stages.h.
#pragma once

#include "mesh/qmf3_stages.h"
