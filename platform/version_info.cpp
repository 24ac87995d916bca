// File versions from the ".grundo_version" ELF section (see version_info.h). The section is read
// through the file's section headers; anything that does not add up reads as "no version".
#include "platform/version_info.h"
#include "platform/internal/files_internal.h"
#include "platform/system.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* section_name = ".grundo_version";

// The VS_VERSIONINFO block: header words, the key "VS_VERSION_INFO" in UTF-16 with its NUL,
// padded to a DWORD boundary, then the fixed part.
constexpr const char* block_key = "VS_VERSION_INFO";
constexpr size_t key_bytes = (std::char_traits<char>::length(block_key) + 1) * 2;
constexpr size_t fixed_offset = (3 * sizeof(WORD) + key_bytes + 3) / 4 * 4;
constexpr size_t block_size = fixed_offset + sizeof(VS_FIXEDFILEINFO);

bool read_at(std::ifstream& file, uint64_t offset, void* into, size_t size)
{
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
    return file.good();
}

// The bytes of the named section of a 64-bit little-endian ELF file; nothing when absent.
std::optional<std::vector<char>> elf_section(std::ifstream& file, const char* name)
{
    Elf64_Ehdr header;
    if (!read_at(file, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum)
        return std::nullopt;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!read_at(file, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
        return std::nullopt;
    const Elf64_Shdr& names = sections[header.e_shstrndx];
    if (names.sh_size > (1u << 20))
        return std::nullopt;
    std::vector<char> table(names.sh_size + 1, '\0');
    if (!read_at(file, names.sh_offset, table.data(), names.sh_size))
        return std::nullopt;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_name >= names.sh_size || std::strcmp(&table[section.sh_name], name) != 0 ||
            section.sh_type == SHT_NOBITS || section.sh_size > (1u << 16))
            continue;
        std::vector<char> bytes(section.sh_size);
        if (read_at(file, section.sh_offset, bytes.data(), bytes.size()))
            return bytes;
    }
    return std::nullopt;
}

// The fixed file information of `path`; the error code when there is none.
std::optional<VS_FIXEDFILEINFO> fixed_info_of(LPCSTR path, DWORD* error)
{
    if (!path) {
        *error = ERROR_INVALID_PARAMETER;
        return std::nullopt;
    }
    path_lookup lookup = plat_lookup_path(path);
    if (lookup.state != path_lookup::found) {
        *error = lookup.state == path_lookup::invalid ? ERROR_INVALID_PARAMETER : plat_missing_error(lookup);
        return std::nullopt;
    }
    std::ifstream file(lookup.path, std::ios::binary);
    if (!file) {
        *error = ERROR_ACCESS_DENIED;
        return std::nullopt;
    }
    std::optional<std::vector<char>> record = elf_section(file, section_name);
    VS_FIXEDFILEINFO info;
    if (!record || record->size() != sizeof info ||
        (std::memcpy(&info, record->data(), sizeof info), info.dwSignature != VS_FFI_SIGNATURE)) {
        *error = ERROR_RESOURCE_TYPE_NOT_FOUND;
        return std::nullopt;
    }
    return info;
}

void put_word(unsigned char* at, WORD value)
{
    std::memcpy(at, &value, sizeof value);
}

void write_block(const VS_FIXEDFILEINFO& info, unsigned char* block)
{
    std::memset(block, 0, block_size);
    put_word(block, static_cast<WORD>(block_size));
    put_word(block + 2, static_cast<WORD>(sizeof info));
    put_word(block + 4, 0);  // binary value
    for (size_t i = 0; block_key[i]; ++i)
        put_word(block + 6 + 2 * i, static_cast<WORD>(block_key[i]));
    std::memcpy(block + fixed_offset, &info, sizeof info);
}

bool is_block(const unsigned char* block)
{
    WORD length = 0, value_length = 0;
    std::memcpy(&length, block, sizeof length);
    std::memcpy(&value_length, block + 2, sizeof value_length);
    if (length < block_size || value_length != sizeof(VS_FIXEDFILEINFO))
        return false;
    for (size_t i = 0; i <= std::char_traits<char>::length(block_key); ++i) {
        WORD c = 0;
        std::memcpy(&c, block + 6 + 2 * i, sizeof c);
        if (c != static_cast<WORD>(block_key[i]))
            return false;
    }
    DWORD signature = 0;
    std::memcpy(&signature, block + fixed_offset, sizeof signature);
    return signature == VS_FFI_SIGNATURE;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR path, LPDWORD handle)
{
    if (handle)
        *handle = 0;
    DWORD error = 0;
    if (!fixed_info_of(path, &error)) {
        SetLastError(error);
        return 0;
    }
    return static_cast<DWORD>(block_size);
}

BOOL GetFileVersionInfoA(LPCSTR path, DWORD, DWORD size, LPVOID data)
{
    if (!data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD error = 0;
    std::optional<VS_FIXEDFILEINFO> info = fixed_info_of(path, &error);
    if (!info) {
        SetLastError(error);
        return FALSE;
    }
    if (size < block_size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    write_block(*info, static_cast<unsigned char*>(data));
    return TRUE;
}

BOOL VerQueryValueA(LPCVOID block, LPCSTR sub_block, LPVOID* buffer, UINT* length)
{
    if (!block || !sub_block || !buffer || !length)
        return FALSE;
    auto* bytes = static_cast<const unsigned char*>(block);
    bool root = std::strcmp(sub_block, "\\") == 0 || std::strcmp(sub_block, "") == 0;
    if (!root || !is_block(bytes)) {
        *buffer = nullptr;
        *length = 0;
        return FALSE;
    }
    *buffer = const_cast<unsigned char*>(bytes + fixed_offset);
    *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}
