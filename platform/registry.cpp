// The registry calls. An open key is a root and a path of names, not a pointer into a tree, so
// it survives the tree being read again; a key deleted meanwhile gives ERROR_KEY_DELETED.
#include "platform/registry.h"
#include "platform/internal/registry_internal.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

struct open_key {
    int root = 0;
    std::vector<std::string> path; // names as stored
    REGSAM access = 0;
};

// Key handle numbers live apart from kernel handles (from 0x10000004) and moveable memory blocks
// (from 0x30000008), so a handle of one kind is never taken for another.
struct key_table {
    std::map<uintptr_t, open_key> keys;
    uintptr_t next = 0x20000004;
};

key_table& open_keys()
{
    static key_table table;
    return table;
}

constexpr uintptr_t first_root = 0x80000000;
constexpr int root_count = 4;

// The open key behind a handle: a predefined root, or one of ours.
bool key_of(HKEY key, open_key& found)
{
    uintptr_t number = reinterpret_cast<uintptr_t>(key);
    if (number >= first_root && number < first_root + root_count) {
        found = open_key{static_cast<int>(number - first_root), {}, KEY_ALL_ACCESS};
        return true;
    }
    auto entry = open_keys().keys.find(number);
    if (entry == open_keys().keys.end())
        return false;
    found = entry->second;
    return true;
}

HKEY add_key(const open_key& key)
{
    key_table& table = open_keys();
    uintptr_t number = table.next;
    table.next += 4;
    table.keys[number] = key;
    return reinterpret_cast<HKEY>(number);
}

// Splits "Software\\Vexa Works\\Grundo"; empty parts (doubled or trailing separators) go.
bool split_key_path(LPCSTR sub_key, std::vector<std::string>& parts)
{
    parts.clear();
    std::string text = sub_key ? sub_key : "";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\\', start);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(start, end - start);
        // A line break in a name would break the file's lines.
        if (part.size() > 255 || part.find_first_of("\r\n") != std::string::npos)
            return false;
        if (!part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    return true;
}

bool allowed(const open_key& key, REGSAM needed)
{
    return (key.access & MAXIMUM_ALLOWED) || (key.access & needed) == needed;
}

// The key's tree node, read fresh.
LSTATUS find_node(HKEY key, REGSAM needed, open_key& opened, registry_key*& node)
{
    if (!key_of(key, opened))
        return ERROR_INVALID_HANDLE;
    if (!allowed(opened, needed))
        return ERROR_ACCESS_DENIED;
    node = registry_find(opened.root, opened.path);
    return node ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// The stored data of a value as the platform keeps it: a string is cut at its first terminator
// and gets exactly one.
std::string stored_data(DWORD type, const BYTE* data, DWORD size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (type == REG_SZ || type == REG_EXPAND_SZ)
        bytes = bytes.substr(0, bytes.find('\0')) + '\0';
    return bytes;
}

// RegQueryValueEx's size protocol: no buffer gives the size, a short one ERROR_MORE_DATA.
LSTATUS copy_data(const std::string& data, LPBYTE buffer, LPDWORD size)
{
    if (buffer && !size)
        return ERROR_INVALID_PARAMETER;
    if (!size)
        return ERROR_SUCCESS;
    DWORD needed = static_cast<DWORD>(data.size());
    if (buffer && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (buffer)
        std::memcpy(buffer, data.data(), data.size());
    *size = needed;
    return ERROR_SUCCESS;
}

// A name into a buffer of `*size` characters; on success `*size` is its length.
LSTATUS copy_name(const std::string& name, LPSTR buffer, LPDWORD size)
{
    if (!buffer || !size)
        return ERROR_INVALID_PARAMETER;
    if (*size < name.size() + 1)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

LSTATUS open_path(HKEY key, LPCSTR sub_key, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    open_key base;
    std::vector<std::string> parts;
    if (!key_of(key, base))
        return ERROR_INVALID_HANDLE;
    if (!split_key_path(sub_key, parts))
        return ERROR_INVALID_PARAMETER;
    registry_key* node = registry_find(base.root, base.path);
    if (!node)
        return ERROR_KEY_DELETED;
    open_key opened{base.root, base.path, access};
    for (const std::string& part : parts) {
        node = node->subkey(part);
        if (!node)
            return ERROR_FILE_NOT_FOUND;
        opened.path.push_back(node->name);
    }
    *result = add_key(opened);
    return ERROR_SUCCESS;
}

LSTATUS enum_subkey(HKEY key, DWORD index, LPSTR name, LPDWORD name_size)
{
    open_key opened;
    registry_key* node = nullptr;
    if (LSTATUS status = find_node(key, KEY_ENUMERATE_SUB_KEYS, opened, node))
        return status;
    if (index >= node->subkeys.size())
        return ERROR_NO_MORE_ITEMS;
    return copy_name(node->subkeys[index]->name, name, name_size);
}

} // namespace

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD, REGSAM access, PHKEY result)
{
    return open_path(key, sub_key, access, result);
}

LSTATUS RegOpenKeyA(HKEY key, LPCSTR sub_key, PHKEY result)
{
    return open_path(key, sub_key, MAXIMUM_ALLOWED, result);
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR sub_key, DWORD, LPSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES,
                        PHKEY result, LPDWORD disposition)
{
    if (!result || !sub_key)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    open_key base;
    std::vector<std::string> parts;
    if (!key_of(key, base))
        return ERROR_INVALID_HANDLE;
    if (!split_key_path(sub_key, parts))
        return ERROR_INVALID_PARAMETER;
    registry_change change(base.root);
    registry_key* node = registry_find(base.root, base.path);
    if (!node)
        return ERROR_KEY_DELETED;
    open_key opened{base.root, base.path, access};
    bool created = false;
    for (const std::string& part : parts) {
        registry_key* next = node->subkey(part);
        if (!next && !created && !allowed(base, KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        created = created || !next;
        node = next ? next : &node->add_subkey(part);
        opened.path.push_back(node->name);
    }
    if (created && !change.save())
        return ERROR_CANTWRITE;
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = add_key(opened);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyA(HKEY key, LPCSTR sub_key, PHKEY result)
{
    return RegCreateKeyExA(key, sub_key ? sub_key : "", 0, nullptr, REG_OPTION_NON_VOLATILE, MAXIMUM_ALLOWED,
                           nullptr, result, nullptr);
}

LSTATUS RegCloseKey(HKEY key)
{
    uintptr_t number = reinterpret_cast<uintptr_t>(key);
    if (number >= first_root && number < first_root + root_count)
        return ERROR_SUCCESS;
    return open_keys().keys.erase(number) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR value_name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD data_size)
{
    open_key opened;
    registry_key* node = nullptr;
    if (LSTATUS status = find_node(key, KEY_QUERY_VALUE, opened, node))
        return status;
    registry_value* value = node->value(value_name ? value_name : "");
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = value->type;
    return copy_data(value->data, data, data_size);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR value_name, DWORD, DWORD type, const BYTE* data, DWORD data_size)
{
    if (!data && data_size > 0)
        return ERROR_INVALID_PARAMETER;
    open_key opened;
    if (!key_of(key, opened))
        return ERROR_INVALID_HANDLE;
    if (!allowed(opened, KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    registry_change change(opened.root);
    registry_key* node = registry_find(opened.root, opened.path);
    if (!node)
        return ERROR_KEY_DELETED;
    std::string name = value_name ? value_name : "";
    registry_value* value = node->value(name);
    if (!value) {
        node->values.push_back(registry_value{name, type, {}});
        value = &node->values.back();
    }
    value->type = type;
    value->data = stored_data(type, data, data_size);
    return change.save() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR value_name)
{
    open_key opened;
    if (!key_of(key, opened))
        return ERROR_INVALID_HANDLE;
    if (!allowed(opened, KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    registry_change change(opened.root);
    registry_key* node = registry_find(opened.root, opened.path);
    if (!node)
        return ERROR_KEY_DELETED;
    if (!node->remove_value(value_name ? value_name : ""))
        return ERROR_FILE_NOT_FOUND;
    return change.save() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR sub_key)
{
    open_key opened;
    std::vector<std::string> parts;
    if (!sub_key)
        return ERROR_INVALID_PARAMETER;
    if (!key_of(key, opened))
        return ERROR_INVALID_HANDLE;
    if (!split_key_path(sub_key, parts))
        return ERROR_INVALID_PARAMETER;
    std::vector<std::string> path = opened.path;
    path.insert(path.end(), parts.begin(), parts.end());
    if (path.empty())
        return ERROR_ACCESS_DENIED; // a root cannot go
    registry_change change(opened.root);
    std::string name = path.back();
    path.pop_back();
    registry_key* parent = registry_find(opened.root, path);
    registry_key* target = parent ? parent->subkey(name) : nullptr;
    if (!target)
        return ERROR_FILE_NOT_FOUND;
    // Only a key without subkeys, as on the platform.
    if (!target->subkeys.empty())
        return ERROR_ACCESS_DENIED;
    parent->remove_subkey(name);
    return change.save() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD name_size, LPDWORD, LPSTR key_class,
                      LPDWORD class_size, LPFILETIME last_write)
{
    LSTATUS status = enum_subkey(key, index, name, name_size);
    if (status == ERROR_SUCCESS && key_class && class_size && *class_size > 0) {
        key_class[0] = '\0';
        *class_size = 0;
    }
    if (status == ERROR_SUCCESS && last_write)
        *last_write = FILETIME{};
    return status;
}

LSTATUS RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD name_size)
{
    return enum_subkey(key, index, name, &name_size);
}

LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR value_name, LPDWORD value_name_size, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD data_size)
{
    open_key opened;
    registry_key* node = nullptr;
    if (LSTATUS status = find_node(key, KEY_QUERY_VALUE, opened, node))
        return status;
    if (index >= node->values.size())
        return ERROR_NO_MORE_ITEMS;
    const registry_value& value = node->values[index];
    if (LSTATUS status = copy_name(value.name, value_name, value_name_size))
        return status;
    if (type)
        *type = value.type;
    return copy_data(value.data, data, data_size);
}

LSTATUS RegQueryInfoKeyA(HKEY key, LPSTR key_class, LPDWORD class_size, LPDWORD, LPDWORD sub_keys,
                         LPDWORD max_sub_key_length, LPDWORD max_class_length, LPDWORD values,
                         LPDWORD max_value_name_length, LPDWORD max_value_length, LPDWORD security_size,
                         LPFILETIME last_write)
{
    open_key opened;
    registry_key* node = nullptr;
    if (LSTATUS status = find_node(key, KEY_QUERY_VALUE, opened, node))
        return status;
    size_t longest_key = 0, longest_name = 0, longest_data = 0;
    for (const auto& subkey : node->subkeys)
        longest_key = std::max(longest_key, subkey->name.size());
    for (const registry_value& value : node->values) {
        longest_name = std::max(longest_name, value.name.size());
        longest_data = std::max(longest_data, value.data.size());
    }
    if (key_class && class_size && *class_size > 0)
        key_class[0] = '\0';
    if (class_size)
        *class_size = 0;
    if (sub_keys)
        *sub_keys = static_cast<DWORD>(node->subkeys.size());
    if (max_sub_key_length)
        *max_sub_key_length = static_cast<DWORD>(longest_key);
    if (max_class_length)
        *max_class_length = 0;
    if (values)
        *values = static_cast<DWORD>(node->values.size());
    if (max_value_name_length)
        *max_value_name_length = static_cast<DWORD>(longest_name);
    if (max_value_length)
        *max_value_length = static_cast<DWORD>(longest_data);
    if (security_size)
        *security_size = 0;
    if (last_write)
        *last_write = FILETIME{};
    return ERROR_SUCCESS;
}
