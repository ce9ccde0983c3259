# Helpers shared by the folders' CMakeLists.

# ostrel_test(NAME SOURCES... [LIBS ...] [CHARSET_SYSTEM] [SHARDS n]): one
# GoogleTest program with the shared test main, registered with CTest as n
# shards (8 unless given), NAME/1 to NAME/n.
function(ostrel_test name)
  cmake_parse_arguments(T "CHARSET_SYSTEM" "SHARDS" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS} ${CMAKE_SOURCE_DIR}/tests/main.cpp)
  target_link_libraries(${name} PRIVATE ostrel_testing ostrel_test_folders GTest::gtest GTest::gmock
    ${T_LIBS})
  # GoogleTest, precompiled: parsed once instead of in every test source. The
  # test programs of the system's character set share the header the first of
  # them makes. (g++ writes well over 100 MB per precompiled header, and loading
  # it costs a good part of what it saves: gmock or more of the standard
  # library in it made the test build slower, not faster.)
  get_property(_pch_owner GLOBAL PROPERTY OSTREL_TEST_PCH_OWNER)
  if(T_CHARSET_SYSTEM AND _pch_owner)
    target_precompile_headers(${name} REUSE_FROM ${_pch_owner})
  else()
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
    if(T_CHARSET_SYSTEM)
      set_property(GLOBAL PROPERTY OSTREL_TEST_PCH_OWNER ${name})
    endif()
  endif()
  # g++ 12 loses a header's "#pragma GCC diagnostic" when it is precompiled:
  # these are the warnings libstdc++ turns off around its char_traits, which
  # would otherwise fire, falsely, on inlined string copies.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  if(T_CHARSET_SYSTEM)
    ostrel_system_charset(${name})
  endif()
  target_compile_options(${name} PRIVATE ${OSTREL_TEST_OPTIMIZATION})
  ostrel_unity_by_folder(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The cases of a program run in a few processes, each a shard of them,
  # rather than one process a case: starting a test program costs about 0.3 s
  # of processor time (its libraries, the window system, its fonts), which for
  # two thousand cases was most of the suite's time. One case alone:
  #   build/tests/test_x --gtest_filter='Suite.Case'
  if(NOT T_SHARDS)
    set(T_SHARDS 8)
  endif()
  math(EXPR _last "${T_SHARDS} - 1")
  foreach(i RANGE ${_last})
    math(EXPR _n "${i} + 1")
    add_test(NAME ${name}/${_n} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}/${_n} PROPERTIES TIMEOUT 900
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# ostrel_driver(NAME SOURCES...): a driver library ET_<NAME>.so in the program folder.
function(ostrel_driver name)
  add_library(ET_${name} MODULE ${ARGN})
  set_target_properties(ET_${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  ostrel_system_charset(ET_${name})
  target_link_libraries(ET_${name} PRIVATE ostrel_drivers_common ostrel_platform)
  add_dependencies(Ostrel ET_${name})
endfunction()
