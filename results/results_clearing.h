// Clearing the results and design data of the model.
#pragma once

#include <cstdint>

// Clears all results and design data: no combination counts as solved, the members' joint caches
// are emptied, the wall panels' result buffers and the concrete design tables freed, and the
// generated mesh points and plates removed.
void clear_results();
