#include "mesh/quad_mesher_refine.h"

#include <chrono>
#include <exception>
#include <new>

#include "mesh/quad_mesher_converters.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher_status.h"

namespace {

template <typename Work>
void timed(const char* title, Work work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    mesher_log("%s Time = %.3f s\n", title, seconds.count());
}

void start_stage(quadmesher_stage stage)
{
    if (zqProgress_Interface* progress = mesher_progress())
        progress->start_stage(quadmesher_stage_ranges[stage], 100);
}

}  // namespace

int32_t mesher_refine(const quadmesher_input* input, quadmesher_output* first_mesh, quadmesher_output* mesh,
                      const quadmesher_param* parameters)
{
    zqMesher mesher;
    zq_dynamic_array<int32_t> actions;
    try {
        build_action_list(parameters, mesher, actions);
        start_stage(stage_convert_to_refinement);
        timed("Convertor qms3 to zq.", [&] { convert_qms3_to_zq(input, first_mesh, mesher, true); });
        free_quadmesher_output(*first_mesh);
        start_stage(stage_refinement);
        int32_t status = mesher.run_actions(actions);
        if (status != 0)
            return status == mesher_cancelled_status ? 1 : status;
        start_stage(stage_convert_from_refinement);
        timed("Convertor zq to qms3.", [&] { convert_zq_to_qms3(mesher, mesh, true); });
    } catch (int32_t status) {
        return status == mesher_cancelled_status ? 1 : status;
    } catch (const std::bad_alloc&) {
        return -10005;
    } catch (const std::exception&) {
        return -10002;
    }
    return 0;
}
