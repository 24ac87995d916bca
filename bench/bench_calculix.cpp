#include "bench/bench_calculix.h"

#include "analysis/fnd_assembly_springs.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_dof_work.h"
#include "core/error_state.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sparse_solver/plate_element_material.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string fmt(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// The equation's value of `values` for point row `p`, direction `d`; 0 without an equation.
double at(const bench_ccx_capture& c, const std::vector<double>& values, int32_t p, int32_t d)
{
    const int32_t e = c.dof[size_t(p) * 6 + size_t(d)];
    return e > 0 && size_t(e) <= values.size() ? values[size_t(e) - 1] : 0.0;
}

bool used_by_plate(const plate_record& plate)
{
    return (plate.plate_flags & fnd_active_flag) && plate.corners[0] > 0 && plate.corners[1] > 0 &&
           plate.corners[2] > 0;
}

// Shell elements grouped by section (E', nu, thickness): one *SHELL SECTION per group. A plate
// is a triangle when its fourth corner is 0 or repeats A or C, as the plate element reads it.
// Every element is written counter-clockwise in plan (z, x) so that the normals agree.
void write_shells(std::ostream& out, std::vector<int32_t>& node_used, bench_record& record)
{
    std::map<std::string, std::vector<std::string>> groups[2];   // [quad, triangle] by section key
    std::map<std::string, plate_section> sections;
    int32_t counts[2] = {0, 0};
    for (int32_t i = 0; i < fnd_plate_count; ++i) {
        const plate_record& plate = fnd_plate_data[i];
        if (!used_by_plate(plate))
            continue;
        plate_section sec{};
        error_id = 0;
        plate_section_properties(plate, -1, &sec);
        if (error_id)
            continue;
        int32_t n[4] = {plate.corners[0], plate.corners[1], plate.corners[2], plate.corners[3]};
        const bool triangle = n[3] == 0 || n[3] == n[2] || n[3] == n[0];
        const int32_t corners = triangle ? 3 : 4;
        double area2 = 0;   // twice the signed area, (x, z) as the deck's (x, z)
        for (int32_t k = 0; k < corners; ++k) {
            const fnd_point& p = fnd_points[n[k] - 1];
            const fnd_point& q = fnd_points[n[(k + 1) % corners] - 1];
            area2 += p.z * q.x - q.z * p.x;
        }
        if (area2 < 0)
            std::swap(n[1], n[corners - 1]);
        std::string line = std::to_string(i + 1);
        for (int32_t k = 0; k < corners; ++k) {
            line += ", " + std::to_string(n[k]);
            node_used[size_t(n[k]) - 1] = 1;
        }
        const std::string key = fmt(sec.e) + "_" + fmt(sec.nu) + "_" + fmt(sec.t_bending);
        sections[key] = sec;
        groups[triangle ? 1 : 0][key].push_back(line);
        ++counts[triangle ? 1 : 0];
    }
    int32_t group = 0;
    for (const auto& [key, sec] : sections) {
        ++group;
        for (int32_t t = 0; t < 2; ++t) {
            auto it = groups[t].find(key);
            if (it == groups[t].end())
                continue;
            out << "*ELEMENT, TYPE=" << (t ? "S3" : "S4") << ", ELSET=SHELL" << group << '\n';
            for (const std::string& line : it->second)
                out << line << '\n';
        }
        out << "*MATERIAL, NAME=MAT" << group << "\n*ELASTIC\n" << fmt(sec.e) << ", " << fmt(sec.nu) << '\n';
        out << "*SHELL SECTION, ELSET=SHELL" << group << ", MATERIAL=MAT" << group << '\n'
            << fmt(sec.t_bending) << '\n';
    }
    record["ccx_s4"] = std::to_string(counts[0]);
    record["ccx_s3"] = std::to_string(counts[1]);
}

// One SPRING1 per point and held direction, grouped by stiffness; directions without an
// equation fixed. The drilling rotation (about the vertical) has no freedom in ccx shells.
void write_supports(std::ostream& out, const bench_ccx_capture& c, const std::vector<int32_t>& node_used,
                    bench_record& record)
{
    std::map<std::string, std::vector<std::pair<int32_t, int32_t>>> springs;   // "dof_k" -> (point, dof)
    std::ostringstream fixed;
    int32_t spring_count = 0, fixed_count = 0, rotational_springs = 0;
    for (size_t p = 0; p < node_used.size(); ++p) {
        if (!node_used[p])
            continue;
        for (int32_t d = 0; d < 6; ++d) {
            if (d == 4)
                continue;
            if (c.dof[p * 6 + size_t(d)] == 0) {
                fixed << p + 1 << ", " << d + 1 << ", " << d + 1 << '\n';
                ++fixed_count;
                continue;
            }
            const double k = c.spring[p * 6 + size_t(d)];
            if (k <= 0)
                continue;
            if (d >= 3) {
                ++rotational_springs;   // none under a bare mat; counted, not modelled
                continue;
            }
            springs[std::to_string(d + 1) + "_" + fmt(k)].push_back({int32_t(p) + 1, d + 1});
            ++spring_count;
        }
    }
    int32_t element = fnd_plate_count + 1, set = 0;
    for (const auto& [key, members] : springs) {
        ++set;
        out << "*ELEMENT, TYPE=SPRING1, ELSET=SPR" << set << '\n';
        for (const auto& m : members)
            out << element++ << ", " << m.first << '\n';
        out << "*SPRING, ELSET=SPR" << set << '\n'
            << members.front().second << '\n'
            << key.substr(key.find('_') + 1) << '\n';
    }
    if (fixed_count)
        out << "*BOUNDARY\n" << fixed.str();
    record["ccx_springs"] = std::to_string(spring_count);
    record["ccx_fixed"] = std::to_string(fixed_count);
    record["ccx_rotational_springs_left_out"] = std::to_string(rotational_springs);
}

// Flags the corners of every active plate whose plan outline holds (z, x).
void flag_carrying_plate(double z, double x, std::vector<int32_t>& flags)
{
    for (int32_t i = 0; i < fnd_plate_count; ++i) {
        const plate_record& plate = fnd_plate_data[i];
        if (!used_by_plate(plate))
            continue;
        const int32_t* n = plate.corners;
        const int32_t corners = n[3] == 0 || n[3] == n[2] || n[3] == n[0] ? 3 : 4;
        int32_t positive = 0, negative = 0;
        for (int32_t k = 0; k < corners; ++k) {
            const fnd_point& a = fnd_points[n[k] - 1];
            const fnd_point& b = fnd_points[n[(k + 1) % corners] - 1];
            const double cross = (b.z - a.z) * (x - a.x) - (b.x - a.x) * (z - a.z);
            positive += cross > 1e-9;
            negative += cross < -1e-9;
        }
        if (positive && negative)
            continue;
        for (int32_t k = 0; k < corners; ++k)
            flags[size_t(n[k]) - 1] = 1;
    }
}

}  // namespace

void ccx_capture_system(bench_ccx_capture& c, const double* loads)
{
    if (c.captured || !fnd_nodedof)
        return;
    const size_t n = size_t(fnd_point_count);
    c.dof.assign(n * 6, 0);
    c.spring.assign(n * 6, 0.0);
    for (size_t p = 0; p < n; ++p)
        for (int32_t d = 0; d < 6; ++d) {
            c.dof[p * 6 + size_t(d)] = fnd_nodedof[p][d];
            if (fnd_nodedof[p][d] > 0)
                c.spring[p * 6 + size_t(d)] = point_spring_stiffness(int32_t(p), d);
        }
    c.loads.assign(loads, loads + fnd_num_equations);
    c.captured = 1;
}

void ccx_capture_solution(bench_ccx_capture& c, const double* displacements)
{
    if (c.captured != 1)
        return;
    c.x.assign(displacements, displacements + c.loads.size());
    c.captured = 2;
}

bool write_calculix_deck(const bench_ccx_capture& c, const std::string& base, bench_record& record)
{
    if (c.captured != 2 || c.dof.size() != size_t(fnd_point_count) * 6)
        return false;
    std::ofstream out(base + ".ccx.inp");
    out << "** The benchmark mat, first cycle of the first combination, on the program's mesh.\n"
           "** Plan (x, z) as the deck's (x, z); y vertical, up positive. Units kip, inch.\n";
    std::vector<int32_t> node_used(size_t(fnd_point_count), 0);
    std::ostringstream shells, supports;
    write_shells(shells, node_used, record);
    write_supports(supports, c, node_used, record);
    out << "*NODE, NSET=NMESH\n";
    int32_t nodes = 0;
    for (size_t p = 0; p < node_used.size(); ++p)
        if (node_used[p]) {
            out << p + 1 << ", " << fmt(fnd_points[p].x) << ", 0, " << fmt(fnd_points[p].z) << '\n';
            ++nodes;
        }
    record["ccx_nodes"] = std::to_string(nodes);
    out << shells.str() << supports.str();
    // The loads as assembled: vertical forces and the two bending moments.
    out << "*STEP\n*STATIC\n*CLOAD\n";
    double largest = 0;
    for (double v : c.loads)
        largest = std::max(largest, std::fabs(v));
    int32_t loads = 0;
    for (size_t p = 0; p < node_used.size(); ++p)
        for (int32_t d : {1, 3, 5}) {
            const double v = at(c, c.loads, int32_t(p), d);
            if (node_used[p] && std::fabs(v) > 1e-12 * largest) {
                out << p + 1 << ", " << d + 1 << ", " << fmt(v) << '\n';
                ++loads;
            }
        }
    out << "*NODE PRINT, NSET=NMESH\nU\n*END STEP\n";
    record["ccx_loads"] = std::to_string(loads);

    // Ours: w per node and the load points: the node a point load stands on, or the corners of
    // the plate that carries it when it stands inside one.
    std::vector<int32_t> load_point(node_used.size(), 0);
    for (int32_t i = 0; i < fnd_point_load_count; ++i) {
        const int32_t p = fnd_point_loads[i].point;
        if (p < 1 || size_t(p) > load_point.size())
            continue;
        if (node_used[size_t(p) - 1])
            load_point[size_t(p) - 1] = 1;
        else
            flag_carrying_plate(fnd_points[p - 1].z, fnd_points[p - 1].x, load_point);
    }
    std::ofstream ours(base + ".ccx.ours");
    for (size_t p = 0; p < node_used.size(); ++p)
        if (node_used[p])
            ours << p + 1 << ' ' << fmt(at(c, c.x, int32_t(p), 1)) << ' ' << load_point[p] << '\n';
    return bool(out) && bool(ours);
}

std::vector<std::pair<int32_t, double>> read_ccx_vertical_displacements(const std::string& dat_path)
{
    std::vector<std::pair<int32_t, double>> w;
    std::ifstream in(dat_path);
    std::string line;
    bool in_block = false;
    while (std::getline(in, line)) {
        if (line.find("displacements") != std::string::npos) {
            in_block = true;
            continue;
        }
        if (!in_block)
            continue;
        std::istringstream fields(line);
        int32_t node = 0;
        double u = 0, v = 0, z = 0;
        if (fields >> node >> u >> v >> z)
            w.push_back({node, v});
        else if (!w.empty() && line.find_first_not_of(" \t\r") != std::string::npos)
            in_block = false;   // the next block of the file
    }
    return w;
}

bench_deflection_difference compare_deflections(const std::vector<double>& ours, const std::vector<int32_t>& load_point,
                                                const std::vector<std::pair<int32_t, double>>& theirs)
{
    bench_deflection_difference r;
    for (double v : ours)
        if (!std::isnan(v))
            r.ours_max = std::max(r.ours_max, std::fabs(v));
    double sum_load = 0, sum_all = 0, max_load = 0, max_all = 0;
    int32_t n_load = 0;
    for (const auto& [node, w] : theirs) {
        if (node < 1 || size_t(node) > ours.size() || std::isnan(ours[size_t(node) - 1]))
            continue;
        const double d = std::fabs(w - ours[size_t(node) - 1]);
        max_all = std::max(max_all, d);
        sum_all += d * d;
        ++r.compared;
        if (size_t(node) <= load_point.size() && load_point[size_t(node) - 1]) {
            max_load = std::max(max_load, d);
            sum_load += d * d;
            ++n_load;
        }
    }
    if (r.compared == 0 || r.ours_max <= 0)
        return r;
    r.max_all = max_all / r.ours_max;
    r.rms_all = std::sqrt(sum_all / r.compared) / r.ours_max;
    if (n_load) {
        r.max_load = max_load / r.ours_max;
        r.rms_load = std::sqrt(sum_load / n_load) / r.ours_max;
    }
    return r;
}

void run_calculix(const std::string& base, int32_t seconds, int32_t threads, bench_record& record)
{
    const size_t slash = base.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : base.substr(0, slash);
    const std::string job = (slash == std::string::npos ? base : base.substr(slash + 1)) + ".ccx";
    std::remove((base + ".ccx.dat").c_str());
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        const int log = open((job + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        const std::string n = std::to_string(threads);
        setenv("OMP_NUM_THREADS", n.c_str(), 1);
        setenv("OPENBLAS_NUM_THREADS", n.c_str(), 1);
        setenv("CCX_NPROC_EQUATION_SOLVER", n.c_str(), 1);
        alarm(unsigned(seconds));
        execlp("ccx", "ccx", "-i", job.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    const bool waited = pid > 0 && wait4(pid, &status, 0, &usage) == pid;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    record["ok"] = std::string(1, '0');
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        record["note"] = !waited ? "ccx did not start"
                         : WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "ccx not installed"
                                                                            : "ccx failed or timed out (see .ccx.log)";
        return;
    }
    record["seconds"] = fmt(elapsed);
    record["peak_mb"] = fmt(double(usage.ru_maxrss) / 1024.0);

    std::vector<double> ours;
    std::vector<int32_t> load_point;
    std::ifstream in(base + ".ccx.ours");
    int32_t node = 0, flag = 0;
    double w = 0;
    while (in >> node >> w >> flag) {
        if (node < 1)
            continue;
        if (size_t(node) > ours.size()) {
            ours.resize(size_t(node), std::nan(""));
            load_point.resize(size_t(node), 0);
        }
        ours[size_t(node) - 1] = w;
        load_point[size_t(node) - 1] = flag;
    }
    const auto theirs = read_ccx_vertical_displacements(base + ".ccx.dat");
    const bench_deflection_difference d = compare_deflections(ours, load_point, theirs);
    double ccx_max = 0;
    for (const auto& t : theirs)
        ccx_max = std::max(ccx_max, std::fabs(t.second));
    record["compared_nodes"] = std::to_string(d.compared);
    record["ours_max_w"] = fmt(d.ours_max);
    record["ccx_max_w"] = fmt(ccx_max);
    record["max_diff_load"] = fmt(d.max_load);
    record["rms_diff_load"] = fmt(d.rms_load);
    record["max_diff_all"] = fmt(d.max_all);
    record["rms_diff_all"] = fmt(d.rms_all);
    record["ok"] = d.compared > 0 ? "1" : "0";
    record["note"] = d.compared > 0 ? "S4/S3 (ccx expands them to C3D8I/C3D6 solids)" : "no ccx displacements read";
}
