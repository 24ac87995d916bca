// Clearing the results and design data of the model.
#pragma once

#include <cstdint>

// Clears all results and design data: no combination counts as solved, the members' joint caches
// are emptied and the wall panels' result buffers freed.
void clear_results();
