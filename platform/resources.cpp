// The resource registry and the loaders of strings, menus, accelerators and dialog templates,
// and raw access (FindResource, LoadResource, LockResource, SizeofResource).
#include "platform/resources.h"

#include "platform/accelerator.h"
#include "platform/internal/resource_internal.h"
#include "platform/menu.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <strings.h>
#include <vector>

namespace {

std::vector<const plat_resource_set*>& registered_sets()
{
    static std::vector<const plat_resource_set*> sets;
    return sets;
}

// A wanted name or type: a number (MAKEINTRESOURCE or the "#123" text form) or a text.
struct wanted_name {
    const char* text = nullptr;
    WORD id = 0;
};

wanted_name wanted(LPCSTR name)
{
    wanted_name result;
    if (IS_INTRESOURCE(name)) {
        result.id = LOWORD(name);
    } else if (name[0] == '#' && name[1] >= '0' && name[1] <= '9') {
        result.id = (WORD)std::strtoul(name + 1, nullptr, 10);
    } else {
        result.text = name;
    }
    return result;
}

bool name_matches(const plat_res_name& name, const wanted_name& want)
{
    if (!want.text)
        return !name.text && name.id == want.id;
    return name.text && strcasecmp(name.text, want.text) == 0;
}

// The resource types that share a picture: RT_ICON and RT_GROUP_ICON both find an ICON entry,
// RT_CURSOR and RT_GROUP_CURSOR a CURSOR entry.
WORD image_type_of(WORD type)
{
    switch (type) {
    case 2: return 2;
    case 3:
    case 14: return 14;
    case 1:
    case 12: return 12;
    }
    return 0;
}

enum class res_kind { raw, image, menu, dialog };

struct located {
    res_kind kind;
    const void* entry;
};

// Every resource handed out as an HRSRC, numbered from 1; resources live as long as the
// program, so the numbers never go stale. HRSRC and HGLOBAL values differ by a tag.
constexpr uintptr_t hrsrc_tag = 0x52000000;
constexpr uintptr_t hglobal_tag = 0x53000000;

std::vector<located>& located_table()
{
    static std::vector<located> table;
    return table;
}

uintptr_t handle_number(const located& found)
{
    static std::map<const void*, uintptr_t> numbers;
    auto known = numbers.find(found.entry);
    if (known != numbers.end())
        return known->second;
    located_table().push_back(found);
    uintptr_t number = located_table().size();
    numbers[found.entry] = number;
    return number;
}

const located* from_handle(const void* handle, uintptr_t tag)
{
    uintptr_t value = (uintptr_t)handle;
    if (value <= tag || value - tag > located_table().size())
        return nullptr;
    return &located_table()[value - tag - 1];
}

// Finds a resource; `type_seen` tells whether any resource of the type exists.
bool find_located(wanted_name type, wanted_name name, located* out, bool* type_seen)
{
    *type_seen = false;
    WORD image_type = type.text ? 0 : image_type_of(type.id);
    for (const plat_resource_set* set : registered_sets()) {
        for (UINT i = 0; image_type && i < set->image_count; ++i) {
            if (set->images[i].type != image_type)
                continue;
            *type_seen = true;
            if (name_matches(set->images[i].name, name))
                return *out = {res_kind::image, &set->images[i]}, true;
        }
        for (UINT i = 0; !type.text && type.id == 4 && i < set->menu_count; ++i) {
            *type_seen = true;
            if (name_matches(set->menus[i].name, name))
                return *out = {res_kind::menu, &set->menus[i]}, true;
        }
        for (UINT i = 0; !type.text && type.id == 5 && i < set->dialog_count; ++i) {
            *type_seen = true;
            if (name_matches(set->dialogs[i].name, name))
                return *out = {res_kind::dialog, &set->dialogs[i]}, true;
        }
        for (UINT i = 0; i < set->raw_count; ++i) {
            if (!name_matches(set->raws[i].type, type))
                continue;
            *type_seen = true;
            if (name_matches(set->raws[i].name, name))
                return *out = {res_kind::raw, &set->raws[i]}, true;
        }
    }
    return false;
}

const plat_string_resource* find_string(UINT id)
{
    for (const plat_resource_set* set : registered_sets())
        for (UINT i = 0; i < set->string_count; ++i)
            if (set->strings[i].id == id)
                return &set->strings[i];
    return nullptr;
}

template <class T, class Get>
const T* find_named(LPCSTR name, const Get& table_of)
{
    wanted_name want = wanted(name);
    for (const plat_resource_set* set : registered_sets()) {
        auto [entries, count] = table_of(*set);
        for (UINT i = 0; i < count; ++i)
            if (name_matches(entries[i].name, want))
                return &entries[i];
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

// Appends `count` items (and their sub-menus) to `menu`; returns how many table entries they
// took, or 0 after a failure.
UINT append_menu_items(HMENU menu, const plat_menu_item_resource* items, UINT count)
{
    UINT used = 0;
    for (UINT n = 0; n < count; ++n) {
        const plat_menu_item_resource& item = items[used++];
        if (!(item.flags & MF_POPUP)) {
            const char* text = (item.flags & MF_SEPARATOR) ? nullptr : item.text;
            if (!AppendMenu(menu, item.flags, item.id, text))
                return 0;
            continue;
        }
        HMENU popup = CreatePopupMenu();
        UINT taken = item.children ? append_menu_items(popup, items + used, item.children) : 0;
        if (!popup || (item.children && !taken) || !AppendMenu(menu, item.flags, (UINT_PTR)popup, item.text)) {
            DestroyMenu(popup);
            return 0;
        }
        used += taken;
    }
    return used;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registry.

void plat_register_resources(const plat_resource_set* set)
{
    auto& sets = registered_sets();
    if (set && std::find(sets.begin(), sets.end(), set) == sets.end())
        sets.push_back(set);
}

bool plat_resource_module_ok(HINSTANCE instance)
{
    if (instance == nullptr || instance == GetModuleHandle(nullptr))
        return true;
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

const plat_image_resource* plat_find_image(HINSTANCE instance, LPCSTR name, WORD image_type)
{
    if (!plat_resource_module_ok(instance))
        return nullptr;
    located found{};
    bool type_seen = false;
    if (find_located(wanted(MAKEINTRESOURCE(image_type)), wanted(name), &found, &type_seen))
        return static_cast<const plat_image_resource*>(found.entry);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

const plat_raw_resource* plat_find_raw(HINSTANCE instance, LPCSTR type, LPCSTR name)
{
    if (!plat_resource_module_ok(instance))
        return nullptr;
    located found{};
    bool type_seen = false;
    if (find_located(wanted(type), wanted(name), &found, &type_seen) && found.kind == res_kind::raw)
        return static_cast<const plat_raw_resource*>(found.entry);
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

const plat_dialog_template* plat_find_dialog_template(HINSTANCE instance, LPCSTR name)
{
    if (!plat_resource_module_ok(instance))
        return nullptr;
    return find_named<plat_dialog_template>(name, [](const plat_resource_set& set) {
        return std::pair{set.dialogs, set.dialog_count};
    });
}

// ---------------------------------------------------------------------------------------------
// Strings, menus, accelerators.

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    if (!plat_resource_module_ok(instance))
        return 0;
    if (!buffer || size < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const plat_string_resource* found = find_string(id);
    if (!found || found->length == 0) {
        // An empty string is no string in a string table, as in Win32.
        if (!found)
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        if (size > 0)
            buffer[0] = '\0';
        return 0;
    }
    if (size == 0) {
        *reinterpret_cast<const char**>(buffer) = found->text;
        return found->length;
    }
    int copied = std::min<int>(found->length, size - 1);
    std::memcpy(buffer, found->text, (size_t)copied);
    buffer[copied] = '\0';
    return copied;
}

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name)
{
    if (!plat_resource_module_ok(instance))
        return nullptr;
    const plat_menu_resource* menu = find_named<plat_menu_resource>(name, [](const plat_resource_set& set) {
        return std::pair{set.menus, set.menu_count};
    });
    if (!menu)
        return nullptr;
    HMENU result = CreateMenu();
    if (result && menu->top_count && !append_menu_items(result, menu->items, menu->top_count)) {
        DestroyMenu(result);
        return nullptr;
    }
    return result;
}

HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name)
{
    if (!plat_resource_module_ok(instance))
        return nullptr;
    const plat_accel_table_resource* table = find_named<plat_accel_table_resource>(
        name, [](const plat_resource_set& set) { return std::pair{set.accelerators, set.accelerator_count}; });
    if (!table)
        return nullptr;
    std::vector<ACCEL> entries(table->count);
    for (UINT i = 0; i < table->count; ++i)
        entries[i] = {table->entries[i].fVirt, table->entries[i].key, table->entries[i].cmd};
    return CreateAcceleratorTable(entries.data(), (int)entries.size());
}

// ---------------------------------------------------------------------------------------------
// Raw access.

HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD)
{
    if (!plat_resource_module_ok(module))
        return nullptr;
    if (!type || !name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    located found{};
    bool type_seen = false;
    if (!find_located(wanted(type), wanted(name), &found, &type_seen)) {
        SetLastError(type_seen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    return (HRSRC)(hrsrc_tag + handle_number(found));
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    return FindResourceExA(module, type, name, 0);
}

namespace {

struct resource_bytes {
    const void* data;
    DWORD size;
};

resource_bytes bytes_of(const located& found)
{
    switch (found.kind) {
    case res_kind::raw: {
        auto raw = static_cast<const plat_raw_resource*>(found.entry);
        return {raw->data, raw->size};
    }
    case res_kind::image: {
        auto image = static_cast<const plat_image_resource*>(found.entry);
        if (image->type != 2)
            return {image->svg, image->svg_size};
        const std::vector<BYTE>& dib = plat_bitmap_dib(*image);
        return {dib.data(), (DWORD)dib.size()};
    }
    case res_kind::menu: return {found.entry, (DWORD)sizeof(plat_menu_resource)};
    case res_kind::dialog: return {found.entry, (DWORD)sizeof(plat_dialog_template)};
    }
    return {nullptr, 0};
}

}  // namespace

HGLOBAL LoadResource(HMODULE module, HRSRC resource)
{
    if (!plat_resource_module_ok(module))
        return nullptr;
    if (!from_handle(resource, hrsrc_tag)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return (HGLOBAL)((uintptr_t)resource - hrsrc_tag + hglobal_tag);
}

LPVOID LockResource(HGLOBAL data)
{
    const located* found = from_handle(data, hglobal_tag);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return const_cast<void*>(bytes_of(*found).data);
}

DWORD SizeofResource(HMODULE module, HRSRC resource)
{
    if (!plat_resource_module_ok(module))
        return 0;
    const located* found = from_handle(resource, hrsrc_tag);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return bytes_of(*found).size;
}

// Resources stay loaded as long as the program runs; FreeResource is obsolete and says FALSE.
BOOL FreeResource(HGLOBAL)
{
    return FALSE;
}
