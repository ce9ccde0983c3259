#pragma once
// The project file: a fixed text of 47 lines that names the data file of
// each kind in use, then an optional general-data block.
#include <string>
#include <string_view>

#include "app/Vector.h"
#include "data/Cadena.h"
#include "data/Proyecto.h"


constexpr int LINEAS_PROYECTO = 47;
constexpr int VERSION_PROYECTO = 8;

// The project types of line 4.
enum TipoProyecto { PROYECTO_ET = 0, PROYECTO_GPS = 1, PROYECTO_TUNEL = 2 };

// All files of a project, for display.
struct RutasProyecto_t {
    char rutas[18][257];
};

class FicheroProyecto {
public:
    FicheroProyecto();

    int LeerVersion(const char* proyecto);
    int LeerTipo(int& tipo, const char* proyecto);
    int Leer(const char* proyecto);
    int Guardar(const char* proyecto);
    int Crear(const char* proyecto, int tipo);
    int LeerRuta(char* valor, int tipo, const char* proyecto);
    int AsignarRuta(const char* ruta, int tipo, const char* proyecto);
    int QuitarRuta(const char* ruta, int tipo, const char* proyecto);
    // Takes `anterior` out and puts `ruta` in, in one rewrite of the file.
    int ReemplazarRuta(const char* anterior, const char* ruta, int tipo, const char* proyecto);
    // 0 when the path is refused (told to the user) for being longer than a
    // path the program keeps or than the key's line holds; nothing changes.
    int PonerClave(const char* clave, const char* valor);
    void BorrarClave(const char* clave, const char* valor);
    int ComprobarFicheros(const char* proyecto);
    int LeerRutas(RutasProyecto_t& rutas, const char* proyecto);
    int LeerListaTransversales(Vector<Cadena_t>& lista, const char* proyecto);
    int LeerListaImagenes(Vector<Cadena_t>& lista, const char* proyecto);
    int LeerListaShapes(Vector<Cadena_t>& lista, const char* proyecto);

private:
    char LineasFichero[LINEAS_PROYECTO][256];
    char LineaExtra[256];
    char DatoGeneral2[256];
    char DatoGeneral8[256];
    char DatoGeneral1[256];
    double DatoGeneral3;
    double DatoGeneral5, DatoGeneral6, DatoGeneral7;
    char DatoGeneral4[256];
    char DatoGeneral9[256];
    char LineaGeneral2[32];
    double CoordenadasGenerales[3];
    int EnteroGeneral1, EnteroGeneral2;
    // The version the file had when read: an older one is upgraded and saved.
    int versionLeida;

    int LeerDatosGenerales(std::string_view linea);
    void EscribirDatosGenerales(std::string& salida) const;
    int ActualizarVersionAntigua();
    int LeerLista(Vector<Cadena_t>& lista, const char* clave, const char* proyecto);
};

int TieneDatosGeneralesProyecto(const char* proyecto);

int LeerRutaProyecto(char* valor, int tipo, const char* proyecto);
int AsignarRutaProyecto(const char* ruta, int tipo);
// 1 when `ruta` fits the current project's line of `tipo` as that line
// would keep it (outside the project's folder the whole path); otherwise the
// user is told how long it may be, and 0. Asked before work that only the
// project's line would make worth doing.
int RutaCabeEnProyecto(const char* ruta, int tipo);
int QuitarRutaProyecto(const char* ruta, int tipo);
// The current project's entry of `tipo` changed from `anterior` to `ruta` in
// one rewrite: a failure leaves the project file as it was (and is told).
int ReemplazarRutaProyecto(const char* anterior, const char* ruta, int tipo);
int ComprobarFicherosProyecto(const char* proyecto);
int CrearProyecto(const char* proyecto, int tipo);
int LeerRutasProyecto(RutasProyecto_t& rutas, const char* proyecto);
int LeerTipoProyecto(int& tipo, const char* proyecto);
int LeerTransversalesProyecto(Vector<Cadena_t>& lista);
int LeerImagenesProyecto(Vector<Cadena_t>& lista);
int LeerShapesProyecto(Vector<Cadena_t>& lista);
int ComprobarVersionProyecto(const char* proyecto);

// Path rules: a file in the project's folder is stored by its bare name.
void QuitarCarpetaProyecto(char* ruta);
// The rule that completes a stored name, for any name the user gives: a
// name without a folder is the current project's file; a path with one is
// kept, and an empty name stays empty. The path may come out longer than
// the program keeps (RutaCabe): every reader of the project refuses it then.
std::string RutaEnProyecto(const std::string& ruta);

// The current project's file of a kind; an error box when it names none.
int RutaBases(char* ruta);
int RutaEje(char* ruta, int avisar);
int HayEje();
int RutaLevantamiento(char* ruta);
int HaySuperficie();
int RutaRasante(char* ruta);
int RutaPeraltes(char* ruta);
int RutaCodigos(char* ruta);
int RutaPuntos(char* ruta);
int RutaTunel(char* ruta);

// The drawing companion of the cartography file is built by the exchange
// subsystem, which sits above this one: it hands its converter down here.
// The converter answers 1 when it wrote rutaBin from rutaDxf.
using ConversorDXF = int (*)(const char* rutaDxf, const char* rutaBin);
ConversorDXF FijarConversorDXF(ConversorDXF conversor);
