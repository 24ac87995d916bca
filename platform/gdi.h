#pragma once

#include "platform/win_types.h"

int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
