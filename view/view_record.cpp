#include "view/view_record.h"

view_record* current_view = nullptr;
