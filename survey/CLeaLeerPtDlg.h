#pragma once
// "Lectura de Puntos": the crew's point survey. Each measurement (button,
// measure key, timer) reads the instrument, appends a "P" line to the field
// book, reduces the reading from the last orientation and stores the coded
// point in the points file. The field book is kept in memory as well and
// written back whole when the dialog ends.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPerfil.h"
#include "data/FicheroPuntos.h"
#include "data/LecturaEntera.h"
#include "data/LevantamientoCompacto.h"
#include "datamgmt/DibujoCodigos.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"

constexpr int IDD_LEER_PUNTOS = 229;
constexpr int IDC_LP_NUMERO = 1342;
constexpr int IDC_LP_ETIQUETA_NUMERO = 1111;
constexpr int IDC_LP_JALON = 1371;
constexpr int IDC_LP_ETIQUETA_JALON = 1132;
constexpr int IDC_LP_CODIGO = 1370;
constexpr int IDC_LP_ETIQUETA_CODIGO = 1224;
constexpr int IDC_LP_MODO = 1616;
constexpr int IDC_LP_H = 1339;
constexpr int IDC_LP_V = 1341;
constexpr int IDC_LP_DR = 1340;
constexpr int IDC_LP_ETIQUETA_H = 1177;
constexpr int IDC_LP_ETIQUETA_V = 1173;
constexpr int IDC_LP_ETIQUETA_DR = 1172;
constexpr int IDC_LP_X = 1374;
constexpr int IDC_LP_Y = 1375;
constexpr int IDC_LP_Z = 1376;
constexpr int IDC_LP_ETIQUETA_X = 1174;
constexpr int IDC_LP_ETIQUETA_Y = 1175;
constexpr int IDC_LP_ETIQUETA_Z = 1176;
constexpr int IDC_LP_BASE = 1378;
constexpr int IDC_LP_ORIENTACION = 1377;
constexpr int IDC_LP_MARCO_LECTURA = 1087;
constexpr int IDC_LP_MARCO_COORDENADAS = 1133;
constexpr int IDC_LP_ETIQUETA_BASE = 1135;
constexpr int IDC_LP_LINEA = 1710;
constexpr int IDC_LP_MEDIR = 1347;
constexpr int IDC_LP_AUTOMATICO = 1850;
constexpr int IDC_LP_PRUEBA = 1269;
constexpr int IDC_LP_EDITAR_LECTURA = 1257;
constexpr int IDC_LP_EDITAR_PUNTOS = 1258;
constexpr int IDC_LP_GRAFICO = 1056;
constexpr int IDC_LP_BUSCAR = 1348;
constexpr int IDC_LP_CONFIG = 1349;
constexpr int IDC_LP_DESPLAZADO = 1350;
constexpr int IDC_LP_EQUIPO = 1352;
constexpr int IDC_LP_INICIO_LINEA = 1418;
constexpr int IDC_LP_FIN_LINEA = 1419;
// Kept from an older layout, hidden in the template.
constexpr int IDC_LP_OCULTO1 = 1343;
constexpr int IDC_LP_OCULTO2 = 1344;
constexpr int IDC_LP_OCULTO3 = 1199;
constexpr int IDC_LP_REP = 1351;
constexpr int IDC_LP_OCULTO4 = 1447;

constexpr int TEMPORIZADOR_CAPTURA = 1551;

// Running profile: a point with its cumulative plan distance from the first.
struct tempLon_t {
    double x, y, z;
    double distancia;
};

class CBrenzCAD;
class CBrenzcadLeyendoDlg;
class CCadDlg;
class CComboSufCodigos;

class CLeaLeerPtDlg : public CDialogoBRENZO {
public:
    explicit CLeaLeerPtDlg(CWnd* padre = nullptr);
    ~CLeaLeerPtDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The measure cycle: 0 stopped before storing (the reason was shown),
    // 1 ran to its end (a point stored, or the number field refused).
    int Medir();
    // The number proposed at opening: after the greatest point number of the
    // points, the field book and the lines of both passed over
    // (SiguienteNumeroFicheroPuntos with the field book). 0, and the answer 0, when none is left;
    // NUMERO_PUNTO_SIN_LEER, and 0, when the points file could not be read;
    // NUMERO_PUNTO_LIBRETA_SIN_LEER, and 0, when the field book could not.
    int SiguienteNumeroPunto(int* numero);
    static void CalcularPerfilCodigo(const Vector<Pun_t>& puntos, Vector<tempLon_t>& perfil, const char* nombre);
    static void AnadirPerfilCodigo(Vector<tempLon_t>& perfil, const Pun_t& punto, double* pk, double* cota);

    // Measures for the drawing window, whose callback pauses and resumes
    // around it; the cycle's result.
    int MedirDesdeGrafico();
    // The open drawing window's rod marker goes: the reading that put it
    // there is no longer the rod as it stands (a reading starts or failed).
    // The status polling brings it back with the next reading of the rod.
    static void OcultarMarcadorGrafico();

    // The drawing window's callbacks (view, this dialog).
    static void RellenarGrafico(CBrenzCAD* vista, void* dialogo);
    static void MedirGrafico(CBrenzCAD* vista, void* dialogo);
    static void InfoElementoGrafico(CBrenzCAD* vista, void* dialogo);
    // Its title-bar button (this dialog, unused) and menu options (this
    // dialog, the view).
    static void MenuGrafico(void* dialogo, int valor);
    static void CodigosGrafico(void* dialogo, std::intptr_t vista);
    static void NumeroPuntoGrafico(void* dialogo, std::intptr_t vista);
    static void AlturaJalonGrafico(void* dialogo, std::intptr_t vista);
    static void MedirGraficoMenu(void* dialogo, std::intptr_t vista);
    static void PropiedadesGrafico(void* dialogo, int valor);
    static void CapasGrafico(void* dialogo, int valor);
    static void EditarPuntosGrafico(void* dialogo, int valor);
    static void EditarLecturaGrafico(void* dialogo, int valor);

    char rutaLevantamiento[256] = {};
    int modoPerfil = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnTimer(UINT_PTR id);
    void OnMedir();
    void ConmutarCapturaAutomatica();
    void EditarLevantamiento();
    void EditarPuntos();
    // The tools beside the measure cycle.
    void LecturaPrueba();
    void BuscarPrisma();
    void Configurar();
    void CambiarModo();
    void ConfigurarEquipo();
    void MedirPuntoDesplazado();
    void AbrirGrafico();
    void MarcarInicioLinea();
    void MarcarFinLinea();
    void MarcarLinea(const char* marca);
    // H, V and Dr of a reading by the display rule, its target height taken
    // for the height difference.
    void MostrarValoresLectura(double d, double hz, double v, double alturaPrisma);

    void MostrarEtiquetas();
    void LimpiarLectura();
    int ComprobarAlturaJalon();
    int ModoLectura();
    int ValidarCampos();
    int CodigoReservado(const char* codigo);
    int NumeroRepetido(int& numero);
    // The number field shows `siguiente`; 0, none left: it is emptied for
    // the user to type one, and the user is told. While the points file
    // could not be read it is emptied too: the file may hold any number,
    // so only one the user types is stored (the opening told the file).
    void ProponerNumero(int siguiente);
    // 1 when the reading's line reads back from the field book; otherwise
    // the user is told and nothing is written.
    int LecturaEscribible(int numero, double hz, double v, double d, const char* codigo);
    int EscribirLineaLibreta(int numero, double hz, double v, double d, const char* codigo);
    // The reading reduced from the last orientation to the point it stores.
    Pun_t PuntoReducido(int numero, double hz, double v, double d, const char* codigo);
    int HayFicheroPuntos() const;
    // The point into the points file after its reading went to the field
    // book: 1 stored; 0 refused, and the reading's line taken out of the
    // field book again; -1 refused while the field book keeps the line.
    int GuardarPuntoLectura(const Pun_t& punto);
    // The point stored (in the points file when `enFichero`) becomes the
    // last one, and replaces its namesake among the points held.
    void AlmacenarPunto(int numero, const Pun_t& punto, int enFichero, const char* validado);
    // Profile mode: the profile file found, its records and running profile.
    void CargarPerfil();
    // Profile mode: the point's chainage and elevation into the profile file.
    void AnadirAlPerfil(const Pun_t& punto);
    void MostrarLectura(double d, double hz, double v);
    // The field book and the points file read into memory, and the field
    // book written back over its file.
    void CargarLevantamiento();
    void CargarPuntos();
    void EscribirLevantamiento();

    char rutaPuntos[256] = {};
    char rutaBases[256] = {};
    char rutaCodigos[256] = {};
    // Searched and appended to, then written back: held compactly.
    LevantamientoCompacto levantamiento;
    Vector<Pun_t> puntos{256};
    // Whether the field book and the points in memory hold every record of
    // their files, so that they may be written back when the dialog ends.
    LecturaEntera libretaEntera, puntosEnteros;
    // 1 when the points file, or the field book, is there but its last read
    // failed: no number is proposed, since one counted on from the part read
    // could be taken.
    int puntosSinLeer = 0, libretaSinLeer = 0;
    // 1 once memory holds what its file does not (a reading an offset
    // replaced, a point a repeated number replaced): every other change is
    // in the file already, so the end writes back only these.
    int libretaCambiada = 0, puntosCambiados = 0;
    // The field-book line of the reading stored last, as it was written.
    std::string ultimaLineaLibreta;
    // While an offset is measured, the line of the reading it comes from:
    // the offset's line takes its place in the file, in one rewrite, so the
    // book never holds both. 1 once it has; 0 when the offset's line had to
    // be appended (the reading's line was no longer the book's last), and
    // the reading's line goes when the book is written back.
    std::string lineaAReemplazar;
    int lineaReemplazada = 0;
    // The names of the points on lines of the two files that their readers
    // passed over: no new point takes one of them unasked.
    std::vector<std::string> noLeidosLibreta, noLeidosPuntos;
    Vector<Bse_t> bases{64};
    Pun_t ultimoPunto{};
    char codigoRecordado[257] = {};
    CComboSufCodigos* codigos = nullptr;
    Vector<DibujoCodigos> lineasCodigos{16};
    char rutaPerfil[256] = {};
    char nombrePerfil[256] = {};
    Vector<Lon_t> perfil{64};
    Vector<tempLon_t> puntosPerfil{64};
    // The drawing window while it is open, and what loaded its data.
    CCadDlg* grafico = nullptr;
    CBrenzcadLeyendoDlg* cargador = nullptr;
    int desdeGrafico = 0;
    int comprobarJalon = 1;
    int desplazado = 0;
    double distanciaDesplazado = 0.0, horizontalDesplazado = 0.0, verticalDesplazado = 0.0;
    double alturaDesplazado = 0.0;
    UINT_PTR temporizador = 0;
    int temporizadorActivo = 0;
    int temporizadorOcupado = 0;
    CFont fuenteValores;
    Punto3D coordenadas{};
    int hayCoordenadas = 0;

    CString numero;
    CString textoH, textoV, textoDr, textoX, textoY, textoZ;
    CString textoLinea;
    CComboBox comboJalon;
    CComboBox comboModo;
    CBitmapButton botonMedir, botonAutomatico, botonPrueba, botonEditarLectura, botonEditarPuntos, botonBuscar,
        botonConfig, botonDesplazado, botonEquipo, botonGrafico;

    DECLARE_MESSAGE_MAP()
};

// The data-collection menu's opener: the station check, the dialog on the
// project's field book, and the remote mode's stop afterwards.
void LeerPuntos();
