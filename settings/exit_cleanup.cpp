#include "settings/exit_cleanup.h"
#include "app/gdiplus_loader.h"

void exit_cleanup()
{
    unload_gdiplus();
}
