# One shared library per folder: every .cpp below Sources/ (or the folder itself for Platform),
# headers installed with their paths relative to the tree's root, resources copied beside the .so. Each library
# installs a CMake package of its own name and a pkg-config file, each requiring the library below it.

# Warnings are errors where the compiler is the one the project is checked with (its presets and CI); elsewhere a
# newer compiler's new warnings or an older one's false positives must not stop a build.
include(CMakePackageConfigHelpers)

option(ORVANE_WERROR "Treat compiler warnings as errors" OFF)
set(ORVANE_WARNINGS -Wall -Wextra)
if(ORVANE_WERROR)
  list(APPEND ORVANE_WARNINGS -Werror)
endif()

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
  # A library's calls to its own exported functions are bound inside it, at compile and link time: no symbol
  # lookup for them when it loads, and they can be inlined.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  orvane_precompile_standard_headers(${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  # The headers need C++20, so whatever includes them does too.
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_compile_definitions(${name} PRIVATE ORVANE_VERSION="${PROJECT_VERSION}")
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  install(TARGETS ${name} EXPORT ${name}Targets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  orvane_install_package(${name} ${ARG_LINKS})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name}
    FILES_MATCHING PATTERN "*.hpp" REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(Tests|Resources)$" EXCLUDE)
  # Resources sit in <name>.resources beside the library, in the build tree and under share/ after install.
  # They are copied again whenever one of them changes, not only when the library is linked.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Resources)
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Resources/*)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.resources.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/Resources
              $<TARGET_FILE_DIR:${name}>/${name}.resources
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${resources} VERBATIM)
    add_custom_target(${name}Resources DEPENDS ${stamp})
    add_dependencies(${name} ${name}Resources)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/Resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${name})
  endif()
endfunction()

# find_package(<name>) and pkg-config's <name>: the library's imported target Orvane::<name>, and the Orvane
# libraries it links found from the same prefix.
function(orvane_install_package name)
  set(cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  set(ORVANE_PACKAGE ${name})
  set(ORVANE_PACKAGE_DEPENDENCIES "")
  set(ORVANE_PC_REQUIRES "")
  set(ORVANE_PC_THREADS "")
  foreach(link IN LISTS ARGN)
    if(link STREQUAL "Threads::Threads")
      string(APPEND ORVANE_PACKAGE_DEPENDENCIES "find_dependency(Threads)\n")
      set(ORVANE_PC_THREADS " -pthread")
    elseif(NOT link MATCHES "::")
      string(APPEND ORVANE_PACKAGE_DEPENDENCIES
        "find_dependency(${link} CONFIG PATHS \"\${PACKAGE_PREFIX_DIR}/${CMAKE_INSTALL_LIBDIR}/cmake\" NO_DEFAULT_PATH)\n")
    endif()
  endforeach()
  # The next library down only: it requires the ones below it.
  list(GET ARGN 0 below)
  if(NOT below MATCHES "::")
    set(ORVANE_PC_REQUIRES ${below})
  endif()
  install(EXPORT ${name}Targets NAMESPACE Orvane:: DESTINATION ${cmake_dir})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrvaneLibraryConfig.cmake.in
    ${CMAKE_BINARY_DIR}/package/${name}Config.cmake INSTALL_DESTINATION ${cmake_dir})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/${name}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/package/${name}Config.cmake ${CMAKE_BINARY_DIR}/package/${name}ConfigVersion.cmake
    DESTINATION ${cmake_dir})
  # The prefix is found from the file's own place, so that the tree may be installed under any prefix.
  file(RELATIVE_PATH ORVANE_PC_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" ORVANE_PC_PREFIX "${ORVANE_PC_PREFIX}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/OrvaneLibrary.pc.in ${CMAKE_BINARY_DIR}/package/${name}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/package/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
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
