#include "mesh/quad_mesher_refine.h"

#include <exception>
#include <new>

#include "mesh/quad_mesher_converters.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_mesher_status.h"
#include "mesh/zq_refine_mesher.h"

namespace {

constexpr int32_t refine_out_of_memory = -10005;
constexpr int32_t refine_failed = -10003;

}  // namespace

void build_refine_actions(const quadmesher_param* parameters, refine_run& runner, zq_dynamic_array<int32_t>& actions)
{
    runner.param.set_input(parameters);
    build_action_list(parameters, actions);
    mesher_check_cancel();
}

int32_t mesher_refine(const quadmesher_input* input, quadmesher_output* first_mesh, quadmesher_output* mesh,
                      const quadmesher_param* parameters)
{
    try {
        zqMesher mesher;
        refine_run runner;
        zq_dynamic_array<int32_t> actions(6);
        if (mesher_progress()->begin_stage(100))
            return 1;
        double start = refine_clock_seconds();
        build_refine_actions(parameters, runner, actions);
        convert_qms3_to_zq(input, first_mesh, mesher, true);
        free_quadmesher_output(*first_mesh);
        refine_log("\n\nConvertor qms3 to zq.\tTime = %8.4f", refine_clock_seconds() - start);
        if (mesher_progress()->complete_stage())
            return 1;

        int32_t status = runner.run_actions(actions, mesher);
        if (status != 0)
            return status;

        if (mesher_progress()->begin_stage(100))
            return 1;
        start = refine_clock_seconds();
        convert_zq_to_qms3(mesher, mesh, true);
        refine_log("\n\nConvertor zq to qms3.\tTime = %8.4f", refine_clock_seconds() - start);
        if (mesher_progress()->complete_stage())
            return 1;
        return 0;
    } catch (int32_t status) {
        return status;
    } catch (const std::bad_alloc&) {
        return refine_out_of_memory;
    } catch (const std::exception&) {
        return refine_failed;
    } catch (...) {
        return refine_out_of_memory;
    }
}

int32_t mesher_final_statistics(const quadmesher_input* input, const quadmesher_output* mesh,
                                const t_quality_limits& limits, t_mesher_quality& quality)
{
    try {
        zqMesher mesher;
        action_log log;
        log.init(nullptr, action_statistic, &mesher);
        convert_qms3_to_zq(input, mesh, mesher, false);
        return collect_mesher_statistics(mesher, limits, quality);
    } catch (const std::bad_alloc&) {
        return refine_out_of_memory;
    } catch (const std::exception&) {
        return refine_failed;
    } catch (...) {
        return refine_out_of_memory;
    }
}
