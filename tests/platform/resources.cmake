# The platform tests' own resource script, compiled like the program's, and the compiler's path
# for the test that feeds it a broken script.
grundo_compile_resources(${CMAKE_BINARY_DIR}/test_resources.cpp register_test_resources
  ${CMAKE_SOURCE_DIR}/tests/fixtures/test_resources.rsc)
target_sources(${name}_tests PRIVATE ${CMAKE_BINARY_DIR}/test_resources.cpp)
target_compile_definitions(${name}_tests PRIVATE RESCOMP_PATH="$<TARGET_FILE:rescomp>")
