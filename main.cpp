// Hands the command line to the program's entry.
#include "app/win_main.h"

#include <string>

int main(int argc, char** argv)
{
    // The original received the command line as one text after the program name.
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            command_line += ' ';
        command_line += argv[i];
    }
    return win_main(GetModuleHandle(nullptr), nullptr, command_line.data(), SW_SHOWNORMAL);
}
