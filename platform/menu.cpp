#include "platform/windows.h"

BOOL DestroyMenu(HMENU)
{
    return FALSE;
}
