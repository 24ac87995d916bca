# Compiles the program's resource scripts into tables (filled in by the resource compiler).
set(PROGRAM_RESOURCE_SOURCES "")
