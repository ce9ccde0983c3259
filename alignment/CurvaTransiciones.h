#pragma once
// Curve groups built between two straights: a circular arc with an entry
// and an exit clothoid, or two clothoids meeting head to head. The two
// straights are cut at their corner and trimmed at the tangent points; the
// outputs are the caller's elements, overwritten. On failure each output
// holds the catalogue text of the failing step in its MensajeError.
class EtRecta;
class EtCurva;
class EtClotoide;

// Catalogue 0, group 9: why a curve group could not be built.
constexpr int MENSAJE_RADIO_NULO = 40;
constexpr int MENSAJE_PARAMETROS_NULOS = 41;
constexpr int MENSAJE_RECTAS_NO_SE_CORTAN = 42;
constexpr int MENSAJE_CLOTOIDES_SOLAPADAS = 43;
constexpr int MENSAJE_TANGENTE_FUERA = 44;
constexpr int MENSAJE_PRIMERA_TANGENTE_FUERA = 45;
constexpr int MENSAJE_SEGUNDA_TANGENTE_FUERA = 46;

// clotoide1 from recta1's tangent point to the arc, arco, clotoide2 from the
// arc to recta2's tangent point. With `estricto` a tangent point that falls
// off its straight refuses the group; without, that straight stays untrimmed.
int CrearCurvaConTransiciones(EtRecta* recta1, EtRecta* recta2, double radio, double parametro1, double parametro2,
                              int estricto, int cortarEnVertice, EtClotoide* clotoide1, EtCurva* arco,
                              EtClotoide* clotoide2);
// Two clothoids of end radius `radio`, each running from its tangent point
// towards the corner.
int CrearClotoidesEntreRectas(EtRecta* recta1, EtRecta* recta2, double radio, int estricto, int cortarEnVertice,
                              EtClotoide* clotoide1, EtClotoide* clotoide2);
