#include "analysis/frame_lock_log.h"

#include "core/error_state.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "sparse_solver/frame_dof.h"

#include <cstdio>
#include <cstring>

const char* lock_log_model_path = nullptr;

namespace {

constexpr int32_t lock_log_error = 2030;
constexpr int32_t frame_2d_variant = 1;
constexpr size_t lock_log_path_size = 1016;  // the frame's model path and a log name

}  // namespace

void lock_log_file(char* path, size_t size, const char* name)
{
    std::snprintf(path, size, "%s", lock_log_model_path ? lock_log_model_path : "");
    char* dot = std::strrchr(path, '.');
    char* slash = std::strrchr(path, '/');
    char* back = std::strrchr(path, '\\');
    if (dot && dot > slash && dot > back)
        *dot = '\0';
    std::strncat(path, name, size - std::strlen(path) - 1);
}

void log_locked_equation(int32_t equation)
{
    int32_t joint = 0;
    int32_t direction = 0;
    for (int32_t i = 0; dof_table && i < joint_count && joint == 0; ++i)
        for (int32_t k = 0; k < 6; ++k)
            if (dof_table[i][k] == equation) {
                joint = i + 1;
                direction = k;
                break;
            }
    char path[lock_log_path_size];
    lock_log_file(path, sizeof path, product_variant == frame_2d_variant ? "zero2d.log" : "zerolock.log");
    FILE* log = std::fopen(path, "a");
    if (!log) {
        error_id = lock_log_error;
        return;
    }
    std::fprintf(log, " %d %d \n", joint, direction);
    std::fclose(log);
}
