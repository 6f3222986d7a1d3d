# The README's host, kept building against the libraries: the blocks after its "<!-- readme-... -->" lines
# become a host's program (readme-host-cpp), its CMake project (readme-host-cmake) and its command line outside
# CMake (readme-host-pkg-config) under build/readme/host/. The test build compiles the program in the tree;
# the install-tree tests build it the README's two ways against an install of this tree.

# The text of the first ```<language> block after the marker.
function(orvane_readme_block text marker language out)
  string(FIND "${text}" "<!-- ${marker} -->" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md has no block marked <!-- ${marker} -->")
  endif()
  string(SUBSTRING "${text}" ${at} -1 text)
  string(FIND "${text}" "```${language}\n" start)
  string(LENGTH "```${language}\n" fence)
  math(EXPR start "${start} + ${fence}")
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n```" end)
  string(SUBSTRING "${text}" 0 ${end} block)
  set(${out} "${block}\n" PARENT_SCOPE)
endfunction()

# Written only when changed, so that an edit elsewhere in the README rebuilds nothing.
function(orvane_write_if_changed path content)
  file(WRITE ${path}.new "${content}")
  file(COPY_FILE ${path}.new ${path} ONLY_IF_DIFFERENT)
  file(REMOVE ${path}.new)
endfunction()

function(orvane_add_readme_example)
  set(readme ${PROJECT_SOURCE_DIR}/README.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme})
  file(READ ${readme} text)
  set(host ${CMAKE_BINARY_DIR}/readme/host)
  orvane_readme_block("${text}" readme-host-cpp cpp code)
  orvane_write_if_changed(${host}/main.cpp "${code}")
  orvane_readme_block("${text}" readme-host-cmake cmake code)
  orvane_write_if_changed(${host}/CMakeLists.txt "${code}")
  orvane_readme_block("${text}" readme-host-pkg-config sh code)
  orvane_write_if_changed(${host}/build-with-pkg-config.sh "${code}")

  add_executable(readme-example ${host}/main.cpp)
  target_compile_options(readme-example PRIVATE ${ORVANE_WARNINGS})
  target_link_libraries(readme-example PRIVATE Platform Core TevoKit)
  add_test(NAME ReadmeExampleBuilds COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target readme-example)
endfunction()
