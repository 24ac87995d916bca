#include "app/toolbar_buttons.h"

void init_toolbar_buttons() {}
