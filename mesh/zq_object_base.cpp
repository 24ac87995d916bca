#include "mesh/zq_object_base.h"

// Negative slots are a caller fault; they read as empty and are never stored.
void* zqClass_Extend::get_extension(int32_t slot) const
{
    if (slot < 0 || slot >= extensions.count())
        return nullptr;
    return extensions.at(slot);
}

void zqClass_Extend::clear_extension(int32_t slot)
{
    if (slot >= 0 && slot < extensions.count())
        extensions.at(slot) = nullptr;
}

void zqClass_Extend::set_extension(int32_t slot, void* record)
{
    if (slot < 0)
        return;
    while (extensions.count() <= slot)
        extensions.append(nullptr);
    extensions.at(slot) = record;
}
