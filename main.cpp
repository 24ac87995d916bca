// Hands the command line to the program's entry.
#include "app/win_main.h"
#include "platform/text_encoding.h"
#include "platform/x11_presenter.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    // Without a screen the program could only wait for input that never comes.
    char why[300] = "";
    if (!plat_display_ready(why, sizeof why)) {
        std::fputs(why, stderr);
        return 1;
    }
    // The original received the command line as one text after the program name.
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            command_line += ' ';
        command_line += plat_program_name(argv[i]);  // file names arrive as the disk spells them
    }
    return win_main(GetModuleHandle(nullptr), nullptr, command_line.data(), SW_SHOWNORMAL);
}
