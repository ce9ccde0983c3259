#pragma once
// "Lectura de Estaciones": from the station the instrument stands on, the
// crew reads other stations, known bases and new points that become bases,
// on face I and face II, as averaged series or motorised face pairs, or
// angles only. Every reading is an "E" line of the field book, appended to
// the file at once and kept in memory, which is written back whole when the
// dialog ends. Readings are reduced from the last orientation, optionally
// stored as bases, and the first reading to a target whose direction is
// known can orient the instrument. The book is held compactly; a reading is
// expanded to a whole record only where it is shown, averaged or offset.
#include "app/Vector.h"
#include <cstdint>
#include <string>

#include "app/Configuracion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/LecturaEntera.h"
#include "data/LevantamientoCompacto.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"

constexpr int IDD_LEER_ESTACIONES = 230;
constexpr int IDC_LE_OBJETIVO = 1313;
constexpr int IDC_LE_ETIQUETA_OBJETIVO = 1066;
constexpr int IDC_LE_BASE = 1378;
constexpr int IDC_LE_ETIQUETA_BASE = 1135;
constexpr int IDC_LE_POSICION = 1377;
constexpr int IDC_LE_JALON = 1371;
constexpr int IDC_LE_ETIQUETA_JALON = 1132;
constexpr int IDC_LE_CODIGO = 1370;
constexpr int IDC_LE_ETIQUETA_CODIGO = 1224;
constexpr int IDC_LE_TIPO = 1616;
constexpr int IDC_LE_MARCO_DIRECTA = 1249;
constexpr int IDC_LE_MARCO_INVERSA = 1250;
constexpr int IDC_LE_DIST_I = 1340;
constexpr int IDC_LE_HZ_I = 1339;
constexpr int IDC_LE_V_I = 1341;
constexpr int IDC_LE_DESN_I = 1197;
constexpr int IDC_LE_DIST_II = 1342;
constexpr int IDC_LE_HZ_II = 1348;
constexpr int IDC_LE_V_II = 1349;
constexpr int IDC_LE_DESN_II = 1351;
constexpr int IDC_LE_ETIQUETA_DIST_I = 1187;
constexpr int IDC_LE_ETIQUETA_HZ_I = 1188;
constexpr int IDC_LE_ETIQUETA_V_I = 1189;
constexpr int IDC_LE_ETIQUETA_DESN_I = 1193;
constexpr int IDC_LE_ETIQUETA_DIST_II = 1190;
constexpr int IDC_LE_ETIQUETA_HZ_II = 1191;
constexpr int IDC_LE_ETIQUETA_V_II = 1192;
constexpr int IDC_LE_ETIQUETA_DESN_II = 1194;
constexpr int IDC_LE_X = 1374;
constexpr int IDC_LE_Y = 1375;
constexpr int IDC_LE_Z = 1376;
constexpr int IDC_LE_ETIQUETA_X = 1457;
constexpr int IDC_LE_ETIQUETA_Y = 1458;
constexpr int IDC_LE_ETIQUETA_Z = 1459;
constexpr int IDC_LE_LINEA = 1710;
constexpr int IDC_LE_MEDIR = 1345;
constexpr int IDC_LE_DESPLAZADA = 1350;
constexpr int IDC_LE_EDITAR = 1257;
constexpr int IDC_LE_GRAFICO = 1056;
constexpr int IDC_LE_CONFIG = 1102;
constexpr int IDC_LE_EQUIPO = 1103;
constexpr int IDC_LE_INFO = 1021;
constexpr int IDC_LE_CALCULAR = 1009;
constexpr int IDC_LE_BUSCAR = 1020;
constexpr int IDC_LE_EJECUTAR_INVERSO = 1281;
constexpr int IDC_LE_GIRAR_INVERSO = 1650;
constexpr int IDC_LE_CIRCULO_INVERSO = 1347;
constexpr int IDC_LE_ORIENTACION_AUTO = 1256;

// The last target whose coordinates were stored as a base; drawn by the
// station readings' drawing window.
extern Bse_t UltimaBaseCalculada;
// The azimuth (gon) the last automatic orientation set on the circle; -1 when none.
extern double DireccionOrientacionAuto;
// 1 when the instrument read back another direction after the last
// automatic orientation and the difference became the orientation correction.
extern int OrientacionAutoConCorreccion;

class CBrenzCAD;
class CCadDlg;
class CComboSufCodigos;

class CLeaLeerEstDlg : public CDialogoBRENZO {
public:
    explicit CLeaLeerEstDlg(CWnd* padre = nullptr);
    ~CLeaLeerEstDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The measuring operations: 1 stored or done, 0 not.
    int Medir();
    int ProcesarLectura();
    int AplicarOrientacionAutomatica(const char* objetivo, double d, double* hz, double v);
    int CodigosDeLectura(char* leidos, char* codigo);
    int GrabarLectura(const char* objetivo, double hz, double v, double d, double h, const char* codigo);
    int GrabarLecturaAngular(const char* objetivo, double hz, double v, double h);
    int GrabarLinea(const char* objetivo, double hz, double v, double d, double h, const char* codigo,
                    const std::string& linea);
    // Before a reading goes to the field book: the book's last station line
    // brought to this set-up (ActualizarEstacionLibreta). 0 when refused.
    int EstacionLibretaAlDia();
    int CoordenadasDeLectura(const char* objetivo, double d, double hz, double v, double h, const char* codigo,
                             Punto3D* p);
    void MostrarLecturaCirculoDirecto(double d, double hz, double v, const Punto3D* p);
    int ProcesarCirculoInverso();
    void ProcesarLecturaAngular();
    int OrientacionAutomatica();
    int MedirSerie();
    int MedirDosCirculos();
    int MedirDosCirculosSerie();
    int MedirDesplazada();
    int MedirBaseConNombre();
    int GrabarBaseCalculada(const char* nombre, double x, double y, double z, const char* codigo);

    // Drawing-window callbacks: the fill runs in the drawing dialog's worker
    // and touches only the view; the others run on the user-interface thread.
    static void RellenarGrafico(CBrenzCAD* ventana, void* dialogo);
    static void InfoPuntoGrafico(CBrenzCAD* ventana, std::intptr_t dialogo);
    static void MedirBaseDesdeGrafico(void* dialogo, std::intptr_t ventana);
    static void AlturaJalonDesdeGrafico(void* dialogo, std::intptr_t ventana);

    void CalcularEstacion();
    void MostrarInfoOrientacion();
    void LimpiarLecturas();
    // The values of the last reading go while the instrument measures the
    // target named: all of them, but for a face-left reading of that target
    // still waiting for its face-right one.
    void LimpiarAntesDeLeer(const char* objetivo);

    char rutaLevantamiento[256] = {};
    int CirculoDirectoPendiente = 0;
    const LevantamientoCompacto& Levantamiento() const { return levantamiento; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnMedir();
    afx_msg void OnDesplazada();
    afx_msg void OnCambioTipo();
    void EditarLibreta();
    void ConfigurarToma();
    void ConfigurarEquipo();
    void BuscarPrisma();
    void MostrarGrafico();
    void GirarCirculoInverso();
    void EjecutarCirculoInverso();
    void OnCirculoInverso();
    void OnOrientacionAuto();

    int MedirExterna(int (*leer)(double*, double*, double*, int), int n);
    void RellenarBases();
    void ActualizarEtiquetas();
    int ComprobarAlturaJalon();
    int ModoLectura();
    void Objetivo(char* objetivo);
    void FijarObjetivo(const char* objetivo);
    int EsLaEstacion(const char* objetivo) const;
    void MensajeJalon(int grupo, int numero);
    // The pole height typed: 1 with it. 0 for an empty box, told with
    // (EST 6, `vacio`) unless `vacio` is 0, or for a text that is no height,
    // refused in the box.
    int AlturaJalon(double* altura, int vacio);
    void MostrarCoordenadas(const Punto3D& p);
    void MostrarDistancia(CString& texto, double d, double v);
    void LeerLevantamiento(const char* ruta);
    void AnadirLectura(const char* objetivo, double hz, double v, double d, double h, const char* codigo);
    void EscribirLevantamiento();

    LevantamientoCompacto levantamiento;
    // Whether the book in memory holds every record of the file, so that it
    // may be written back when the dialog ends.
    LecturaEntera libretaEntera;
    // 1 once memory holds what the file does not (a reading an offset or a
    // reciprocal check took out): every reading is in the file already, so
    // the end writes the book back only then.
    int libretaCambiada = 0;
    // The field-book line of the reading stored last, as it was written;
    // while an offset is measured, the line of the reading it comes from,
    // which the offset's line replaces in the file in one rewrite (1 once it
    // has; 0 when it was appended instead and the rewrite at the end drops
    // the reading's line).
    std::string ultimaLineaLibreta, lineaAReemplazar;
    int lineaReemplazada = 0;
    Vector<Bse_t> nombres{64};
    Configuracion_t copia{};
    CComboSufCodigos* codigos = nullptr;
    // The drawing window while its button runs.
    CCadDlg* grafico = nullptr;
    // The last instrument reading and the external one (series, face pair, offset).
    double distanciaLeida = 0.0, horizontalLeido = 0.0, verticalLeido = 0.0;
    double distanciaExterna = -1.0, horizontalExterno = -1.0, verticalExterno = -1.0, alturaExterna = -1.0;
    int LecturaPromediada = 0;
    int LecturaDesplazada = 0;
    double UltimaLecturaGrabada = -1.0;
    int OrientacionPorCoordenadas = 0;
    int MedidaDesdeGrafico = 0;
    int ComprobarJalonPendiente = 1;
    // The target of the face-left reading on screen.
    std::string objetivoCirculoDirecto;
    CFont fuenteValores;

    CString textoDistI, textoHzI, textoVI, textoDesnI;
    CString textoDistII, textoHzII, textoVII, textoDesnII;
    CString textoX, textoY, textoZ, textoLinea;
    CComboBox comboObjetivo, comboJalon, comboTipo;
    CBitmapButton botonMedir, botonDesplazada, botonEditar, botonGrafico, botonConfig, botonEquipo, botonInfo,
        botonBuscar, botonEjecutarInverso;

    DECLARE_MESSAGE_MAP()
};

// The station-and-measurement menu's opener: the station check, the dialog
// on the project's field book, and the remote mode's stop afterwards.
void LeerEstaciones();
