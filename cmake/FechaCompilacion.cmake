# Writes the program's build date, as "Mmm dd yyyy" with English month names,
# into the source file DESTINO; run at every build (cmake -P). The file is
# rewritten only when the date changes, so a build on the same day compiles
# nothing again and the compiler cache keeps serving it. The date is today's
# in UTC, or that of SOURCE_DATE_EPOCH when set, for a reproducible build.
string(TIMESTAMP _anio "%Y" UTC)
string(TIMESTAMP _mes "%m" UTC)
string(TIMESTAMP _dia "%d" UTC)
set(_meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR _indice "${_mes} - 1")
list(GET _meses ${_indice} _nombre)
set(_texto "// Generated at build time by cmake/FechaCompilacion.cmake.\n\
extern const char* const FECHA_COMPILACION;\n\
const char* const FECHA_COMPILACION = \"${_nombre} ${_dia} ${_anio}\";\n")
set(_anterior "")
if(EXISTS "${DESTINO}")
  file(READ "${DESTINO}" _anterior)
endif()
if(NOT _anterior STREQUAL _texto)
  file(WRITE "${DESTINO}" "${_texto}")
endif()
