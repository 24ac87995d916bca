// Context help. Every help button, F1 handler and the error dialog open a topic the same way:
// show_help_topic(owner, help_file_path, 15, context number).
//
// A ".chm" or ".hlp" help file is served from the HTML pages of its folder: the page
// "<context>.htm" when it exists, else "index.htm", opened in the desktop's browser. When the
// folder holds no help pages the user is told plainly that help is not installed. Other names
// are web help: a local ".htm" page or a help-server address, opened the same way.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// The command every caller passes: show the topic of this context number.
constexpr UINT help_context_command = 15;

// 1 when a help viewer was asked to open the topic, else 0. The owner may be (HWND)-1: none.
int32_t show_help_topic(HWND owner, const char* name, UINT command, int32_t context);
// Opens the help by the kind of file; 1 (the viewer reports nothing back).
int32_t open_help_file(const char* name, HWND owner, UINT command, int32_t context);
// Opens web help for a name that is no help file; 0 for an absent or empty name.
int32_t show_help_page(const char* name, UINT command, int32_t context);

// The owner of the last request, null for none.
HWND help_owner_window();
// Empties the run's sets of unavailable and probed web names (at exit).
void clear_help_names();
