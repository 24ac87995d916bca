#include "app/win_main.h"

int win_main(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return 0;
}
