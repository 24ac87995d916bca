// Stand-ins for the qmf3 stages that are not written yet: each stops the run with the core's
// inconsistency status, so a run never reports a mesh it did not make.
#include "mesh/qmf3_stages.h"

#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr int32_t not_done_status = -10002;

[[noreturn]] void not_done(const char* stage)
{
    mesher_log("\n Error:  stage '%s()' is not available.", stage);
    throw_mesher_status(not_done_status);
}

}  // namespace

void qmf3_meshsize(qmf3_mesher&) { not_done("qmf3_meshsize"); }
void qmf3_mesher_splitter(qmf3_mesher&) { not_done("qmf3_mesher_splitter"); }
void qmf3_decomposition_dm(qmf3_mesher&) { not_done("qmf3_decomposition_dm"); }
void qmf3_prepare_output_data(qmf3_mesher&, quadmesher_output*) { not_done("qmf3_prepare_output_data"); }
int32_t qmf3_check_output(const quadmesher_param*, const quadmesher_input*, const quadmesher_output*,
                          quadmesher_error*)
{
    not_done("qmf3_check_output");
}
