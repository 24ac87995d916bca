#include "fnd_input/toolbar_button_state.h"

int32_t toolbar_button_state(int32_t)
{
    return 0;
}
