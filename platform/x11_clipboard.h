// The clipboard on the desktop: the CLIPBOARD selection of X. While the presenter is active (and
// the test kit is off) the program's CF_TEXT is offered to other X clients, and text another
// client owns is asked for when the program reads CF_TEXT. Text here is Windows-1252 with CR LF
// line ends, as CF_TEXT holds it; on the desktop it is UTF-8 (or Latin-1) with LF. A bitmap the
// clipboard holds (CF_BITMAP or CF_DIB) is offered too, as "image/png" and "image/bmp".
#pragma once

#include <string>

// Whether the CLIPBOARD selection is followed now (opens the clipboard's own X connection on
// first use).
bool plat_x11_clipboard_on();
// Takes the selection and offers `text` (and the clipboard's bitmap, if any) until another
// client takes it. Called while the program's clipboard is still open, as is the one below.
void plat_x11_clipboard_publish(const std::string& text);
// The program's clipboard no longer has text: the selection offers its bitmap alone, or is
// given up if we hold it and there is none.
void plat_x11_clipboard_give_up();
// Whether another X client owns the selection now.
bool plat_x11_clipboard_elsewhere();
// Asks the owner for its text; false when it has none or does not answer in time.
bool plat_x11_clipboard_fetch(std::string* text);
// Asks the owner whether it offers text.
bool plat_x11_clipboard_offers_text();
