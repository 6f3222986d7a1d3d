# One shared library per folder: every .cpp below Sources/ (or the folder itself for Platform),
# headers installed with their paths relative to the tree's root, resources copied beside the .so.
set(ORVANE_WARNINGS -Wall -Wextra -Werror)

# The standard headers most sources include, compiled once per target. Not with a compiler launcher: ccache
# caches no compile that reads a precompiled header unless told to be sloppy about it.
option(ORVANE_PCH "Precompile the common standard headers" ON)
set(ORVANE_STANDARD_HEADERS
  <algorithm> <any> <atomic> <chrono> <cstddef> <cstdint> <functional> <map> <memory> <mutex> <optional>
  <string> <string_view> <thread> <type_traits> <unordered_map> <utility> <variant> <vector>)
function(orvane_precompile_standard_headers target)
  if(ORVANE_PCH AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    target_precompile_headers(${target} PRIVATE ${ORVANE_STANDARD_HEADERS})
  endif()
endfunction()

function(orvane_add_library name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR" "LINKS;PRIVATE_LINKS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Tests/")
  add_library(${name} SHARED ${sources})
  add_library(Orvane::${name} ALIAS ${name})
  target_compile_options(${name} PRIVATE ${ORVANE_WARNINGS})
  orvane_precompile_standard_headers(${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_compile_definitions(${name} PRIVATE ORVANE_VERSION="${PROJECT_VERSION}")
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  install(TARGETS ${name} EXPORT OrvaneTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name}
    FILES_MATCHING PATTERN "*.hpp" PATTERN "Tests" EXCLUDE PATTERN "Resources" EXCLUDE)
  # Resources sit in <name>.resources beside the library, in the build tree and under share/ after install.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Resources)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/Resources
              $<TARGET_FILE_DIR:${name}>/${name}.resources)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/Resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${name})
  endif()
endfunction()

# One GoogleTest executable per library, from every .cpp under <Library>/Tests/.
function(orvane_add_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/Tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}Tests ${sources})
  target_compile_options(${name}Tests PRIVATE ${ORVANE_WARNINGS})
  orvane_precompile_standard_headers(${name}Tests)
  target_link_libraries(${name}Tests PRIVATE ${name} OrvaneTesting GTest::gmock GTest::gtest_main)
  # The libraries look the test framework up by name to know they run under it.
  set_target_properties(${name}Tests PROPERTIES ENABLE_EXPORTS ON)
  gtest_discover_tests(${name}Tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
