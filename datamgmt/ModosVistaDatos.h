#pragma once
// The tool modes of the data views (bases, template lines, surface): the same
// numbers in every view, set by its picture buttons.
enum ModoVistaDatos {
    MODO_VISTA_ACERCAR = 0,
    MODO_VISTA_ALEJAR = 1,
    MODO_VISTA_VENTANA = 2,
    MODO_VISTA_EXTENSION = 3,
    MODO_VISTA_ANTERIOR = 4,
    MODO_VISTA_DESPLAZAR = 5,
    MODO_VISTA_INFORMACION = 6,
    MODO_VISTA_PERFIL_RAPIDO = 7,
};
