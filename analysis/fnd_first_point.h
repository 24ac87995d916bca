// Where the foundation's node-order wave starts.
#pragma once

// Sets fnd_node_order_start to the first used point in point order; leaves it as it was when no
// point is used.
void find_first_supported_joint();
