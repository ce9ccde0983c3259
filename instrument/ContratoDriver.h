/*
 * Keeps the name, result, parameters and position of each driver entry in one macro list, and
 * expands that list into whatever the program needs. Here it becomes the enum of positions and one
 * pointer type per entry; DriverEstacion.cpp expands it again into the exported names and a lookup
 * from position to type. Loading binds each name to the slot of its enumerator, and a call casts
 * that slot to the pointer type. The cast cannot be checked by the compiler, so a signature in the
 * list has to agree with what the libraries really export.
 */
#pragma once
// The driver contract: the 66 plain entries an instrument driver library may
// export, in binding order, with the arguments the program passes. Angles in
// gon, distances in metres; outputs are caller-owned buffers. The port name of
// AbreCom is a 16-bit text; every other text is 8-bit.
//
// ENTRADA_DRIVER(name, result, parameters, argument names) once per entry.
#define OSTREL_ENTRADAS_DRIVER(ENTRADA_DRIVER)                                                                \
    ENTRADA_DRIVER(AbreCom, int,                                                                              \
                   (const char16_t* puerto, int baudios, int bitsDatos, int bitsParo, int paridad,             \
                    int controlFlujo),                                                                        \
                   (puerto, baudios, bitsDatos, bitsParo, paridad, controlFlujo))                              \
    ENTRADA_DRIVER(CierraCom, int, (), ())                                                                    \
    ENTRADA_DRIVER(LecturaAngular, int, (double* horizontal, double* vertical), (horizontal, vertical))       \
    ENTRADA_DRIVER(LecturaCompleta, int, (double* horizontal, double* vertical, double* distancia),           \
                   (horizontal, vertical, distancia))                                                          \
    ENTRADA_DRIVER(OrientaAparato, int, (double horizontal), (horizontal))                                    \
    ENTRADA_DRIVER(EnviaCoordsBase, int, (double x, double y, double z), (x, y, z))                            \
    ENTRADA_DRIVER(EnviaAlturaAparato, int, (double altura), (altura))                                        \
    ENTRADA_DRIVER(AltaPrecision, int, (int modo), (modo))                                                    \
    ENTRADA_DRIVER(ConexionBluetooth, int, (int activar), (activar))                                          \
    ENTRADA_DRIVER(CambiarModoMedicion, int, (int modo), (modo))                                              \
    ENTRADA_DRIVER(Posicionar, int, (double horizontal, double vertical, int opcion1, int opcion2),           \
                   (horizontal, vertical, opcion1, opcion2))                                                   \
    ENTRADA_DRIVER(PunteroLaser, int, (int activar), (activar))                                               \
    ENTRADA_DRIVER(DirectReflect, int, (int objetivo), (objetivo))                                            \
    ENTRADA_DRIVER(Compensar, int, (), ())                                                                    \
    ENTRADA_DRIVER(EstadoCompensador, int, (int estado), (estado))                                            \
    ENTRADA_DRIVER(DeshabilitarCompensador, int, (), ())                                                      \
    ENTRADA_DRIVER(Bateria, int, (int* nivel), (nivel))                                                       \
    ENTRADA_DRIVER(Enviar, int, (char* texto), (texto))                                                       \
    ENTRADA_DRIVER(Recibir, int, (char* texto), (texto))                                                      \
    ENTRADA_DRIVER(EsRobotizada, int, (), ())                                                                 \
    ENTRADA_DRIVER(EsConfigurable, int, (), ())                                                               \
    ENTRADA_DRIVER(MuestraAngulos, int, (), ())                                                               \
    ENTRADA_DRIVER(BusquedaPrisma, int, (double* horizontal, double* vertical), (horizontal, vertical))       \
    ENTRADA_DRIVER(SoportaBusquedaPrisma, int, (), ())                                                        \
    ENTRADA_DRIVER(ObtenerError, int, (int* numero), (numero))                                                \
    ENTRADA_DRIVER(LeerConfiguracion, int, (const char* ruta), (ruta))                                        \
    ENTRADA_DRIVER(SoportaRC2, int, (), ())                                                                   \
    ENTRADA_DRIVER(DetieneLectura, int, (), ())                                                               \
    ENTRADA_DRIVER(EjecutaLectura, int, (), ())                                                               \
    ENTRADA_DRIVER(LocalizarPrisma, int, (), ())                                                              \
    ENTRADA_DRIVER(EstadoEstacion, int, (int estado), (estado))                                               \
    ENTRADA_DRIVER(CirculoInverso, int, (), ())                                                               \
    ENTRADA_DRIVER(SleepConexion, int, (), ())                                                                \
    ENTRADA_DRIVER(SoportaPrismaLejano, int, (), ())                                                          \
    ENTRADA_DRIVER(SoportaAzimutReplanteo, int, (), ())                                                       \
    ENTRADA_DRIVER(AzimutReplanteo, int, (double azimut), (azimut))                                           \
    ENTRADA_DRIVER(kLecturaAngularTracking, int, (double* horizontal, double* vertical),                      \
                   (horizontal, vertical))                                                                     \
    ENTRADA_DRIVER(ConfEquipo, int, (), ())                                                                   \
    ENTRADA_DRIVER(SoportaConsultas, int, (), ())                                                             \
    ENTRADA_DRIVER(ConsultaModoPrisma, int, (), ())                                                           \
    ENTRADA_DRIVER(DesactivaLaserPorSeguridad, int, (), ())                                                   \
    ENTRADA_DRIVER(BusquedaAutomatica, int, (int activar, int segundos), (activar, segundos))                 \
    ENTRADA_DRIVER(SoportaBusquedaAutomatica, int, (), ())                                                    \
    ENTRADA_DRIVER(PrecisionGiro, int, (int precision), (precision))                                          \
    ENTRADA_DRIVER(SoportaPrecisionGiro, int, (), ())                                                         \
    ENTRADA_DRIVER(TiempoMaximoLectura, int, (int segundos), (segundos))                                      \
    ENTRADA_DRIVER(ActivaRadioFC200, int, (int activar), (activar))                                           \
    ENTRADA_DRIVER(ActivaCompensadores, int, (), ())                                                          \
    ENTRADA_DRIVER(DesactivaCompensadores, int, (), ())                                                       \
    ENTRADA_DRIVER(SoportaNivelElectronico, int, (), ())                                                      \
    ENTRADA_DRIVER(NivelElectronico, int, (double* valor1, double* valor2, double* valor3, double* valor4,    \
                                           int modo),                                                          \
                   (valor1, valor2, valor3, valor4, modo))                                                     \
    ENTRADA_DRIVER(CambioCanalRadioFC200, int, (), ())                                                        \
    ENTRADA_DRIVER(ConfiguraPPM, int, (double ppm), (ppm))                                                    \
    ENTRADA_DRIVER(ActivaTracking, int, (), ())                                                               \
    ENTRADA_DRIVER(ProcLecturaCompletaSD, int, (double* valor1, double* valor2, double* valor3),              \
                   (valor1, valor2, valor3))                                                                   \
    ENTRADA_DRIVER(DetieneTracking, int, (), ())                                                              \
    ENTRADA_DRIVER(SoportaTilt, int, (), ())                                                                  \
    ENTRADA_DRIVER(ConsultaTilt, void, (double* tiltX, double* tiltY, int* correctoX, int* correctoY),        \
                   (tiltX, tiltY, correctoX, correctoY))                                                       \
    ENTRADA_DRIVER(SoportaTracking, int, (), ())                                                              \
    ENTRADA_DRIVER(LecturaTracking, int, (double* distancia, double* horizontal, double* vertical),           \
                   (distancia, horizontal, vertical))                                                          \
    ENTRADA_DRIVER(SoportaNumeroSerie, int, (), ())                                                           \
    ENTRADA_DRIVER(NumeroSerie, int, (char* texto), (texto))                                                  \
    ENTRADA_DRIVER(SoportaTrackingRC, int, (), ())                                                            \
    ENTRADA_DRIVER(ActivaTrackingRC, int, (), ())                                                             \
    ENTRADA_DRIVER(DetieneTrackingRC, int, (), ())                                                            \
    ENTRADA_DRIVER(LocalizarPrismaTracking, int, (), ())

// The entries by position in the table.
enum EntradaDriver {
// Uses only the name and pastes it behind a prefix: AbreCom becomes ENTRADA_AbreCom, followed by a
// comma. The other three parameters must still be declared, because the list hands four arguments
// to whatever macro it is given; the parentheses around a parameter list make its inner commas
// part of one argument. The enum is unscoped, so the prefix also keeps these names apart from
// functions called AbreCom or Enviar. The macro is dropped right after use, as it serves this one
// expansion.
#define OSTREL_ENUMERAR_ENTRADA(nombre, resultado, parametros, argumentos) ENTRADA_##nombre,
    // Numbering starts at 0 and follows the list: AbreCom is 0, CierraCom 1, LecturaAngular 2, and
    // so on to LocalizarPrismaTracking at 65. NUMERO_ENTRADAS_DRIVER comes next and so equals the
    // number of entries, which holds only while it stays last and no enumerator is given a value
    // by hand. It sizes the name table and bounds the binding loop. Moving an entry in the list is
    // harmless to the binding, which goes by name, but everything that includes this header must
    // then be built again, since the positions change.
    OSTREL_ENTRADAS_DRIVER(OSTREL_ENUMERAR_ENTRADA)
#undef OSTREL_ENUMERAR_ENTRADA
    NUMERO_ENTRADAS_DRIVER
};

// Stops the build when an entry is lost or added by accident; adding one on purpose means changing
// the list and this number together. The check covers the count alone. A misspelled name still
// compiles, because names are looked up in the library at run time: the slot stays null and the
// call answers 0, as if the driver lacked the entry. A wrong parameter or result type compiles as
// well and shows only when the driver is called.
static_assert(NUMERO_ENTRADAS_DRIVER == 66, "the driver contract has 66 entries");

// The pointer type of each entry: FuncionDriver_AbreCom, ...
#define OSTREL_TIPO_ENTRADA(nombre, resultado, parametros, argumentos) using FuncionDriver_##nombre = resultado(*) parametros;
// Each entry becomes an alias that ends in its own semicolon, which is why this line has none.
// CierraCom gives FuncionDriver_CierraCom = int(*)(), and LecturaAngular gives int(*)(double*
// horizontal, double* vertical), where the parameter names have no effect on the type. The result
// type matters to the caller's template: an int entry that is not bound answers with a zero of
// that type, while ConsultaTilt, the one void entry, takes a separate branch. The aliases name no
// calling convention, so the libraries have to use the platform's default one.
OSTREL_ENTRADAS_DRIVER(OSTREL_TIPO_ENTRADA)
#undef OSTREL_TIPO_ENTRADA
