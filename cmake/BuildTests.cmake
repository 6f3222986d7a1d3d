# Tests of the build itself: the install tree as a host uses it, the warning options, the Makefile's output.
function(orvane_add_build_tests)
  set(tests ${PROJECT_SOURCE_DIR}/cmake/Tests)
  add_test(NAME InstalledHostBuilds
    COMMAND ${tests}/installed-host.sh ${CMAKE_BINARY_DIR} ${CMAKE_CXX_COMPILER} ${ORVANE_SANITIZER_FLAGS})
  set_tests_properties(InstalledHostBuilds PROPERTIES FIXTURES_SETUP InstalledHost TIMEOUT 300)
  add_test(NAME WarningsAreErrorsOnlyWhenAsked
    COMMAND ${tests}/warnings.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${CMAKE_CXX_COMPILER}
            ${CMAKE_CXX_COMPILER_LAUNCHER})
  set_tests_properties(WarningsAreErrorsOnlyWhenAsked PROPERTIES TIMEOUT 300)
  add_test(NAME MakefileSubMakesAreQuiet COMMAND ${tests}/quiet-submakes.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endfunction()
