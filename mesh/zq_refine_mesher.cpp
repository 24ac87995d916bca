#include "mesh/zq_refine_mesher.h"

#include <chrono>

#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_facet.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_mesher_status.h"

double refine_clock_seconds()
{
    // Millisecond ticks, so the logged times keep the resolution of the original logs.
    auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<double>(ticks.count()) / 1000.0;
}

void action_log::init(refine_run* owner, int32_t kind, zqMesher* mesh)
{
    run = owner;
    action = kind;
    mesher = mesh;
    total = 100;
    done = 0;
    reported = 0;
    quiet = 0;
    start_time = 0.0;
}

double action_log::elapsed() const { return refine_clock_seconds() - start_time; }

void action_log::start()
{
    std::string name = action_name(action);
    refine_log("\n\nStart %s", name.c_str());
    total = 0;
    done = 0;
    reported = 0;
    quiet = 0;
    start_time = refine_clock_seconds();
    if (mesher_progress()->begin_stage(100)) {
        refine_log("\nAction user terminated");
        throw_mesher_status(mesher_cancelled_status);
    }
}

void action_log::end(int32_t status)
{
    std::string name = action_name(action);
    refine_log("\nEnd %s\tStatus = %3d.\tTime = %8.4f", name.c_str(), status, elapsed());
}

void action_log::check_cancel()
{
    if (mesher_progress()->step(0))
        terminate();
}

int32_t action_log::step(int32_t n)
{
    if (quiet)
        return 0;
    done += n;
    int32_t percent = total > 0 ? static_cast<int32_t>(static_cast<int64_t>(done) * 100 / total) : 0;
    if (percent > reported) {
        if (mesher_progress()->step(percent - reported))
            terminate();
        reported = percent;
    } else if (mesher_progress()->step(0)) {
        terminate();
    }
    return 0;
}

void action_log::advance_to(int32_t n)
{
    if (n > done)
        step(n - done);
}

void action_log::terminate()
{
    refine_log("\nAction user terminated.\tTime = %8.4f", elapsed());
    throw_mesher_status(mesher_cancelled_status);
}

void refine_run::construct()
{
    param.construct();
    log = action_log();
    current_action = action_empty;
    subdivided = 0;
}

int32_t refine_run::run_actions(zq_dynamic_array<int32_t> actions, zqMesher& mesher)
{
    for (int32_t i = 0; i < actions.count(); ++i) {
        current_action = actions.at(i);
        if (current_action == action_subdivision_if)
            subdivided = 0;
        int32_t status = run_action(mesher);
        if (status != 0)
            return status;
        // A subdivision always gets one more smoothing.
        if (current_action == action_subdivision_if && subdivided) {
            current_action = action_smooth;
            status = run_action(mesher);
            if (status != 0)
                return status;
        }
    }
    return 0;
}

int32_t refine_run::run_action(zqMesher& mesher)
{
    log.init(this, current_action, &mesher);
    int32_t status = 0;
    try {
        log.start();
        switch (current_action) {
        case action_smooth:
            status = mesher_smooth_action(mesher, param.smooth, log, param.subdivision.print_level);
            break;
        case action_subdivision:
            status = mesher_subdivision(mesher, *this, log);
            break;
        case action_clean_up:
            status = cleanup_action(mesher, *this, log, nullptr);
            break;
        case action_statistic:
            status = statistic(mesher);
            break;
        case action_subdivision_if:
            status = subdivision_if(mesher);
            break;
        default:
            break;
        }
    } catch (int32_t thrown) {
        status = thrown;
    }
    log.end(status);
    return status;
}

int32_t refine_run::statistic(zqMesher& mesher)
{
    mesher.quality.clear();
    mesher_statistics(mesher, param.smooth.limits, mesher.quality);
    return 0;
}

int32_t refine_run::subdivision_if(zqMesher& mesher)
{
    if (has_straight_angle_cell(mesher)) {
        mesher_subdivision(mesher, *this, log);
        subdivided = 1;
    }
    return 0;
}

namespace {

void count_valence(int32_t edges, int32_t counters[10])
{
    ++counters[edges >= 1 && edges <= 9 ? edges - 1 : 9];
}

}  // namespace

int32_t facet_statistics(zqFacet* facet, const t_quality_limits& limits, t_facet_quality& out)
{
    out = t_facet_quality();
    zqFacetMesher& fm = facet->facet_mesher;
    out.facet_id = facet->id;
    out.vertex_count = fm.vertices->count();
    out.edge_count = fm.edges->count();
    out.cell_count = fm.cells->count();
    for (zqPolyLine* cell = fm.cells->first(); cell; cell = fm.cells->next()) {
        t_valuation_cell q = cell->quality(limits);
        if (q.good)
            ++out.good;
        if (q.shape_class == 1 || q.shape_class == 7)
            ++out.degeneration;
        else if (q.shape_class >= 2 && q.shape_class <= 6)
            ++out.non_convex;
        if (q.small_angle)
            ++out.small_angle;
        if (q.big_angle)
            ++out.big_angle;
        if (q.big_ratio)
            ++out.big_ratio;
    }
    for (zqVertex* v = fm.vertices->first(); v; v = fm.vertices->next())
        count_valence(v->edges.count(), v->is_hard() ? out.hard_valence : out.free_valence);
    return 0;
}

int32_t mesher_statistics(zqMesher& mesher, const t_quality_limits& limits, t_mesher_quality& quality)
{
    quality.clear();
    mesher.totals = t_facet_quality();
    for (zqFacet* facet : mesher.facets.elements) {
        t_facet_quality& record = facet->facet_mesher.statistics;
        facet_statistics(facet, limits, record);
        quality.append(record);
        mesher.totals.add(record);
    }
    return 0;
}

int32_t collect_mesher_statistics(zqMesher& mesher, const t_quality_limits& limits, t_mesher_quality& quality)
{
    return mesher_statistics(mesher, limits, quality);
}

// Smoothing and clean-up keep the mesh as it is until their managers are built; they still poll
// for cancellation so a cancel ends the action.
int32_t mesher_smooth_action(zqMesher&, const t_smooth_param&, action_log& log, int32_t)
{
    log.check_cancel();
    return 0;
}

int32_t cleanup_action(zqMesher&, refine_run&, action_log& log, void*)
{
    log.check_cancel();
    return 0;
}
