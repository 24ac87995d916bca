// The BIM exchange file written from the 3D and floor models.
#pragma once

// Writes the exchange file; non-zero on success. The writer is not built yet: it writes nothing
// and returns 0, so the export reports that the file could not be exported.
int write_exchange_file(const char* path);
