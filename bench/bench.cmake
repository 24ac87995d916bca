# Included from the top-level CMakeLists.txt: the benchmark builds only when asked for.
option(BUILD_BENCH "Build the benchmark runner (bench/)" OFF)
if(BUILD_BENCH)
  add_subdirectory(${CMAKE_SOURCE_DIR}/bench)
endif()
