#pragma once
// Graphic taking of a longitudinal profile (profile mode) or of an alignment
// (alignment mode) on the drawing window: each point asked for is measured,
// reduced from the current station and appended to the points file with the
// reserved code of its mode; a profile point also goes to the profile file
// with its chainage along the polyline taken, and an alignment's table is
// rebuilt from its points. Between runs the state lives only in the files:
// each run rebuilds it from the points' codes and the profile's last chainage.
#include <cstdint>

#include "app/Vector.h"
#include "data/FicheroEje.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroPuntos.h"
#include "geometria/Punto3D.h"

class CBrenzCAD;
class CBrenzcadLeyendoDlg;
class CComboSufCodigos;
class CTomaEjeGraDLG;
class CWnd;

constexpr int MODO_TOMA_PERFIL = 0;
constexpr int MODO_TOMA_EJE = 1;

// Sort order of profile records: by chainage, then by height, ascending.
int CompararPerfil(const void* a, const void* b);
// The profile text of a taken alignment point's code list: the second code
// of two whose first is the reserved code R, the third of three, else empty.
void TextoPerfilDesdeCodigos(char* texto, const char* codigos);

class TomaGraficaEje {
public:
    TomaGraficaEje();
    ~TomaGraficaEje();
    TomaGraficaEje(const TomaGraficaEje&) = delete;
    TomaGraficaEje& operator=(const TomaGraficaEje&) = delete;

    // Profile mode: 1 ready to take points, 0 cancelled or failed.
    int PrepararLongitudinales();
    // Alignment mode; 0 when no points file was chosen.
    int PrepararDesdeEje(const char* rutaEje, int escribirRasante, int escribirPerfil, int asignarProyecto);
    // The taking window; 1 when it ended with OK.
    int Ejecutar(CWnd* padre = nullptr);
    // After OK: the last point may become the end of the profile.
    void CompletarCodigoEstacion();

    int PrepararFicheroPuntos();
    void RecuperarEstadoPerfil();
    int RecuperarEstadoEje();
    // Reads the points file: the number after its greatest (NumerosPunto.h),
    // 0 when none is left, NUMERO_PUNTO_SIN_LEER when it cannot be read.
    int SiguienteNumeroPunto();
    // One reading written to the files; 1 when a point was written.
    int TomarPunto();
    int AnadirPuntoYPerfil(const Lon_t& perfil);
    int AnadirPunto();
    void BorrarUltimoPuntoPerfil();
    void BorrarUltimoPuntoEje();
    int ConstruirEje();
    // The reserved code of the mode, and the start and end markers made from it.
    void CodigosReservados(char* reservado, char* inicio, char* fin) const;
    // The window's text for the last point (and the chainage in alignment mode).
    void MostrarUltimoPunto();

    Punto3D ultimoPunto;
    int modo = MODO_TOMA_EJE;
    Vector<Pun_t> puntos{256};
    char rutaPuntos[256] = {};
    char rutaPerfil[256] = {};
    char nombrePerfil[256] = {};
    char rutaEje[256] = {};
    char nombreEje[256] = {};
    char rutaRasante[256] = {};
    char rutaPerfilEje[256] = {};
    Pun_t punto{};
    double pk = 0.0;
    unsigned char primerPunto = 0;
    unsigned char cerrado = 0;
    unsigned char tomado = 0;
    unsigned char escribirRasante = 0;
    unsigned char escribirPerfil = 0;
    CTomaEjeGraDLG* ventana = nullptr;
    char rutaCodigos[256] = {};
    char codigoExtra[256] = {};
    int siguienteNumero = 0;
    // Until the user has said to measure on a pole of 0 m (ConfirmarJalonCero).
    int preguntarJalonCero = 1;
    CComboSufCodigos* codigos = nullptr;
    // The loader of the first fill, kept to load the drawing again after an
    // undo without its dialog (the undo runs inside the drawing window's
    // menu, which the loader's worker would wait for).
    CBrenzcadLeyendoDlg* cargador = nullptr;

private:
    int HayUltimoPunto() const;
    void OlvidarUltimoPunto();
    void PrepararCodigos();
    // The taken points of this profile or alignment in the points file, and
    // the file's last chainage; 0 when the points file cannot be read.
    int PuntosTomados(Vector<Pun_t>& tomados, double* ultimoPk);
    // The points file read for an undo: 1 when its last record is a point of
    // this taking (with whether it opened it), 0 after the message that it is
    // another point, -1 after the message that there are no points.
    int LeerUltimoPuntoTomado(Vector<Pun_t>& registros, bool* abria);
};

// The window's callbacks: fill the drawing, take a point (the measure key
// and the menu option), the title-bar pop-up and the menu actions.
void DibujarTomaPerfil(CBrenzCAD* ventana, void* controlador);
void TomarPuntoPerfil(CBrenzCAD* ventana, void* controlador);
void MenuTomaPerfil(void* dialogo, int valor);
void EditarCodigoToma(void* controlador, std::intptr_t ventana);
void DeshacerPuntoPerfil(void* controlador, std::intptr_t ventana);
void DibujarTomaEje(CBrenzCAD* ventana, void* controlador);
void TomarPuntoEje(CBrenzCAD* ventana, void* controlador);
void MenuTomaEje(void* dialogo, int valor);
void DeshacerPuntoEje(void* controlador, std::intptr_t ventana);
void CambiarNumeroPunto(void* dialogo, int valor);
void PropiedadesVista(void* dialogo, int valor);
void CapasVista(void* dialogo, int valor);

// The data-collection menu's profile taking, in the order the entry runs it.
void TomaGraficaPerfiles(CWnd* padre);
