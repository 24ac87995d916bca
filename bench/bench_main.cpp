// The foundation benchmark runner: generates mats of growing size as model files, solves each
// through the program's own Solve with its stages timed, runs the equation solvers side by side on
// the first assembled stiffness, and writes a text table and a PNG plot. Every measured step runs
// in a child process of its own so that its peak memory is its own.
#include "bench/bench_calculix.h"
#include "bench/bench_matrix.h"
#include "bench/bench_models.h"
#include "bench/bench_plot.h"
#include "bench/bench_records.h"
#include "bench/bench_report.h"
#include "bench/bench_stages.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct options {
    std::string out = "bench/out";
    std::vector<int32_t> sizes = {1000, 4000, 16000, 50000, 96000};
    int64_t skyline_max_terms = 400000000;  // 3.2 GB of profile
    int32_t child_seconds = 1800;
    bool report_only = false;   // table and plot again from the records a run left
};

// Runs `work` in a child; its exit status is 0 on success. The child's peak resident memory in MB
// is returned (negative when it failed).
double in_child(const std::function<int()>& work, int32_t seconds)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(unsigned(seconds));
        std::_Exit(work());
    }
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -double(usage.ru_maxrss) / 1024.0 - 1e-9;
    return double(usage.ru_maxrss) / 1024.0;
}

int bench_cores()
{
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? int(n) : 1;
}

// The thread counts of BLAS and OpenMP for a process about to start.
void bench_threads(int threads)
{
    const std::string n = std::to_string(threads);
    setenv("OPENBLAS_NUM_THREADS", n.c_str(), 1);
    setenv("OMP_NUM_THREADS", n.c_str(), 1);
    if (threads > 1)
        unsetenv("OMP_THREAD_LIMIT");
    else
        setenv("OMP_THREAD_LIMIT", "1", 1);
}

std::string fmt(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// With `capture` the first matrix and the CalculiX deck are kept beside the timed record.
int solve_child(const std::string& model, double mesh_size, const std::string& base, bool capture = true)
{
    bench_matrix matrix;
    bench_ccx_capture ccx;
    bench_solve_report r = run_timed_solve(model, mesh_size, 1, capture ? &matrix : nullptr, capture ? &ccx : nullptr);
    bench_record rec;
    rec["solved"] = std::to_string(r.solved);
    rec["open_s"] = fmt(r.open_seconds);
    rec["whole_s"] = fmt(r.whole_seconds);
    rec["points"] = std::to_string(r.points);
    rec["plates"] = std::to_string(r.plates);
    rec["equations"] = std::to_string(r.equations);
    for (const auto& s : r.stages) {
        rec["stage " + std::string(s.name)] = fmt(s.seconds);
        rec["calls " + std::string(s.name)] = std::to_string(s.calls);
    }
    rec["combinations"] = std::to_string(r.combination_seconds.size());
    for (size_t i = 0; i < r.combination_seconds.size(); ++i) {
        rec["lc" + std::to_string(i + 1) + "_s"] = fmt(r.combination_seconds[i]);
        rec["lc" + std::to_string(i + 1) + "_cycles"] = std::to_string(r.combination_cycles[i]);
    }
    rec["warnings"] = r.warnings;
    write_bench_record(rec, base + ".solve.txt");
    if (!capture)
        return r.solved ? 0 : 1;
    // The same mesh as a CalculiX deck, written after the Solve is timed.
    bench_record deck;
    deck["deck"] = write_calculix_deck(ccx, base, deck) ? "1" : "0";
    write_bench_record(deck, base + ".ccx.deck.txt");
    if (matrix.n > 0 && !save_bench_matrix(matrix, base + ".matrix"))
        return 2;
    return r.solved ? 0 : 1;
}

int solver_child(const std::string& base, const std::string& solver)
{
    bench_matrix m;
    if (!load_bench_matrix(m, base + ".matrix"))
        return 2;
    // The machine is shared: each solver runs three times and the fastest time of each phase counts.
    bench_solver_run run;
    for (int repeat = 0; repeat < 3; ++repeat) {
        bench_solver_run again;
        if (solver == "skyline")
            again = run_skyline(m);
        else if (solver == "cholmod")
            again = run_cholmod(m);
        else
            again = run_spooles(m, solver == "spooles-v1" ? 1 : 0);
        if (repeat > 0 && again.ok) {
            again.analyze_seconds = std::min(again.analyze_seconds, run.analyze_seconds);
            again.factor_seconds = std::min(again.factor_seconds, run.factor_seconds);
            again.solve_seconds = std::min(again.solve_seconds, run.solve_seconds);
        }
        run = again;
        if (!run.ok)
            break;
    }
    bench_record rec;
    rec["ok"] = std::to_string(run.ok);
    rec["analyze_s"] = fmt(run.analyze_seconds);
    rec["factor_s"] = fmt(run.factor_seconds);
    rec["solve_s"] = fmt(run.solve_seconds);
    rec["factor_entries"] = std::to_string(run.factor_entries);
    rec["residual"] = fmt(run.residual);
    rec["note"] = run.note;
    write_bench_record(rec, base + "." + solver + ".txt");
    if (run.ok) {
        bench_matrix x;   // the solution kept as a right-hand side for the comparison
        x.n = m.n;
        x.row_start.assign(size_t(m.n) + 1, 0);
        x.rhs = run.x;
        save_bench_matrix(x, base + "." + solver + ".x");
    }
    return run.ok ? 0 : 1;
}

// Estimated skyline terms of the captured matrix, without building it.
int64_t profile_terms(const std::string& base)
{
    bench_matrix m;
    if (!load_bench_matrix(m, base + ".matrix"))
        return -1;
    std::vector<int32_t> top(size_t(m.n));
    for (int32_t j = 0; j < m.n; ++j)
        top[j] = j;
    for (int32_t i = 0; i < m.n; ++i)
        for (int32_t k = m.row_start[i]; k < m.row_start[i + 1]; ++k)
            top[m.column[k]] = std::min(top[m.column[k]], i);
    int64_t terms = 0;
    for (int32_t j = 0; j < m.n; ++j)
        terms += j - top[j] + 1;
    return terms;
}

options parse(int argc, char** argv)
{
    options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            o.out = argv[++i];
        else if (a == "--sizes" && i + 1 < argc) {
            o.sizes.clear();
            for (char* s = std::strtok(argv[++i], ","); s; s = std::strtok(nullptr, ","))
                o.sizes.push_back(std::atoi(s));
        } else if (a == "--skyline-max-terms" && i + 1 < argc)
            o.skyline_max_terms = std::atoll(argv[++i]);
        else if (a == "--solve-timing-only" && i + 3 < argc) {
            // One Solve timed, nothing captured: the run at all cores.
            std::exit(solve_child(argv[i + 1], std::atof(argv[i + 2]), argv[i + 3], false));
        } else if (a == "--solve-only" && i + 3 < argc) {
            // One Solve in this process, for a debugger or a profiler.
            const std::string model = argv[i + 1], base = argv[i + 3];
            std::exit(solve_child(model, std::atof(argv[i + 2]), base));
        } else if (a == "--solver-only" && i + 2 < argc) {
            // One solver on a saved matrix in this process.
            std::exit(solver_child(argv[i + 1], argv[i + 2]));
        } else if (a == "--report-only")
            o.report_only = true;
        else if (a == "--child-seconds" && i + 1 < argc)
            o.child_seconds = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: fnd_bench [--out DIR] [--sizes N,N,...] [--skyline-max-terms T] [--child-seconds S] [--report-only]\n"
                         "       fnd_bench --solve-only MODEL MESH_SIZE BASE\n"
                         "       fnd_bench --solver-only BASE skyline|spooles-v0|spooles-v1|cholmod\n");
            std::exit(2);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv)
{
    options o = parse(argc, argv);
    mkdir(o.out.c_str(), 0755);
    mkdir((o.out + "/models").c_str(), 0755);
    std::vector<bench_size_result> results;
    for (size_t i = 0; i < o.sizes.size(); ++i) {
        bench_size_result r;
        r.layout = bench_layout_for(o.sizes[i], int32_t(i % 2), int32_t((i / 2) % 2));
        const std::string model = o.out + "/models/" + r.layout.name + ".fnd";
        const std::string base = o.out + "/models/" + r.layout.name;
        if (o.report_only) {
            r.solve = read_bench_record(base + ".solve.txt");
            r.solve_peak_mb = record_number(r.solve, "peak_mb");
            r.solve_all = read_bench_record(base + ".all.solve.txt");
            for (const std::string solver : {"spooles-v0", "spooles-v1", "cholmod", "skyline"}) {
                bench_solver_result s{solver, read_bench_record(base + "." + solver + ".txt")};
                s.peak_mb = record_number(s.record, "peak_mb");
                r.solvers.push_back(s);
            }
            compare_solutions(base, r);
            r.calculix = read_bench_record(base + ".calculix.txt");
            results.push_back(r);
            continue;
        }
        std::printf("== %s (mesh size %.2f in)\n", r.layout.name, r.layout.mesh_size);
        const bench_model_layout layout = r.layout;
        if (in_child([&] { return write_bench_model(layout, model) ? 0 : 1; }, o.child_seconds) < 0) {
            std::printf("   the model file was not written\n");
            continue;
        }
        r.solve_peak_mb = in_child([&] { return solve_child(model, layout.mesh_size, base); }, o.child_seconds);
        r.solve = read_bench_record(base + ".solve.txt");
        r.solve["peak_mb"] = fmt(r.solve_peak_mb);
        write_bench_record(r.solve, base + ".solve.txt");
        std::printf("   Solve %s s, %s equations, peak %.0f MB (one core)\n", r.solve["whole_s"].c_str(),
                    r.solve["equations"].c_str(), r.solve_peak_mb);
        // The same Solve with the libraries' threads at every core: a new process, because BLAS and
        // OpenMP read their thread counts as they start.
        const double all_peak = in_child(
            [&] {
                bench_threads(bench_cores());
                const std::string self = "/proc/self/exe", mesh = fmt(layout.mesh_size), all = base + ".all";
                execl(self.c_str(), "fnd_bench", "--solve-timing-only", model.c_str(), mesh.c_str(), all.c_str(),
                      static_cast<char*>(nullptr));
                return 127;
            },
            o.child_seconds);
        r.solve_all = read_bench_record(base + ".all.solve.txt");
        r.solve_all["peak_mb"] = fmt(all_peak);
        write_bench_record(r.solve_all, base + ".all.solve.txt");
        std::printf("   Solve %s s at %d cores, peak %.0f MB\n", r.solve_all["whole_s"].c_str(), bench_cores(), all_peak);
        const int64_t terms = profile_terms(base);
        for (const std::string solver : {"spooles-v0", "spooles-v1", "cholmod", "skyline"}) {
            bench_solver_result s;
            s.solver = solver;
            if (solver == "skyline" && (terms < 0 || terms > o.skyline_max_terms)) {
                s.record["note"] = "skipped: profile of " + std::to_string(terms) + " terms";
                write_bench_record(s.record, base + "." + solver + ".txt");
                r.solvers.push_back(s);
                continue;
            }
            s.peak_mb = in_child([&] { return solver_child(base, solver); }, o.child_seconds);
            s.record = read_bench_record(base + "." + solver + ".txt");
            if (s.peak_mb < 0 && s.record.empty())
                s.record["note"] = "failed or timed out";
            s.record["peak_mb"] = fmt(s.peak_mb);
            write_bench_record(s.record, base + "." + solver + ".txt");
            r.solvers.push_back(s);
            std::printf("   %-10s factor %s s  %s\n", solver.c_str(), s.record["factor_s"].c_str(),
                        s.record["note"].c_str());
        }
        compare_solutions(base, r);
        r.calculix = read_bench_record(base + ".ccx.deck.txt");
        if (r.calculix["deck"] == "1") {
            run_calculix(base, o.child_seconds, 1, r.calculix);
            std::printf("   CalculiX %s s, max diff %s (load points), note: %s\n", r.calculix["seconds"].c_str(),
                        r.calculix["max_diff_load"].c_str(), r.calculix["note"].c_str());
            bench_record all;
            run_calculix(base, o.child_seconds, bench_cores(), all);
            r.calculix["seconds_all"] = all.count("seconds") ? all["seconds"] : "-1";
            std::printf("   CalculiX %s s at %d cores\n", r.calculix["seconds_all"].c_str(), bench_cores());
        } else {
            r.calculix["note"] = "no deck written";
        }
        write_bench_record(r.calculix, base + ".calculix.txt");
        results.push_back(r);
        // The table so far, so that a long run leaves its results as it goes.
        write_bench_table(results, o.out + "/bench_table.txt");
    }
    write_bench_table(results, o.out + "/bench_table.txt");
    plot_bench_results(results, o.out + "/bench_plot.png");
    std::printf("\ntable: %s/bench_table.txt\nplot:  %s/bench_plot.png\n", o.out.c_str(), o.out.c_str());
    return 0;
}
