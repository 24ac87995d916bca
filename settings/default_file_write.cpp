#include "settings/default_file_write.h"

#include <cstdio>

#include "files/tagged_text.h"
#include "platform/files.h"
#include "platform/paths.h"

bool replace_default_file(const char* path, const std::string& text)
{
    if (GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES)
        SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = plat_fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool ok = write_crlf_text(file, text.c_str(), nullptr) == 1;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && MoveFileEx(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFile(temporary.c_str());
    return false;
}
