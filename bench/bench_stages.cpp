#include "bench/bench_stages.h"

#include "bench/bench_calculix.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "commands/fnd_solution_dialog_chain.h"
#include "commands/fnd_solution_entry.h"
#include "core/error_state.h"
#include "app/model_allocation.h"
#include "app/new_model.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "commands/data_layer_hooks.h"
#include "commands/fnd_model_open.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "units/unit_factors.h"
#include "sparse_solver/solver_storage.h"
#include "settings/global_params.h"

#include <chrono>
#include <cstring>

namespace {

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

enum stage_id {
    stage_mesh, stage_springs, stage_number, stage_storage, stage_assemble, stage_loads, stage_factor_solve,
    stage_recover, stage_plate_results, stage_soil_pressure, stage_design, stage_count
};
const char* const stage_names[stage_count] = {"mesh", "springs", "number", "storage", "assemble", "loads",
                                              "factor+solve", "recover", "plate results", "soil pressure", "design"};

bench_stage_time times[stage_count];
fnd_cycle_steps real_cycle;
fnd_solution_steps real_chain;
bench_matrix* capture_target = nullptr;
bench_ccx_capture* ccx_target = nullptr;
bool captured = false;
int32_t cycles_in_combination = 0;
bench_solve_report* report = nullptr;
std::string platform_notes;

// A modal question or error the headless run did not expect is ended with Cancel by the
// platform; the benchmark notes it (with the error number standing) instead of aborting.
void note_platform_failure(const char* text)
{
    platform_notes += std::string(text) + " (error " + std::to_string(error_id) + "); ";
}

struct timed {
    stage_id id;
    double start;
    explicit timed(stage_id s) : id(s), start(now()) {}
    ~timed()
    {
        times[id].seconds += now() - start;
        ++times[id].calls;
    }
};

void capture_matrix(const double* loads)
{
    if (!capture_target || captured || solver_kind == 0 || !sparse_matrix || sparse_matrix->new_to_old ||
        !sparse_matrix->row_start)
        return;
    bench_matrix& m = *capture_target;
    m.n = sparse_matrix->equation_count;
    m.row_start.assign(sparse_matrix->row_start, sparse_matrix->row_start + m.n + 1);
    m.column.assign(sparse_matrix->column_index, sparse_matrix->column_index + m.row_start[m.n]);
    m.value.assign(sparse_matrix->values, sparse_matrix->values + m.row_start[m.n]);
    m.rhs.assign(loads, loads + m.n);
    captured = true;
}

void w_mesh() { timed t(stage_mesh); real_chain.check_meshable(); }
void w_springs() { timed t(stage_springs); real_cycle.assign_soil_springs(); }
void w_number() { ++cycles_in_combination; timed t(stage_number); real_cycle.order_and_number(); }
void w_storage() { timed t(stage_storage); real_cycle.prepare_storage(); }
void w_assemble() { timed t(stage_assemble); real_cycle.assemble(); }
void w_loads(double* loads) { timed t(stage_loads); real_cycle.calc_loads(loads); }
int32_t w_factor(double* loads)
{
    capture_matrix(loads);
    if (ccx_target)
        ccx_capture_system(*ccx_target, loads);
    int32_t status;
    {
        timed t(stage_factor_solve);
        status = real_cycle.factor_and_solve(loads);
    }
    if (ccx_target && status == 0)
        ccx_capture_solution(*ccx_target, loads);
    return status;
}
void w_recover(const double* d) { timed t(stage_recover); real_cycle.recover_results(d); }
void w_plate_results() { timed t(stage_plate_results); real_cycle.plate_results(); }
void w_soil_pressure() { timed t(stage_soil_pressure); real_cycle.calc_soil_pressure(); }
void w_design() { timed t(stage_design); real_chain.design_strips_and_cuts(); }
void w_combination()
{
    cycles_in_combination = 0;
    const double start = now();
    real_chain.solve_fnd_combination();
    report->combination_seconds.push_back(now() - start);
    report->combination_cycles.push_back(cycles_in_combination);
    if (report->equations == 0)
        report->equations = fnd_num_equations;
}

void install_wrappers()
{
    real_cycle = fnd_cycle;
    real_chain = fnd_solution;
    fnd_cycle.assign_soil_springs = w_springs;
    fnd_cycle.order_and_number = w_number;
    fnd_cycle.prepare_storage = w_storage;
    fnd_cycle.assemble = w_assemble;
    fnd_cycle.calc_loads = w_loads;
    fnd_cycle.factor_and_solve = w_factor;
    fnd_cycle.recover_results = w_recover;
    fnd_cycle.plate_results = w_plate_results;
    fnd_cycle.calc_soil_pressure = w_soil_pressure;
    fnd_solution.check_meshable = w_mesh;
    fnd_solution.solve_fnd_combination = w_combination;
    fnd_solution.design_strips_and_cuts = w_design;
}

void remove_wrappers()
{
    fnd_cycle = real_cycle;
    fnd_solution = real_chain;
}

// The first few warnings, trimmed, and how many there were.
std::string warning_text()
{
    std::string all;
    const warning_list& log = error_log_strings.foundation;
    for (int32_t i = 0; i < log.count && i < 3; ++i) {
        std::string w = log.entries[i];
        w.erase(w.find_last_not_of(' ') + 1);
        all += w + "; ";
    }
    if (log.count > 3)
        all += std::to_string(log.count) + " warnings in all";
    return all;
}

}  // namespace

bench_solve_report run_timed_solve(const std::string& model_path, double mesh_size, int32_t solver, bench_matrix* capture,
                                   bench_ccx_capture* ccx)
{
    bench_solve_report result;
    plat_test_session session;
    register_program_resources();
    // What the program does at start-up, before any model is opened.
    install_data_layer_hooks();
    product_variant = 3;
    reset_unit_factors();
    startup_allocate_model();
    clear_model();
    clear_all_warning_logs();
    clear_fnd_results_store();
    for (int32_t i = 0; i < stage_count; ++i)
        times[i] = {stage_names[i], 0.0, 0};
    report = &result;
    platform_notes.clear();
    plat_set_failure_handler(note_platform_failure);
    capture_target = capture;
    captured = false;
    ccx_target = ccx;

    double start = now();
    if (!open_fnd_model_file(model_path.c_str(), 0)) {
        result.warnings = platform_notes + "the model file did not open";
        return result;
    }
    result.open_seconds = now() - start;
    // The model file does not carry the mesh size (a program setting), so it is set here.
    global_params.fnd_mesh_size = mesh_size;
    solver_kind = solver;
    error_id = 0;
    install_wrappers();
    plat_when_dialog("SOLVEDLG", [](HWND) {});
    start = now();
    result.solved = run_solution_entry(nullptr, solution_entry_foundation);
    result.whole_seconds = now() - start;
    remove_wrappers();
    result.points = fnd_point_count;
    result.plates = fnd_plate_count;
    result.stages.assign(times, times + stage_count);
    result.warnings = platform_notes + warning_text();
    if (error_id)
        result.warnings += "error " + std::to_string(error_id);
    report = nullptr;
    capture_target = nullptr;
    ccx_target = nullptr;
    return result;
}

std::vector<double> solved_vertical_deflections(int32_t row)
{
    std::vector<double> w;
    if (row < 0 || size_t(row) >= fnd_results.combinations.size())
        return w;
    for (const auto& d : fnd_results.combinations[size_t(row)].deflections)
        w.push_back(d.values[1]);
    return w;
}
