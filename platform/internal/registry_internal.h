// The registry's store: a tree of keys per root, read from and written to its text file.
#pragma once

#include "platform/registry.h"

#include <memory>
#include <string>
#include <vector>

struct registry_value {
    std::string name;
    DWORD type = REG_NONE;
    std::string data; // the bytes as RegQueryValueEx returns them
};

struct registry_key {
    std::string name;
    std::vector<registry_value> values;                    // in the order they were made
    std::vector<std::unique_ptr<registry_key>> subkeys;    // in case-blind name order

    registry_key* subkey(const std::string& name) const;
    registry_key& add_subkey(const std::string& name);
    registry_value* value(const std::string& name);
    bool remove_subkey(const std::string& name);
    bool remove_value(const std::string& name);
};

bool registry_same_name(const std::string& a, const std::string& b);

// The tree of a root (0 to 3 for HKEY_CLASSES_ROOT to HKEY_USERS), read again when its file
// changed since the last look.
registry_key& registry_root(int root);

// The key at `path` below the root, or null.
registry_key* registry_find(int root, const std::vector<std::string>& path);

// Holds the registry folder's lock for a read-change-write of a root: the constructor reads the
// root again, save() writes it. A failed save makes the next look read the file again.
class registry_change {
public:
    explicit registry_change(int root);
    ~registry_change();
    registry_change(const registry_change&) = delete;
    registry_change& operator=(const registry_change&) = delete;
    bool save();

private:
    int root_;
    int lock_fd_ = -1;
};

// Text form of a root, and back (used by the store; here for tests of the format).
std::string registry_format(const registry_key& root, const char* root_name);
void registry_parse(const std::string& text, registry_key& root);
