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

void check_cancel(int32_t answer)
{
    if (answer != 0)
        throw_mesher_status(mesher_cancelled_status);
}

}  // namespace

int32_t mesher_refine(const quadmesher_input* input, quadmesher_output* first_mesh, quadmesher_output* mesh,
                      const quadmesher_param* parameters)
{
    zqMesher mesher;
    zq_dynamic_array<int32_t> actions;
    try {
        build_action_list(parameters, mesher, actions);
        check_cancel(mesher_progress()->begin_stage(100));
        timed("Convertor qms3 to zq.", [&] { convert_qms3_to_zq(input, first_mesh, mesher, true); });
        free_quadmesher_output(*first_mesh);
        check_cancel(mesher_progress()->complete_stage());
        int32_t status = mesher.run_actions(actions);
        if (status != 0)
            return status == mesher_cancelled_status ? 1 : status;
        check_cancel(mesher_progress()->begin_stage(100));
        timed("Convertor zq to qms3.", [&] { convert_zq_to_qms3(mesher, mesh, true); });
        check_cancel(mesher_progress()->complete_stage());
    } catch (int32_t status) {
        return status == mesher_cancelled_status ? 1 : status;
    } catch (const std::bad_alloc&) {
        return -10005;
    } catch (const std::exception&) {
        return -10002;
    }
    return 0;
}
