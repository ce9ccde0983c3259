# Helpers shared by the folders' CMakeLists.

# ostrel_test(NAME SOURCES... [LIBS ...] [CHARSET_SYSTEM]): one GoogleTest
# program with the shared test main; its cases are registered with CTest.
function(ostrel_test name)
  cmake_parse_arguments(T "CHARSET_SYSTEM" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS} ${CMAKE_SOURCE_DIR}/tests/main.cpp)
  target_link_libraries(${name} PRIVATE ostrel_testing ostrel_test_folders GTest::gtest GTest::gmock
    ${T_LIBS})
  if(T_CHARSET_SYSTEM)
    target_compile_options(${name} PRIVATE ${OSTREL_SYSTEM_CHARSET})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# ostrel_driver(NAME SOURCES...): a driver library ET_<NAME>.so in the program folder.
function(ostrel_driver name)
  add_library(ET_${name} MODULE ${ARGN})
  set_target_properties(ET_${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(ET_${name} PRIVATE ${OSTREL_SYSTEM_CHARSET})
  target_link_libraries(ET_${name} PRIVATE ostrel_drivers_common ostrel_platform)
  add_dependencies(Ostrel ET_${name})
endfunction()
