#include "app/model_allocation.h"
#include "model/floor_tables.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "model/wall_tables.h"

void startup_allocate_model()
{
    allocate_frame_tables();
    allocate_load_lists();
    allocate_material_tables();
    allocate_wall_tables();
    allocate_floor_tables();
    allocate_fnd_definition_tables();
}
