// File versions read from the ".grundo_version" record of ELF files: small ELF files made here
// (with and without the record), the test binary (without) and the built program (with).
#include "platform/version_info.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct section {
    std::string name;
    std::vector<char> bytes;
};

std::vector<char> bytes_of(const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    return std::vector<char>(p, p + size);
}

// An ELF64 file holding only the given sections and the section name table.
void write_elf(const std::string& path, const std::vector<section>& sections)
{
    std::string names(1, '\0');
    std::vector<Elf64_Shdr> headers(1);  // the null section
    std::vector<char> body;
    size_t data_start = sizeof(Elf64_Ehdr);
    for (const section& s : sections) {
        Elf64_Shdr h{};
        h.sh_name = static_cast<Elf64_Word>(names.size());
        h.sh_type = SHT_PROGBITS;
        h.sh_flags = SHF_ALLOC;
        h.sh_offset = data_start + body.size();
        h.sh_size = s.bytes.size();
        headers.push_back(h);
        names += s.name + '\0';
        body.insert(body.end(), s.bytes.begin(), s.bytes.end());
    }
    Elf64_Shdr table{};
    table.sh_name = static_cast<Elf64_Word>(names.size());
    names += std::string(".shstrtab") + '\0';
    table.sh_type = SHT_STRTAB;
    table.sh_offset = data_start + body.size();
    table.sh_size = names.size();
    headers.push_back(table);
    body.insert(body.end(), names.begin(), names.end());
    while (body.size() % 8)
        body.push_back('\0');

    Elf64_Ehdr e{};
    std::memcpy(e.e_ident, ELFMAG, SELFMAG);
    e.e_ident[EI_CLASS] = ELFCLASS64;
    e.e_ident[EI_DATA] = ELFDATA2LSB;
    e.e_ident[EI_VERSION] = EV_CURRENT;
    e.e_type = ET_EXEC;
    e.e_machine = EM_X86_64;
    e.e_version = EV_CURRENT;
    e.e_ehsize = sizeof(Elf64_Ehdr);
    e.e_shentsize = sizeof(Elf64_Shdr);
    e.e_shnum = static_cast<Elf64_Half>(headers.size());
    e.e_shstrndx = static_cast<Elf64_Half>(headers.size() - 1);
    e.e_shoff = data_start + body.size();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&e), sizeof e);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    out.write(reinterpret_cast<const char*>(headers.data()),
              static_cast<std::streamsize>(headers.size() * sizeof(Elf64_Shdr)));
}

VS_FIXEDFILEINFO record(WORD major, WORD minor, WORD build, WORD revision)
{
    VS_FIXEDFILEINFO info{};
    info.dwSignature = VS_FFI_SIGNATURE;
    info.dwStrucVersion = VS_FFI_STRUCVERSION;
    info.dwFileVersionMS = info.dwProductVersionMS = static_cast<DWORD>(major) << 16 | minor;
    info.dwFileVersionLS = info.dwProductVersionLS = static_cast<DWORD>(build) << 16 | revision;
    info.dwFileFlagsMask = VS_FFI_FILEFLAGSMASK;
    info.dwFileOS = VOS_NT_WINDOWS32;
    info.dwFileType = VFT_APP;
    return info;
}

// The fixed part of `path`'s version as the program reads it; signature 0 when there is none.
VS_FIXEDFILEINFO read_version(const std::string& path, DWORD* error = nullptr)
{
    VS_FIXEDFILEINFO result{};
    DWORD handle = 99;
    SetLastError(0);
    DWORD size = GetFileVersionInfoSize(path.c_str(), &handle);
    if (error)
        *error = GetLastError();
    EXPECT_EQ(handle, 0u);
    if (size == 0)
        return result;
    std::vector<char> block(size);
    EXPECT_TRUE(GetFileVersionInfo(path.c_str(), 0, size, block.data()));
    void* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValue(block.data(), "\\", &fixed, &length) && length == sizeof result)
        std::memcpy(&result, fixed, sizeof result);
    return result;
}

class VersionInfo : public testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/grundo_version_XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string at(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
};

TEST_F(VersionInfo, TheRecordGivesTheFixedPartUnderTheRoot)
{
    VS_FIXEDFILEINFO written = record(4, 2, 17, 3);
    write_elf(at("tool"), {{".text", std::vector<char>(40, '\x90')}, {".grundo_version", bytes_of(&written, sizeof written)}});
    VS_FIXEDFILEINFO read = read_version(at("tool"));
    EXPECT_EQ(read.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(read.dwFileVersionMS, 0x00040002u);
    EXPECT_EQ(read.dwFileVersionLS, 0x00110003u);
    EXPECT_EQ(HIWORD(read.dwFileVersionMS), 4);
    EXPECT_EQ(LOWORD(read.dwFileVersionLS), 3);
    EXPECT_EQ(read.dwFileType, static_cast<DWORD>(VFT_APP));

    DWORD size = GetFileVersionInfoSize(at("tool").c_str(), nullptr);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfo(at("tool").c_str(), 0, size, block.data()));
    void* value = nullptr;
    UINT length = 7;
    for (const char* other : {"\\StringFileInfo\\040904b0\\FileVersion", "\\VarFileInfo\\Translation", "x"})
        EXPECT_FALSE(VerQueryValue(block.data(), other, &value, &length)) << other;
    SetLastError(0);
    EXPECT_FALSE(GetFileVersionInfo(at("tool").c_str(), 0, size - 1, block.data()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    std::vector<char> garbage(size, 'x');
    EXPECT_FALSE(VerQueryValue(garbage.data(), "\\", &value, &length));
}

TEST_F(VersionInfo, FilesWithoutARecordHaveNoVersion)
{
    VS_FIXEDFILEINFO wrong_signature = record(1, 0, 0, 0);
    wrong_signature.dwSignature = 0x12345678;
    VS_FIXEDFILEINFO good = record(1, 0, 0, 0);
    write_elf(at("plain"), {{".text", std::vector<char>(16, '\x90')}});
    write_elf(at("short"), {{".grundo_version", bytes_of(&good, 12)}});
    write_elf(at("signature"), {{".grundo_version", bytes_of(&wrong_signature, sizeof wrong_signature)}});
    write_elf(at("other name"), {{".grundo_versio", bytes_of(&good, sizeof good)}});
    std::ofstream(at("notes.txt")) << "not a program\n";
    std::ofstream(at("empty"));
    std::string self = std::string(TEST_BINARY_DIR) + "/platform_tests";
    for (std::string path : {at("plain"), at("short"), at("signature"), at("other name"), at("notes.txt"), at("empty"), self}) {
        DWORD error = 0;
        EXPECT_EQ(read_version(path, &error).dwSignature, 0u) << path;
        EXPECT_EQ(error, static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND)) << path;
    }
    DWORD error = 0;
    read_version(at("missing"), &error);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    char buffer[200];
    SetLastError(0);
    EXPECT_FALSE(GetFileVersionInfo(at("plain").c_str(), 0, sizeof buffer, buffer));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

// The version CMakeLists.txt gives the project: 4.0.0.0.
TEST_F(VersionInfo, TheBuiltProgramCarriesTheProjectVersion)
{
    std::string program = std::string(TEST_BINARY_DIR) + "/grundo";
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "the program is not built";
    VS_FIXEDFILEINFO read = read_version(program);
    EXPECT_EQ(read.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(read.dwFileVersionMS, 0x00040000u);
    EXPECT_EQ(read.dwFileVersionLS, 0u);
    EXPECT_EQ(read.dwProductVersionMS, 0x00040000u);
    EXPECT_EQ(read.dwFileType, static_cast<DWORD>(VFT_APP));
}

}  // namespace
