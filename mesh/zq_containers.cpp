#include "mesh/zq_containers.h"

void throw_container_index_error()
{
    throw std::out_of_range("invalid vector<T> subscript");
}
