# Resources: the resource compiler, a tool that runs at build time, and the program's resource
# scripts compiled by it into tables (PROGRAM_RESOURCE_SOURCES, part of the program library).
add_executable(rescomp ${CMAKE_SOURCE_DIR}/platform/rescomp/rescomp.cpp)
target_link_libraries(rescomp PRIVATE PkgConfig::GFX)

# grundo_compile_resources(<output.cpp> <registration function> <script>...): the output is
# rebuilt when a script or any file a script names (pictures, sounds, data) changes.
function(grundo_compile_resources output function)
  add_custom_command(
    OUTPUT ${output}
    COMMAND rescomp --function ${function} --output ${output} --depfile ${output}.d ${ARGN}
    DEPENDS rescomp ${ARGN}
    DEPFILE ${output}.d
    COMMENT "Compiling resource scripts into ${function}"
    VERBATIM)
endfunction()

grundo_compile_resources(${CMAKE_BINARY_DIR}/program_resources.cpp register_program_resources
  ${CMAKE_SOURCE_DIR}/resources/program.rsc
  ${CMAKE_SOURCE_DIR}/resources/errors.rsc
  ${CMAKE_SOURCE_DIR}/resources/bitmaps.rsc
  ${CMAKE_SOURCE_DIR}/resources/menus.rsc
  ${CMAKE_SOURCE_DIR}/resources/browser_menus.rsc
  ${CMAKE_SOURCE_DIR}/resources/progress.rsc
  ${CMAKE_SOURCE_DIR}/resources/solution.rsc
  ${CMAKE_SOURCE_DIR}/resources/toolbars.rsc
  ${CMAKE_SOURCE_DIR}/resources/view_edit_tools.rsc
  ${CMAKE_SOURCE_DIR}/resources/frame_dialogs.rsc
  ${CMAKE_SOURCE_DIR}/resources/switching.rsc
  ${CMAKE_SOURCE_DIR}/resources/preferences.rsc
  ${CMAKE_SOURCE_DIR}/resources/open_dialogs.rsc
  ${CMAKE_SOURCE_DIR}/resources/dynamics.rsc
  ${CMAKE_SOURCE_DIR}/resources/units.rsc
  ${CMAKE_SOURCE_DIR}/resources/detail_windows.rsc
  ${CMAKE_SOURCE_DIR}/resources/view_menus.rsc
  ${CMAKE_SOURCE_DIR}/resources/view_plot_pages.rsc
  ${CMAKE_SOURCE_DIR}/resources/global_params.rsc
  ${CMAKE_SOURCE_DIR}/resources/cut_dialogs.rsc
  ${CMAKE_SOURCE_DIR}/resources/browser_dialogs.rsc
  ${CMAKE_SOURCE_DIR}/resources/fnd_tools.rsc
  ${CMAKE_SOURCE_DIR}/resources/view_states.rsc
  ${CMAKE_SOURCE_DIR}/resources/dxf_export.rsc
  ${CMAKE_SOURCE_DIR}/resources/item_info_pages.rsc
  ${CMAKE_SOURCE_DIR}/resources/view_select_bar.rsc
  ${CMAKE_SOURCE_DIR}/resources/footing_detail.rsc)
set(PROGRAM_RESOURCE_SOURCES ${CMAKE_BINARY_DIR}/program_resources.cpp)
