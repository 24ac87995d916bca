# libFuzzer targets over the readers of outside input, with the address and undefined-behaviour
# sanitizers (clang only; see fuzz/README.md).
foreach(name model_reader results_reader settings_reader)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/fuzz_${name}.cpp ${CMAKE_SOURCE_DIR}/fuzz/fuzz_support.cpp)
  target_link_libraries(fuzz_${name} PRIVATE program)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
