#include "app/switching_commands.h"

#include "app/program_switching.h"

bool on_switching_command(HWND, WPARAM wparam)
{
    switch (LOWORD(wparam)) {
    case 1000:
        switch_programs(2);
        return true;
    case 1001:
        switch_programs(0);
        return true;
    case 1002:
        switch_programs(3);
        return true;
    }
    return false;
}
