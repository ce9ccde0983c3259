# The system's own code keeps its texts in Windows-1252, as its files and
# catalogues do; its sources stay UTF-8 and the compiler converts the
# literals. g++ does it itself (-fexec-charset). clang only writes UTF-8
# literals, so for clang every source of the system is first converted to
# Windows-1252 into a mirror of the tree beside the build and compiled from
# there as it stands: its literals then keep the bytes g++ gives them. The
# mirror's headers come before the tree's in the include path; an edited
# source configures again and is converted anew.

set(OSTREL_CP1252_ROOT ${CMAKE_BINARY_DIR}/cp1252)
# Folders whose sources may be compiled in the system's character set.
set(OSTREL_CP1252_FOLDERS ${OSTREL_SUBSYSTEMS} programa compartido resources/dialogs drivers plugins tests bench)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(_list ${CMAKE_BINARY_DIR}/cp1252-sources.txt)
  set(_files)
  foreach(dir IN LISTS OSTREL_CP1252_FOLDERS)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND _files ${_found})
  endforeach()
  list(FILTER _files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/(fixtures|platform)/")
  list(REMOVE_DUPLICATES _files)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_files})
  string(REPLACE ";" "\n" _lines "${_files}")
  file(WRITE ${_list} "${_lines}\n")
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/cmake/convert-cp1252 ${CMAKE_SOURCE_DIR} ${OSTREL_CP1252_ROOT} ${_list}
    RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "Cannot convert the system's sources to Windows-1252")
  endif()
endif()

# ostrel_system_charset(TARGET): the target's sources are the system's code.
function(ostrel_system_charset target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP1252)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_mirrored)
  foreach(src IN LISTS _sources)
    get_filename_component(_abs ${src} ABSOLUTE BASE_DIR ${_dir})
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_abs})
    if(EXISTS ${OSTREL_CP1252_ROOT}/${_rel} AND NOT _rel MATCHES "^\\.\\.")
      list(APPEND _mirrored ${OSTREL_CP1252_ROOT}/${_rel})
    else()
      list(APPEND _mirrored ${src})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${_mirrored})
  target_include_directories(${target} BEFORE PRIVATE ${OSTREL_CP1252_ROOT})
  target_compile_options(${target} PRIVATE -Wno-invalid-source-encoding)
endfunction()
