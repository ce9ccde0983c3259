# ostrel_compiler_cache(ROOT): ccache as the compiler launcher, when installed,
# set up so that a fresh clone in another folder (as CI makes for every run)
# finds what the last clone compiled, in every build folder under ROOT:
#  - CCACHE_BASEDIR: paths under ROOT reach the compiler relative to the build
#    folder, so the command lines, __FILE__ and the include lines read alike;
#  - CCACHE_NOHASHDIR: the build folder is no part of the key (the debug
#    information then names the folder of the clone that compiled it first);
#  - CCACHE_SLOPPINESS: compilations that use a precompiled header can be
#    cached (nothing of ours uses __DATE__ or __TIME__).
# The cache itself stays where ccache keeps it by default.
function(ostrel_compiler_cache root)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  set(_ccache ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${root} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_ccache} PARENT_SCOPE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_ccache} PARENT_SCOPE)
endfunction()
