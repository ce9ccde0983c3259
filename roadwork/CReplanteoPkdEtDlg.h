#pragma once
// "Replanteo de Puntos" of the road: points given by chainage and offset
// staked out one after another. The chainages come from a list (interval,
// element starts, vertical-alignment vertices) or are typed; the side
// buttons put the offset left or right of the alignment. The instrument is
// aimed at each target, every reading of the rod is reduced from the station
// and compared with it (turn, closer or farther, height), and the staked
// point goes to the results file and, on request, the field book.
// CReplanteoPkCodEtDlg stakes out section points by code the same way.
//
// Threads: with a remote-controlled or tracking instrument the readings come
// from the status line's worker through ActualizarSeguimiento, which only
// hands the latest one to the interface thread; everything else (the
// comparison, the texts and the drawing) runs there.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "data/FicheroEje.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "road/IndiceEje.h"
#include "roadwork/LadoSeccion.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/DialogoReplanteoEt.h"
#include "stakeout/LecturasGrabadas.h"

constexpr int IDD_REPLANTEO_PK = 375;
constexpr int IDC_RK_CAD = 1199;
constexpr int IDC_RK_MEDIR = 1144;
constexpr int IDC_RK_GRABAR = 1143;
constexpr int IDC_RK_ETIQUETA_PK = 1111;
constexpr int IDC_RK_PK = 1136;
constexpr int IDC_RK_IZQUIERDA = 1740;
constexpr int IDC_RK_DERECHA = 1741;
constexpr int IDC_RK_D = 1015;
constexpr int IDC_RK_ESTACION = 1377;
constexpr int IDC_RK_LINEA = 1710;
constexpr int IDC_RK_COTA = 1806;
constexpr int IDC_RK_DIRECCION = 1807;
constexpr int IDC_RK_DIFERENCIA = 1808;

// Design elevations from the vertical alignment (and superelevation).
constexpr int MODO_COTA_RASANTE = -1;

class CReplanteoPkdEtDlg : public DialogoReplanteoEt {
public:
    explicit CReplanteoPkdEtDlg(CWnd* padre = nullptr);
    ~CReplanteoPkdEtDlg() override;

    // Given before DoModal; the end chainage is not kept.
    void FijarDatos(int pedirCodigo, double pkInicial, double pkFinal, double intervalo, double desplazamiento,
                    double espesor, int singulares, int vertices, int hayTransversal);
    // An alignment to stake out on instead of the project's: its table and
    // vertical alignment files (the latter may be empty).
    void FijarEjeTemporal(const char* rutaEje, const char* rutaRasante);

    BOOL OnInitDialog() override;
    void OnCancel() override;

    void Medir() override;
    void Grabar();
    void ObjetivoAnterior();
    void ObjetivoSiguiente();
    void PulsarLado();
    virtual void PedirDesplazamientoObjetivo();
    // The chainage field, once the user has finished editing it.
    void CambiarPk();

    // Run by the status line after every poll cycle (remote mode, tracking).
    static void ActualizarSeguimiento(void* dialogo);
    // A reading of the rod (distance, horizontal and zenith angle) as the
    // interface thread handles it: reduced, compared and drawn.
    void TratarLectura(double distancia, double horizontal, double vertical);

    // For the entry dialogs and tests.
    CBrenzCAD& Ventana() { return cad; }
    double PkActual() const { return pk; }
    double Desplazamiento() const { return desplazamiento; }
    int Lado() const { return lado; }
    const VectorOrdenable<double>& ListaPk() const { return listaPk; }
    const Punto3D& Objetivo() const { return puntoObjetivo; }
    const Punto3D& Medido() const { return puntoMedido; }
    double PkMedido() const { return pkMedido; }
    double DesplazamientoMedido() const { return desplazamientoMedido; }

protected:
    CBrenzCAD* VentanaReplanteo() override { return &cad; }
    bool Ocupado() const override { return vistaOcupada != 0; }
    void OlvidarGuia() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCambioPk();

    // What the chainage-and-code dialog does its own way.
    virtual const char* TituloDialogo() const;
    virtual const char* EtiquetaPk() const;
    virtual const char* TextoBotonD() const;
    virtual int CargarSecciones();
    // The target at a chainage on the side: 1 and its X, Y (Z 0) and signed
    // offset; else 0 after its error box (the first target's own with
    // `inicial`).
    virtual int CalcularPuntoObjetivo(double pkObjetivo, int ladoObjetivo, Punto3D* p, double* desp, int inicial);
    virtual int CalcularCotaObjetivo(double pkObjetivo, int ladoObjetivo, double* z);
    virtual std::string TextoObjetivoResultado() const;
    virtual int PreguntaLibreta() const { return 138; }
    virtual int GrupoPreguntaLibreta() const { return 2; }
    virtual int GrabaPuntosMedidos() const { return 1; }
    virtual int ModoDibujoSeguimiento() const { return MODO_VISTA_MAPA; }

    int CargarDatos();
    int CargarEje();
    int CargarRasante();
    int CargarPeraltes();
    // The number after the points file's greatest; 0 when none is left,
    // NUMERO_PUNTO_SIN_LEER when the file cannot be read.
    int SiguienteNumeroPunto();
    void GenerarListaPk();
    void CalcularObjetivoInicial();
    void CrearVistaReplanteo();
    void PrepararObjetivo();
    bool HayObjetivo() const;
    // The target has a design height (the sections or the vertical alignment give one there).
    bool HayCotaObjetivo() const;
    // 0 previous, 1 next.
    void CambiarObjetivo(int sentido);
    void CambiarObjetivoEnPausa(int sentido);
    // The target at (chainage, side) with its design elevation: 1 when it
    // could be computed, the dialog's chainage, side and target then set.
    int MoverObjetivo(double nuevoPk, int nuevoLado);
    void Apuntar();
    void CompararConObjetivo();
    void MostrarTextoObjetivo(double distancia, double lectura, double z);
    void MostrarTextoPk();
    // The pixels a text over the map takes along one line.
    int AnchoTextoDibujo(const std::string& texto);
    void RedibujarTextos();
    void MostrarDiferencias(double giro);
    void EscribirCampoPk();
    // The chainage field after the user typed in it: PK_NUEVO with a
    // chainage of the alignment other than the target's; PK_SIN_CAMBIO when
    // nothing was typed or the text is empty, the target's chainage or off
    // the alignment (the field then shows the target's chainage again);
    // PK_RECHAZADO after the warning for text that is no number, the target
    // and its side shown again and the cursor in the field.
    enum { PK_RECHAZADO = -1, PK_SIN_CAMBIO = 0, PK_NUEVO = 1 };
    int PkTecleado(double* tecleado);
    // A typed chainage becomes the target, on the side the buttons show,
    // before anything acts on the target; PkTecleado's answer.
    int TomarPkTecleado();
    // True while a finger holds one of the side buttons, which has the focus.
    bool ToqueEnLado();
    void GrabarPuntoMedido();
    void Texto(const char* capa, const std::string& texto, int y);
    static void MenuObjetivoAnterior(void* ventana, std::intptr_t dialogo);
    static void MenuObjetivoSiguiente(void* ventana, std::intptr_t dialogo);

    // The alignment, vertical alignment and superelevation in use.
    std::vector<Eje_t> eje;
    int nEje = 0;
    IndiceEje indiceEje;  // of `eje`, built whenever it is loaded
    double pkPrimero = 0.0, pkUltimo = 0.0;
    std::vector<Ras_t> rasante;
    int nRasante = 0;
    std::vector<Per_t> peraltes;
    int nPeraltes = 0;
    std::string rutaEjeTemporal, rutaRasanteTemporal;

    double pkInicial = 0.0;
    int lado = LADO_DERECHO;
    double espesor = 0.0;
    int modoCota = MODO_COTA_RASANTE;
    int hayTransversal = 0;
    double lecturaObjetivo = 0.0;
    double distanciaObjetivo = 0.0;
    double ultimaLectura[3] = {0.0, 0.0, 0.0};
    int medida = 0;
    // The readings taken, and which one the field book holds.
    LecturasGrabadas lecturas;
    double pkMedido = SIN_VALOR_REPLANTEO;
    double desplazamientoMedido = 0.0;
    // The name of the next point recorded; 0: none left, none is recorded;
    // NUMERO_PUNTO_SIN_LEER: the points file is read again first.
    int contadorPuntos = 1;
    int preguntarAlturaCero = 1;
    int modoLectura = 0;
    std::atomic<int> vistaOcupada{0};

    CBrenzCAD cad;
    CBitmapButton botonGrabar, botonMedir;
    CString campoPk;
    int valorLado = LADO_DERECHO;
    int pkEditado = 0;
    int escribiendoPk = 0;

private:

    DECLARE_MESSAGE_MAP()
};
