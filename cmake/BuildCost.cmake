# What a build costs, and the settings that keep it small enough for a
# two-core machine (CI runs there, cold, within its time).
#
# Where the time went before these settings (a cold build, 8 cores): nine
# tenths compiling, three fifths of it the tests; a test source of 700 lines
# took 18 s, of which 5 s parsing the same headers as its neighbours and most
# of the rest optimising and describing GoogleTest's macro expansions.
#  - Unity builds: each library and test program compiles its sources in
#    batches, one translation unit per batch, so the shared headers are parsed
#    once a batch. Names local to a source file (unnamed namespaces, statics)
#    must then be unique within its folder. OSTREL_UNITY=OFF compiles file by
#    file, for a developer who edits one file of a large batch all day.
#  - Debug information: line tables only (-g1), enough for a backtrace with
#    file and line; CMAKE_BUILD_TYPE=Debug gives full information. The
#    sanitized build optimises less (-O1): its checks cost more than the
#    optimiser saves, and its reports keep their frames.
#  - Test code carries no debug information (-g0): GoogleTest names the
#    file and line of a failed check itself. g++ optimises it lightly (-O1):
#    without optimisation it compiled hardly faster and the tests ran longer.
#    The sanitized clang build does not optimise it (-O0): there its
#    instrumented batches compile in less than half the time (65 s to 27 s
#    for the largest). What the tests exercise, the program's code, keeps
#    the build type's flags. CMAKE_BUILD_TYPE=Debug keeps full information.
#  - mold, or else lld, links when installed.

option(OSTREL_UNITY "Compile each target's sources in batches (unity build)" ON)
set(OSTREL_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")
set(CMAKE_UNITY_BUILD ${OSTREL_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${OSTREL_UNITY_BATCH})
# g++ takes the sources of a batch for headers of the batch's file, and warns
# of every unnamed-namespace type that a test or class of theirs uses.
if(OSTREL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

if(OSTREL_SANITIZE)
  set(_optimizacion -O1)
else()
  set(_optimizacion -O2)
endif()
set(CMAKE_C_FLAGS_RELWITHDEBINFO "${_optimizacion} -g1 -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "${_optimizacion} -g1 -DNDEBUG" CACHE STRING "" FORCE)

# The optimisation of test programs, after the build type's own flags.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(OSTREL_TEST_OPTIMIZATION "")
elseif(OSTREL_SANITIZE)
  set(OSTREL_TEST_OPTIMIZATION -O0 -g0)
else()
  set(OSTREL_TEST_OPTIMIZATION -O1 -g0)
endif()

find_program(OSTREL_MOLD mold)
find_program(OSTREL_LLD NAMES ld.lld)
if(OSTREL_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(OSTREL_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# ostrel_unity_by_folder(TARGET): the target's unity batches never mix
# folders, so that a file added to one folder regroups only that folder's
# batches, and names local to a file need only be unique within its folder.
function(ostrel_unity_by_folder target)
  if(NOT OSTREL_UNITY)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  set(_folders)
  foreach(src IN LISTS _sources)
    if(NOT src MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    get_filename_component(_folder ${src} DIRECTORY)
    file(RELATIVE_PATH _folder ${CMAKE_SOURCE_DIR} ${_folder})
    string(MAKE_C_IDENTIFIER "${_folder}" _id)
    if(NOT DEFINED _count_${_id})
      set(_count_${_id} 0)
    endif()
    math(EXPR _batch "${_count_${_id}} / ${OSTREL_UNITY_BATCH}")
    math(EXPR _count_${_id} "${_count_${_id}} + 1")
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${target}_${_id}_${_batch}")
  endforeach()
endfunction()
