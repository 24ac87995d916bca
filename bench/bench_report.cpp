#include "bench/bench_report.h"

#include "bench/bench_matrix.h"
#include "bench/bench_plot.h"
#include "platform/testing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

const bench_solver_result* find_solver(const bench_size_result& r, const std::string& name)
{
    for (const auto& s : r.solvers)
        if (s.solver == name)
            return &s;
    return nullptr;
}

double solver_number(const bench_size_result& r, const std::string& name, const std::string& key)
{
    const bench_solver_result* s = find_solver(r, name);
    return s ? record_number(s->record, key) : -1.0;
}

std::string cell(double v, const char* format = "%.3f")
{
    if (v < 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// The series the table's growth line and the plot share.
struct measure {
    const char* name;
    unsigned long color;
    double (*value)(const bench_size_result&);
};

const measure measures[] = {
    {"whole Solve", RGB(0, 0, 0), [](const bench_size_result& r) { return record_number(r.solve, "whole_s"); }},
    {"mesh", RGB(0, 128, 0), [](const bench_size_result& r) { return record_number(r.solve, "stage mesh"); }},
    {"number", RGB(0, 128, 128), [](const bench_size_result& r) { return record_number(r.solve, "stage number"); }},
    {"assemble", RGB(128, 0, 128), [](const bench_size_result& r) { return record_number(r.solve, "stage assemble"); }},
    {"loads", RGB(128, 128, 0), [](const bench_size_result& r) { return record_number(r.solve, "stage loads"); }},
    {"recover", RGB(96, 96, 96), [](const bench_size_result& r) { return record_number(r.solve, "stage recover"); }},
    {"SPOOLES v0 order+factor", RGB(230, 0, 0),
     [](const bench_size_result& r) {
         const double a = solver_number(r, "spooles-v0", "analyze_s"), f = solver_number(r, "spooles-v0", "factor_s");
         return a < 0 || f < 0 ? -1.0 : a + f;
     }},
    {"CHOLMOD order+factor", RGB(0, 0, 230),
     [](const bench_size_result& r) {
         const double a = solver_number(r, "cholmod", "analyze_s"), f = solver_number(r, "cholmod", "factor_s");
         return a < 0 || f < 0 ? -1.0 : a + f;
     }},
    {"skyline factor", RGB(255, 128, 0), [](const bench_size_result& r) { return solver_number(r, "skyline", "factor_s"); }},
    {"CalculiX whole run", RGB(160, 82, 45), [](const bench_size_result& r) { return record_number(r.calculix, "seconds"); }},
};

std::vector<double> column(const std::vector<bench_size_result>& results, double (*value)(const bench_size_result&))
{
    std::vector<double> v;
    for (const auto& r : results)
        v.push_back(value(r));
    return v;
}

std::vector<double> points_of(const std::vector<bench_size_result>& results)
{
    return column(results, [](const bench_size_result& r) { return record_number(r.solve, "points"); });
}

void stage_table(std::ostream& out, const std::vector<bench_size_result>& results)
{
    out << "The program's Solve (sparse solver, ordering variant 0), seconds\n";
    out << "model                    points  plates equations   mesh springs  number storage assemble"
           "  loads f+solve recover  plres  soilp    LC1    LC2    LC3  cycles   whole  peakMB\n";
    for (const auto& r : results) {
        const bench_record& s = r.solve;
        char line[512];
        std::snprintf(line, sizeof line, "%-22s %8.0f %7.0f %9.0f", r.layout.name, record_number(s, "points"),
                      record_number(s, "plates"), record_number(s, "equations"));
        out << line;
        for (const char* k : {"mesh", "springs", "number", "storage", "assemble", "loads", "factor+solve", "recover",
                              "plate results", "soil pressure"})
            out << ' ' << std::string(7 - std::min<size_t>(7, cell(record_number(s, std::string("stage ") + k)).size()), ' ')
                << cell(record_number(s, std::string("stage ") + k));
        std::string cycles;
        for (int i = 1; i <= 3; ++i) {
            const std::string v = cell(record_number(s, "lc" + std::to_string(i) + "_s"));
            out << ' ' << std::string(7 - std::min<size_t>(7, v.size()), ' ') << v;
            cycles += (i > 1 ? "/" : "") + (s.count("lc" + std::to_string(i) + "_cycles") ? s.at("lc" + std::to_string(i) + "_cycles") : "-");
        }
        std::snprintf(line, sizeof line, " %7s %7s %7.0f", cycles.c_str(), cell(record_number(s, "whole_s")).c_str(),
                      r.solve_peak_mb);
        out << line << '\n';
        if (s.count("warnings") && !s.at("warnings").empty())
            out << "    warnings: " << s.at("warnings") << '\n';
    }
}

void solver_table(std::ostream& out, const std::vector<bench_size_result>& results)
{
    out << "\nThe same assembled stiffness (first cycle of LC1) through each equation solver, seconds\n";
    out << "model                  solver        order   factor   solve   factor entries  peakMB   residual  max diff  note\n";
    for (const auto& r : results)
        for (const auto& s : r.solvers) {
            char line[512];
            std::snprintf(line, sizeof line, "%-22s %-11s %8s %8s %7s %16s %7.0f %10s %9s  %s\n", r.layout.name,
                          s.solver.c_str(), cell(record_number(s.record, "analyze_s")).c_str(),
                          cell(record_number(s.record, "factor_s")).c_str(), cell(record_number(s.record, "solve_s")).c_str(),
                          cell(record_number(s.record, "factor_entries"), "%.0f").c_str(), s.peak_mb,
                          cell(record_number(s.record, "residual"), "%.1e").c_str(), cell(s.max_difference, "%.1e").c_str(),
                          s.record.count("note") ? s.record.at("note").c_str() : "");
            out << line;
        }
}

// One linear solution of ours, what ccx does once: the per-cycle stages over all cycles plus the
// load vector of one combination. Negative when the Solve left no stage times.
double one_cycle_seconds(const bench_size_result& r)
{
    double cycles = 0, per_cycle = 0;
    for (int i = 1; i <= 3; ++i)
        cycles += std::max(0.0, record_number(r.solve, "lc" + std::to_string(i) + "_cycles"));
    for (const char* k : {"number", "storage", "assemble", "factor+solve", "recover"})
        per_cycle += std::max(0.0, record_number(r.solve, std::string("stage ") + k));
    const double combinations = record_number(r.solve, "combinations");
    const double loads = record_number(r.solve, "stage loads");
    if (cycles <= 0 || combinations <= 0 || loads < 0)
        return -1;
    return per_cycle / cycles + loads / combinations;
}

void calculix_table(std::ostream& out, const std::vector<bench_size_result>& results)
{
    out << "\nCalculiX (ccx) on the same mesh: LC1's first cycle (every spring pressing), S4/S3 shells on SPRING1\n"
           "supports, the program's assembled loads; deflection differences over our largest deflection;\n"
           "cycle s: one linear solution of ours (per-cycle stages over all cycles, plus one load vector)\n";
    out << "model                    nodes     S4     S3 springs  ccx s  cycle s  Solve s  LC1 s   our max w   ccx max w"
           "  max@loads  rms@loads   max@all   rms@all  note\n";
    for (const auto& r : results) {
        const bench_record& c = r.calculix;
        auto num = [&](const char* k, const char* f = "%.0f") { return cell(record_number(c, k), f); };
        char line[512];
        std::snprintf(line, sizeof line, "%-22s %7s %6s %6s %7s %6s %8s %8s %6s %11s %11s %10s %10s %9s %9s  %s\n",
                      r.layout.name, num("ccx_nodes").c_str(), num("ccx_s4").c_str(), num("ccx_s3").c_str(),
                      num("ccx_springs").c_str(), num("seconds", "%.2f").c_str(),
                      cell(one_cycle_seconds(r), "%.2f").c_str(), cell(record_number(r.solve, "whole_s"), "%.2f").c_str(),
                      cell(record_number(r.solve, "lc1_s"), "%.2f").c_str(), num("ours_max_w", "%.5f").c_str(),
                      num("ccx_max_w", "%.5f").c_str(), num("max_diff_load", "%.1e").c_str(),
                      num("rms_diff_load", "%.1e").c_str(), num("max_diff_all", "%.1e").c_str(),
                      num("rms_diff_all", "%.1e").c_str(), c.count("note") ? c.at("note").c_str() : "");
        out << line;
    }
}

void growth_lines(std::ostream& out, const std::vector<bench_size_result>& results)
{
    out << "\nGrowth with model size (least-squares exponent p of time ~ points^p)\n";
    const std::vector<double> x = points_of(results);
    for (const measure& m : measures) {
        const double p = growth_exponent(x, column(results, m.value));
        char line[128];
        std::snprintf(line, sizeof line, "  %-26s p = %5.2f %s\n", m.name, p, p > 1.5 ? "  ABOVE n^1.5" : "");
        out << line;
    }
}

// The Solve at both thread settings beside CalculiX at the same settings.
void thread_table(std::ostream& out, const std::vector<bench_size_result>& results)
{
    out << "\nThe Solve and CalculiX at one core and with the libraries' threads at every core, seconds\n";
    char line[256];
    std::snprintf(line, sizeof line, "%-22s %8s %8s %8s %8s %8s %7s %8s   %8s %8s %8s %8s %8s %7s %8s\n", "model", "LC1",
                  "LC2", "LC3", "whole", "ccx", "peakMB", "cycles", "LC1 all", "LC2 all", "LC3 all", "whole all",
                  "ccx all", "peakMB", "cycles");
    out << line;
    for (const bench_size_result& r : results) {
        auto cycles = [](const bench_record& s) {
            std::string text;
            for (int i = 1; i <= 3; ++i)
                text += (i > 1 ? "/" : "") + (s.count("lc" + std::to_string(i) + "_cycles")
                                                  ? s.at("lc" + std::to_string(i) + "_cycles")
                                                  : std::string("-"));
            return text;
        };
        std::snprintf(line, sizeof line, "%-22s %8s %8s %8s %8s %8s %7s %8s   %8s %8s %8s %8s %8s %7s %8s\n",
                      r.layout.name, cell(record_number(r.solve, "lc1_s"), "%.2f").c_str(),
                      cell(record_number(r.solve, "lc2_s"), "%.2f").c_str(),
                      cell(record_number(r.solve, "lc3_s"), "%.2f").c_str(),
                      cell(record_number(r.solve, "whole_s"), "%.2f").c_str(),
                      cell(record_number(r.calculix, "seconds"), "%.2f").c_str(), cell(r.solve_peak_mb, "%.0f").c_str(),
                      cycles(r.solve).c_str(), cell(record_number(r.solve_all, "lc1_s"), "%.2f").c_str(),
                      cell(record_number(r.solve_all, "lc2_s"), "%.2f").c_str(),
                      cell(record_number(r.solve_all, "lc3_s"), "%.2f").c_str(),
                      cell(record_number(r.solve_all, "whole_s"), "%.2f").c_str(),
                      cell(record_number(r.calculix, "seconds_all"), "%.2f").c_str(),
                      cell(record_number(r.solve_all, "peak_mb"), "%.0f").c_str(), cycles(r.solve_all).c_str());
        out << line;
    }
}

std::string verdict(bool measured, bool met)
{
    return !measured ? "not measured" : met ? "met" : "not met";
}

// The Solve's targets at one thread setting.
void setting_targets(std::ostream& out, const char* setting, const bench_record& solve, double peak, double ccx)
{
    double slowest = -1;
    for (int i = 1; i <= 3; ++i)
        slowest = std::max(slowest, record_number(solve, "lc" + std::to_string(i) + "_s"));
    const double whole = record_number(solve, "whole_s");
    out << "  " << setting << ":\n";
    out << "    one combination under 10 s: slowest " << cell(slowest, "%.2f") << " s -> "
        << verdict(slowest >= 0, slowest < 10) << '\n';
    out << "    whole Solve under 60 s: " << cell(whole, "%.2f") << " s -> " << verdict(whole >= 0, whole < 60) << '\n';
    out << "    whole Solve faster than CalculiX's one linear case: " << cell(whole, "%.2f") << " s vs ccx "
        << cell(ccx, "%.2f") << " s -> " << verdict(whole > 0 && ccx > 0, whole < ccx) << '\n';
    out << "    peak memory under 4 GB: " << cell(peak, "%.0f") << " MB -> " << verdict(peak > 0, peak < 4096) << '\n';
}

void target_lines(std::ostream& out, const std::vector<bench_size_result>& results)
{
    if (results.empty())
        return;
    const bench_size_result& big = results.back();
    const double points = record_number(big.solve, "points");
    out << "\nTargets, at the largest model (" << big.layout.name << ", " << points << " points)\n";
    if (points < 90000)
        out << "  (the targets are set for about 100,000 points: below that a 'met' is no verdict)\n";
    setting_targets(out, "one core", big.solve, big.solve_peak_mb, record_number(big.calculix, "seconds"));
    setting_targets(out, "every core", big.solve_all, record_number(big.solve_all, "peak_mb"),
                    record_number(big.calculix, "seconds_all"));
    const std::vector<double> x = points_of(results);
    std::string above;
    for (const measure& m : measures)
        if (std::string(m.name).rfind("CalculiX", 0) != 0 && growth_exponent(x, column(results, m.value)) > 1.5)
            above += std::string(above.empty() ? "" : ", ") + m.name;
    out << "  no stage above n^1.5: " << (above.empty() ? "met" : "not met (" + above + ")") << '\n';
    const double sp = solver_number(big, "spooles-v0", "factor_s"), ch = solver_number(big, "cholmod", "factor_s");
    out << "  (reference) SPOOLES factor against CHOLMOD on the same matrix: " << cell(sp) << " s vs " << cell(ch)
        << " s";
    if (sp > 0 && ch > 0)
        out << " = " << cell(sp / ch, "%.2f") << "x";
    out << "; the Solve factors with CHOLMOD where it serves\n";
    out << "  results equal to rebuilding every cycle (same spring states and cycle counts, 1e-9): shown by the "
           "analysis tests, not timed here\n";
}

}  // namespace

void compare_solutions(const std::string& base, bench_size_result& result)
{
    bench_matrix reference;
    std::string reference_name = "cholmod";
    if (!load_bench_matrix(reference, base + ".cholmod.x")) {
        reference_name = "spooles-v0";
        if (!load_bench_matrix(reference, base + ".spooles-v0.x"))
            return;
    }
    double scale = 0;
    for (double v : reference.rhs)
        scale = std::max(scale, std::fabs(v));
    for (auto& s : result.solvers) {
        bench_matrix x;
        if (!load_bench_matrix(x, base + "." + s.solver + ".x") || x.rhs.size() != reference.rhs.size())
            continue;
        double d = 0;
        for (size_t i = 0; i < x.rhs.size(); ++i)
            d = std::max(d, std::fabs(x.rhs[i] - reference.rhs[i]));
        s.max_difference = scale > 0 ? d / scale : d;
    }
}

double growth_exponent(const std::vector<double>& x, const std::vector<double>& y)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] <= 0 || y[i] <= 0)
            continue;
        const double lx = std::log(x[i]), ly = std::log(y[i]);
        sx += lx;
        sy += ly;
        sxx += lx * lx;
        sxy += lx * ly;
        ++n;
    }
    const double den = n * sxx - sx * sx;
    return n < 2 || den <= 0 ? 0.0 : (n * sxy - sx * sy) / den;
}

bool write_bench_table(const std::vector<bench_size_result>& results, const std::string& path)
{
    std::ostringstream out;
    // Timings on a shared machine are only as steady as its load.
    std::ifstream load("/proc/loadavg");
    std::string one, five;
    load >> one >> five;
    out << "Load average when written: " << one << " (1 min), " << five << " (5 min)\n\n";
    stage_table(out, results);
    solver_table(out, results);
    calculix_table(out, results);
    thread_table(out, results);
    growth_lines(out, results);
    target_lines(out, results);
    std::ofstream file(path);
    file << out.str();
    return bool(file);
}

bool plot_bench_results(const std::vector<bench_size_result>& results, const std::string& png_path)
{
    plat_test_session session;
    std::vector<bench_series> series;
    const std::vector<double> x = points_of(results);
    for (const measure& m : measures)
        series.push_back({m.name, m.color, x, column(results, m.value)});
    // The n^1.5 guide through the whole Solve's first point.
    if (!x.empty() && !series.empty() && series[0].y[0] > 0) {
        bench_series guide{"n^1.5 guide", RGB(170, 170, 170), {}, {}};
        for (double v : x) {
            guide.x.push_back(v);
            guide.y.push_back(series[0].y[0] * std::pow(v / x[0], 1.5));
        }
        series.push_back(guide);
    }
    return draw_bench_plot(series, "Foundation Solve: time against model size", png_path);
}
