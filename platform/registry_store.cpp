// The registry's files. A root's file is text of our own, written with CRLF and read with
// either:
//
//   [Software\Vexa Works\Grundo]
//   "Local Path"=sz:"/opt/grundo/"
//   @=sz:"the default value"
//   "Count"=dword:0000002a
//   "ToolbarState"=binary:0a,ff,00
//   "Other"=hex(7):61,00,00
//
// Strings are quoted with \\, \", \r, \n, \t and \xHH escapes. A key is written when it has
// values or no subkeys, so that empty keys survive; its parents follow from its path. Lines that
// do not parse are skipped, so one damaged line loses only itself.
#include "platform/internal/files_internal.h"
#include "platform/internal/registry_internal.h"
#include "platform/testing_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const root_names[4] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"};

// A root's tree and the text it was read from. Each look reads the file again and parses it
// only when the text changed: the files are small, and comparing text cannot be fooled the way
// comparing times and sizes can.
struct root_cache {
    registry_key tree;
    bool loaded = false;
    std::string text;
};

struct store_state {
    std::string folder;
    root_cache roots[4];
};

store_state& store()
{
    static store_state state;
    return state;
}

std::string home_folder()
{
    const char* home = getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_dir : "/tmp";
}

std::string registry_folder()
{
    const char* chosen = getenv("GRUNDO_REGISTRY_DIR");
    if (chosen && *chosen)
        return chosen;
    const char* config = getenv("XDG_CONFIG_HOME");
    std::string base = config && *config ? config : home_folder() + "/.config";
    return base + "/grundo/registry";
}

// The folder as of now; a change of folder forgets every tree read from the old one.
const std::string& current_folder()
{
    store_state& state = store();
    std::string folder = registry_folder();
    if (folder != state.folder) {
        state.folder = folder;
        for (root_cache& root : state.roots)
            root = root_cache{};
    }
    return state.folder;
}

std::string root_file(int root)
{
    return current_folder() + "/" + root_names[root] + ".txt";
}

std::string read_whole_file(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file)
        return text;
    char buffer[8192];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    std::fclose(file);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Writing.

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char escape[5];
                std::snprintf(escape, sizeof escape, "\\x%02x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string hex_list(const std::string& data)
{
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%s%02x", i ? "," : "", static_cast<unsigned char>(data[i]));
        out += byte;
    }
    return out;
}

// A string value in its plain form: exactly one terminator, at the end.
bool plain_string(const registry_value& value)
{
    return (value.type == REG_SZ || value.type == REG_EXPAND_SZ) && !value.data.empty() &&
           value.data.find('\0') == value.data.size() - 1;
}

std::string value_data_text(const registry_value& value)
{
    if (plain_string(value))
        return (value.type == REG_SZ ? "sz:" : "expand_sz:") + quoted(value.data.substr(0, value.data.size() - 1));
    if (value.type == REG_DWORD && value.data.size() == 4) {
        DWORD number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | static_cast<unsigned char>(value.data[static_cast<size_t>(i)]);
        char text[20];
        std::snprintf(text, sizeof text, "dword:%08x", number);
        return text;
    }
    if (value.type == REG_BINARY)
        return "binary:" + hex_list(value.data);
    return "hex(" + std::to_string(value.type) + "):" + hex_list(value.data);
}

void format_key(const registry_key& key, const std::string& path, std::string& out)
{
    bool is_root = path.empty();
    if (!key.values.empty() || (key.subkeys.empty() && !is_root)) {
        out += "\r\n[" + path + "]\r\n";
        for (const registry_value& value : key.values)
            out += (value.name.empty() ? std::string("@") : quoted(value.name)) + "=" + value_data_text(value) + "\r\n";
    }
    for (const auto& subkey : key.subkeys)
        format_key(*subkey, is_root ? subkey->name : path + "\\" + subkey->name, out);
}

// ---------------------------------------------------------------------------------------------
// Reading.

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool parse_quoted(const std::string& line, size_t& at, std::string& out)
{
    if (at >= line.size() || line[at] != '"')
        return false;
    out.clear();
    for (++at; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++at >= line.size())
            return false;
        switch (line[at]) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'x': {
            int high = at + 2 < line.size() ? hex_digit(line[at + 1]) : -1;
            int low = high >= 0 ? hex_digit(line[at + 2]) : -1;
            if (low < 0)
                return false;
            out += static_cast<char>(high * 16 + low);
            at += 2;
            break;
        }
        default: out += line[at];
        }
    }
    return false;
}

bool parse_hex_list(const std::string& text, std::string& out)
{
    out.clear();
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == ','))
            ++at;
        if (at >= text.size())
            break;
        int high = hex_digit(text[at]);
        int low = at + 1 < text.size() ? hex_digit(text[at + 1]) : -1;
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return true;
}

bool parse_value_data(const std::string& kind, const std::string& text, registry_value& value)
{
    if (kind == "sz" || kind == "expand_sz") {
        size_t at = 0;
        value.type = kind == "sz" ? REG_SZ : REG_EXPAND_SZ;
        if (!parse_quoted(text, at, value.data))
            return false;
        value.data += '\0';
        return true;
    }
    if (kind == "dword") {
        char* end = nullptr;
        unsigned long number = std::strtoul(text.c_str(), &end, 16);
        if (text.empty() || *end != '\0')
            return false;
        value.type = REG_DWORD;
        value.data.clear();
        for (int i = 0; i < 4; ++i)
            value.data += static_cast<char>((number >> (8 * i)) & 0xff);
        return true;
    }
    if (kind == "binary") {
        value.type = REG_BINARY;
        return parse_hex_list(text, value.data);
    }
    if (kind.size() > 5 && kind.compare(0, 4, "hex(") == 0 && kind.back() == ')') {
        value.type = static_cast<DWORD>(std::strtoul(kind.c_str() + 4, nullptr, 10));
        return parse_hex_list(text, value.data);
    }
    return false;
}

bool parse_value_line(const std::string& line, registry_value& value)
{
    size_t at = 0;
    if (line[0] == '@') {
        value.name.clear();
        at = 1;
    } else if (!parse_quoted(line, at, value.name)) {
        return false;
    }
    if (at >= line.size() || line[at] != '=')
        return false;
    size_t colon = line.find(':', at + 1);
    if (colon == std::string::npos)
        return false;
    return parse_value_data(line.substr(at + 1, colon - at - 1), line.substr(colon + 1), value);
}

registry_key& key_for_header(registry_key& root, const std::string& path)
{
    registry_key* key = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            key = &key->add_subkey(path.substr(start, end - start));
        start = end + 1;
    }
    return *key;
}

root_cache& fresh_root(int root)
{
    root_cache& cache = store().roots[root];
    std::string text = read_whole_file(root_file(root));
    if (cache.loaded && text == cache.text)
        return cache;
    cache.tree = registry_key{};
    registry_parse(text, cache.tree);
    cache.text = std::move(text);
    cache.loaded = true;
    return cache;
}

} // namespace

bool registry_same_name(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

registry_key* registry_key::subkey(const std::string& wanted) const
{
    for (const auto& key : subkeys)
        if (registry_same_name(key->name, wanted))
            return key.get();
    return nullptr;
}

registry_key& registry_key::add_subkey(const std::string& wanted)
{
    if (registry_key* existing = subkey(wanted))
        return *existing;
    auto key = std::make_unique<registry_key>();
    key->name = wanted;
    auto place = std::find_if(subkeys.begin(), subkeys.end(), [&](const std::unique_ptr<registry_key>& other) {
        return strcasecmp(other->name.c_str(), wanted.c_str()) > 0;
    });
    return **subkeys.insert(place, std::move(key));
}

registry_value* registry_key::value(const std::string& wanted)
{
    for (registry_value& entry : values)
        if (registry_same_name(entry.name, wanted))
            return &entry;
    return nullptr;
}

bool registry_key::remove_subkey(const std::string& wanted)
{
    auto found = std::find_if(subkeys.begin(), subkeys.end(), [&](const std::unique_ptr<registry_key>& key) {
        return registry_same_name(key->name, wanted);
    });
    if (found == subkeys.end())
        return false;
    subkeys.erase(found);
    return true;
}

bool registry_key::remove_value(const std::string& wanted)
{
    auto found = std::find_if(values.begin(), values.end(),
                              [&](const registry_value& entry) { return registry_same_name(entry.name, wanted); });
    if (found == values.end())
        return false;
    values.erase(found);
    return true;
}

std::string registry_format(const registry_key& root, const char* root_name)
{
    std::string out = std::string("; Grundo registry: ") + root_name + "\r\n";
    format_key(root, "", out);
    return out;
}

void registry_parse(const std::string& text, registry_key& root)
{
    registry_key* current = &root;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[' && line.back() == ']') {
            current = &key_for_header(root, line.substr(1, line.size() - 2));
            continue;
        }
        registry_value value;
        if (!parse_value_line(line, value))
            continue;
        if (registry_value* existing = current->value(value.name))
            *existing = std::move(value);
        else
            current->values.push_back(std::move(value));
    }
}

registry_key& registry_root(int root)
{
    return fresh_root(root).tree;
}

registry_key* registry_find(int root, const std::vector<std::string>& path)
{
    registry_key* key = &registry_root(root);
    for (const std::string& name : path) {
        key = key->subkey(name);
        if (!key)
            return nullptr;
    }
    return key;
}

registry_change::registry_change(int root) : root_(root)
{
    const std::string& folder = current_folder();
    if (plat_make_folders(folder, 0700)) {
        lock_fd_ = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        while (lock_fd_ >= 0 && flock(lock_fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    fresh_root(root_);
}

registry_change::~registry_change()
{
    if (lock_fd_ >= 0)
        close(lock_fd_); // lets go of the lock
}

bool registry_change::save()
{
    root_cache& cache = store().roots[root_];
    std::string path = root_file(root_);
    std::string text = registry_format(cache.tree, root_names[root_]);
    bool saved = lock_fd_ >= 0 && plat_write_file_atomically(path, text);
    if (saved)
        cache.text = std::move(text);
    else
        cache.loaded = false; // what is on disk is the truth
    return saved;
}

void plat_set_registry_folder(const char* path)
{
    if (path && *path)
        setenv("GRUNDO_REGISTRY_DIR", path, 1);
    else
        unsetenv("GRUNDO_REGISTRY_DIR");
    current_folder();
}
