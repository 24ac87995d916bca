#include "files/model_paths.h"

#include <filesystem>
#include <system_error>

#include <strings.h>

char model_path[model_path_size] = "";
char untitled_name[13] = "";
char model_folder[model_path_size] = "";
char product_title[32] = "";

const char* file_name_part(const char* path)
{
    const char* name = path;
    for (const char* c = path; *c; ++c) {
        if (*c == '\\' || *c == '/')
            name = c + 1;
    }
    return name;
}

bool is_untitled_path(const char* path)
{
    return untitled_name[0] && strcasecmp(file_name_part(path), untitled_name) == 0;
}

namespace {

constexpr const char* saving_mark = ".saving-";
constexpr size_t random_part = 6;

}  // namespace

std::string save_temporary_template(const std::string& target)
{
    return target + saving_mark + std::string(random_part, 'X');
}

void remove_stale_save_temporaries(const std::string& target)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(target);
    const std::string prefix = file.filename().string() + saving_mark;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + random_part && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(error))
            fs::remove(it->path(), error);
    }
}
