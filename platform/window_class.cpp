// Window classes: the program's own and the layer's system classes.
#include "platform/internal/window_internal.h"

#include <strings.h>

#include <memory>

namespace {

// Program classes first so that they shadow system classes of the same name.
std::vector<std::unique_ptr<plat_class>>& program_classes()
{
    static std::vector<std::unique_ptr<plat_class>> classes;
    return classes;
}

std::vector<std::unique_ptr<plat_class>>& system_classes()
{
    static std::vector<std::unique_ptr<plat_class>> classes;
    return classes;
}

ATOM next_atom = 0xC000;

bool name_matches(const plat_class& c, LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return c.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    return strcasecmp(c.name.c_str(), name) == 0;
}

plat_class* find_in(std::vector<std::unique_ptr<plat_class>>& list, LPCSTR name)
{
    for (auto& c : list)
        if (name_matches(*c, name))
            return c.get();
    return nullptr;
}

std::unique_ptr<plat_class> class_from(const WNDCLASSEX& wc, bool system)
{
    auto c = std::make_unique<plat_class>();
    c->name = wc.lpszClassName;
    c->atom = next_atom++;
    c->system = system;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->class_extra = wc.cbClsExtra;
    c->window_extra = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->small_icon = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menu_name_text = wc.lpszMenuName;
        c->menu_name = c->menu_name_text.c_str();
    } else {
        c->menu_name = wc.lpszMenuName;
    }
    return c;
}

bool valid_class_definition(const WNDCLASSEX* wc)
{
    return wc && wc->lpszClassName && !IS_INTRESOURCE(wc->lpszClassName) && wc->lpszClassName[0] &&
           wc->lpfnWndProc && wc->cbClsExtra >= 0 && wc->cbWndExtra >= 0;
}

WNDCLASSEX extended_of(const WNDCLASS& wc)
{
    WNDCLASSEX ex{};
    ex.cbSize = sizeof ex;
    ex.style = wc.style;
    ex.lpfnWndProc = wc.lpfnWndProc;
    ex.cbClsExtra = wc.cbClsExtra;
    ex.cbWndExtra = wc.cbWndExtra;
    ex.hInstance = wc.hInstance;
    ex.hIcon = wc.hIcon;
    ex.hCursor = wc.hCursor;
    ex.hbrBackground = wc.hbrBackground;
    ex.lpszMenuName = wc.lpszMenuName;
    ex.lpszClassName = wc.lpszClassName;
    return ex;
}

bool class_extra_index_ok(const plat_class& c, int index)
{
    return index >= 0 && index + static_cast<int>(sizeof(LONG)) <= c.class_extra;
}

}  // namespace

plat_class* plat_find_class(LPCSTR name)
{
    static bool builtin_registered = false;
    if (!builtin_registered) {
        builtin_registered = true;
        plat_register_builtin_classes();
    }
    if (!name)
        return nullptr;
    if (plat_class* c = find_in(program_classes(), name))
        return c;
    return find_in(system_classes(), name);
}

ATOM plat_register_system_class(const WNDCLASSEX* window_class)
{
    if (!valid_class_definition(window_class)) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (find_in(system_classes(), window_class->lpszClassName)) {
        plat_set_last_error(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    system_classes().push_back(class_from(*window_class, true));
    return system_classes().back()->atom;
}

ATOM RegisterClassEx(const WNDCLASSEX* window_class)
{
    if (!valid_class_definition(window_class)) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (find_in(program_classes(), window_class->lpszClassName)) {
        plat_set_last_error(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    program_classes().push_back(class_from(*window_class, false));
    return program_classes().back()->atom;
}

ATOM RegisterClass(const WNDCLASS* window_class)
{
    if (!window_class) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEX ex = extended_of(*window_class);
    return RegisterClassEx(&ex);
}

BOOL UnregisterClass(LPCSTR class_name, HINSTANCE)
{
    auto& list = program_classes();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!class_name || !name_matches(**it, class_name))
            continue;
        if ((*it)->window_count > 0) {
            plat_set_last_error(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
        list.erase(it);
        return TRUE;
    }
    plat_set_last_error(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
}

BOOL GetClassInfoEx(HINSTANCE, LPCSTR class_name, LPWNDCLASSEX window_class)
{
    plat_class* c = plat_find_class(class_name);
    if (!c || !window_class) {
        plat_set_last_error(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    window_class->style = c->style;
    window_class->lpfnWndProc = c->proc;
    window_class->cbClsExtra = c->class_extra;
    window_class->cbWndExtra = c->window_extra;
    window_class->hInstance = c->instance;
    window_class->hIcon = c->icon;
    window_class->hIconSm = c->small_icon;
    window_class->hCursor = c->cursor;
    window_class->hbrBackground = c->background;
    window_class->lpszMenuName = c->menu_name;
    window_class->lpszClassName = c->name.c_str();
    return c->atom;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, LPWNDCLASS window_class)
{
    WNDCLASSEX ex{};
    if (!window_class || !GetClassInfoEx(instance, class_name, &ex))
        return FALSE;
    window_class->style = ex.style;
    window_class->lpfnWndProc = ex.lpfnWndProc;
    window_class->cbClsExtra = ex.cbClsExtra;
    window_class->cbWndExtra = ex.cbWndExtra;
    window_class->hInstance = ex.hInstance;
    window_class->hIcon = ex.hIcon;
    window_class->hCursor = ex.hCursor;
    window_class->hbrBackground = ex.hbrBackground;
    window_class->lpszMenuName = ex.lpszMenuName;
    window_class->lpszClassName = ex.lpszClassName;
    return TRUE;
}

int GetClassName(HWND window, LPSTR name, int size)
{
    plat_window* w = plat_checked_window(window);
    if (!w || !name || size <= 0)
        return 0;
    const std::string& text = w->window_class->name;
    int n = static_cast<int>(text.size()) < size - 1 ? static_cast<int>(text.size()) : size - 1;
    text.copy(name, static_cast<size_t>(n));
    name[n] = '\0';
    return n;
}

ULONG_PTR GetClassLong(HWND window, int index)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return 0;
    const plat_class& c = *w->window_class;
    switch (index) {
    case GCL_MENUNAME: return reinterpret_cast<ULONG_PTR>(c.menu_name);
    case GCL_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCL_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCL_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCL_HICONSM: return reinterpret_cast<ULONG_PTR>(c.small_icon);
    case GCL_HMODULE: return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(c.window_extra);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(c.class_extra);
    case GCL_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
    case GCW_ATOM: return c.atom;
    }
    if (class_extra_index_ok(c, index)) {
        auto it = c.extra.find(index);
        return it == c.extra.end() ? 0 : static_cast<ULONG_PTR>(it->second);
    }
    plat_set_last_error(ERROR_INVALID_INDEX);
    return 0;
}

ULONG_PTR SetClassLong(HWND window, int index, LONG_PTR value)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return 0;
    plat_class& c = *w->window_class;
    ULONG_PTR old = GetClassLong(window, index);
    switch (index) {
    case GCL_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); return old;
    case GCL_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); return old;
    case GCL_HICON: c.icon = reinterpret_cast<HICON>(value); return old;
    case GCL_HICONSM: c.small_icon = reinterpret_cast<HICON>(value); return old;
    case GCL_HMODULE: c.instance = reinterpret_cast<HINSTANCE>(value); return old;
    case GCL_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); return old;
    case GCL_STYLE: c.style = static_cast<UINT>(value); return old;
    case GCL_MENUNAME:
        if (value && !IS_INTRESOURCE(value)) {
            c.menu_name_text = reinterpret_cast<LPCSTR>(value);
            c.menu_name = c.menu_name_text.c_str();
        } else {
            c.menu_name = reinterpret_cast<LPCSTR>(value);
        }
        return old;
    }
    if (class_extra_index_ok(c, index)) {
        c.extra[index] = value;
        return old;
    }
    plat_set_last_error(ERROR_INVALID_INDEX);
    return 0;
}

// Test reset: the program's classes go, system classes stay.
void plat_classes_reset()
{
    program_classes().clear();
}
