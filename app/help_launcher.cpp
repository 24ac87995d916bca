#include "app/help_launcher.h"

#include "platform/paths.h"
#include "platform/shell.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace {

// WinHelp's and HTML Help's command numbers that the callers use.
constexpr UINT win_help_context = 0x0001;   // HELP_CONTEXT
constexpr UINT html_help_context = 0x000F;  // HH_HELP_CONTEXT

HWND help_owner = nullptr;
std::set<std::string> unavailable_names;
std::set<std::string> probed_names;

bool starts_with_nocase(const char* text, const char* prefix)
{
    return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// The extension from the last dot of the file part, so that a dot in a folder name does not
// count; empty when the file part has none.
std::string extension_of(const std::string& name)
{
    size_t dot = name.rfind('.');
    size_t separator = name.find_last_of("/\\");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return {};
    return name.substr(dot);
}

bool extension_is(const std::string& name, const char* extension)
{
    return strcasecmp(extension_of(name).c_str(), extension) == 0;
}

bool file_exists(const std::string& path)
{
    struct stat status {};
    return stat(plat_resolve_path(path.c_str()).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string folder_of(const std::string& path)
{
    size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

void tell_help_not_installed(HWND owner)
{
    MessageBox(owner, "Help is not installed on this computer.", "Help", MB_OK | MB_ICONINFORMATION);
}

// A compiled help file is served from the HTML pages beside it: the topic's own page when a
// topic is asked for and exists, else the contents page.
void show_local_help(HWND owner, const std::string& help_file, int32_t topic)
{
    const std::string folder = folder_of(help_file);
    std::string page;
    if (topic >= 0)
        page = folder + std::to_string(topic) + ".htm";
    if (page.empty() || !file_exists(page))
        page = folder + "index.htm";
    if (!file_exists(page)) {
        tell_help_not_installed(owner);
        return;
    }
    ShellExecute(owner, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void win_help(HWND owner, const std::string& name, UINT command, int32_t context)
{
    show_local_help(owner, name, command == win_help_context ? context : -1);
}

void html_help(HWND owner, const std::string& name, UINT command, int32_t context)
{
    show_local_help(owner, name, command == html_help_context ? context : -1);
}

// Web help is shown only while the machine is online and not on a modem; a page is taken as
// there, an address is probed once per run.
bool web_name_available(const std::string& name)
{
    DWORD state = 0;
    if (!InternetGetConnectedState(&state, 0) || (state & INTERNET_CONNECTION_MODEM))
        return false;
    if (extension_is(name, ".htm"))
        return true;
    if (probed_names.count(name))
        return true;
    probed_names.insert(name);
    return InternetCheckConnection(name.c_str(), FLAG_ICC_FORCE_CONNECTION, 0) != FALSE;
}

// The web-help kit: a local web-help page takes the context as a fragment, a help server as a
// query parameter.
int32_t open_web_help(const std::string& address)
{
    HINSTANCE result = ShellExecute(help_owner, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return (intptr_t)result > 32 ? 1 : 0;
}

int32_t open_web_help_page(const std::string& topic, const std::string& anchor, UINT command, int32_t context)
{
    static const char* const command_fragments[] = {"#<id=0", "#<cmd=toc", "#<cmd=idx", "#<cmd=fts"};
    std::string address = topic;
    if (!starts_with_nocase(topic.c_str(), "http://") && !starts_with_nocase(topic.c_str(), "https://")) {
        if (!file_exists(topic)) {
            tell_help_not_installed(help_owner);
            return 0;
        }
        address = "file://" + plat_resolve_path(topic.c_str());
    }
    if (command == html_help_context)
        address += "#<id=" + std::to_string(context);
    else if (command <= 3)
        address += command_fragments[command];
    if (!anchor.empty())
        address += ">>wnd=" + anchor;
    return open_web_help(address);
}

int32_t open_help_server(const std::string& topic, const std::string& anchor, UINT command, int32_t context)
{
    std::string address = topic;
    if (command == html_help_context)
        address += (topic.find('?') == std::string::npos ? "?ctxid=" : "&ctxid=") + std::to_string(context);
    if (!anchor.empty())
        address += ">" + anchor;
    return open_web_help(address);
}

} // namespace

HWND help_owner_window()
{
    return help_owner;
}

void clear_help_names()
{
    unavailable_names.clear();
    probed_names.clear();
}

int32_t show_help_topic(HWND owner, const char* name, UINT command, int32_t context)
{
    help_owner = owner == (HWND)(intptr_t)-1 ? nullptr : owner;
    if (!name || !*name)
        return 0;
    if (starts_with_nocase(name, "http://") || starts_with_nocase(name, "https://")) {
        if (web_name_available(name))
            unavailable_names.erase(name);
        else
            unavailable_names.insert(name);
    }
    if (unavailable_names.count(name))
        return 0;
    open_help_file(name, owner, command, context);
    return 1;
}

int32_t open_help_file(const char* name, HWND owner, UINT command, int32_t context)
{
    if (owner == (HWND)(intptr_t)-1)
        owner = nullptr;
    const std::string help_name = name ? name : "";
    if (extension_is(help_name, ".hlp"))
        win_help(owner, help_name, command == html_help_context ? win_help_context : command, context);
    else if (extension_is(help_name, ".chm"))
        html_help(owner, help_name, command, context);
    else
        show_help_page(name, command, context);
    return 1;
}

int32_t show_help_page(const char* name, UINT command, int32_t context)
{
    if (!name || !*name)
        return 0;
    const std::string text = name;
    const size_t mark = text.find('>');
    const std::string topic = text.substr(0, mark);
    const std::string anchor = mark == std::string::npos ? std::string() : text.substr(mark + 1);
    if (extension_is(topic, ".htm"))
        return open_web_help_page(topic, anchor, command, context);
    return open_help_server(topic, anchor, command, context);
}
