#pragma once

#include "platform/win_types.h"

BOOL DestroyMenu(HMENU menu);
