#include "model/fnd_selection_states.h"

char fnd_selection_state_names[fnd_selection_state_capacity][selection_state_name_size];
int32_t fnd_selection_state_count = 0;
