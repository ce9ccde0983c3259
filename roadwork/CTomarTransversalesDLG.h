#pragma once
// The cross-section survey: section after section at the chainages its data
// entry prepared, each point measured with the instrument is located against
// the section line, checked against the tolerance and the section's width,
// and recorded three ways: a coded point appended to the points file, a "P"
// observation appended to the field book and a point of the section, which
// reaches the cross-section file when the section is left. The drawing
// window shows the project's data and the current section.
#include <atomic>
#include <string>
#include <vector>

#include "app/Vector.h"
#include "app/dialogs/GuardadoAlAceptar.h"
#include "cad/CCadDlg.h"
#include "data/FicheroEje.h"
#include "data/FicheroPuntos.h"
#include "data/LecturaEntera.h"
#include "datamgmt/DibujoCodigos.h"
#include "road/Transversal.h"
#include "roadwork/SeccionesToma.h"

// The window shares its template with the graphic taking window.
constexpr int IDD_TOMAR_TRANSVERSALES = 741;
constexpr int IDC_TT_DIBUJO = IDC_CAD_DIBUJO;
constexpr int IDC_TT_ESTADO = 1472;
constexpr int IDC_TT_LINEA = 1710;
constexpr int IDC_TT_MEDIR = 1196;

// Options of the drawing window's menu (normal, pressed bitmaps).
constexpr int BMP_TT_MEDIR = 590;
constexpr int BMP_TT_SECCION_ANTERIOR = 669, BMP_TT_SECCION_ANTERIOR_PULSADO = 668;
constexpr int BMP_TT_SECCION_SIGUIENTE = 667, BMP_TT_SECCION_SIGUIENTE_PULSADO = 666;

// Half the length of the section line across the alignment (m).
constexpr double SEMILONGITUD_LINEA_SECCION = 1000.0;

enum { SECCION_ANTERIOR = 0, SECCION_SIGUIENTE = 1, SECCION_EN_PK = 3 };
constexpr UINT WM_ACCION_DIBUJO_TRANSVERSALES = WM_APP + 41;
enum { ACCION_MEDIR = 0, ACCION_ANTERIOR = 1, ACCION_SIGUIENTE = 2 };

class CTomarTransversalesDLG : public CCadDlg {
public:
    explicit CTomarTransversalesDLG(CWnd* padre = nullptr);
    ~CTomarTransversalesDLG() override;

    int Preparar(const char* eje, const char* transversal, const char* puntos, const Vector<DatosTra_t>& secciones,
                 double tolerancia, int pedirCodigo, const char* referencia, double excesoIzquierdo,
                 double excesoDerecho);
    int Medir();
    // Moves to another section once this one is saved; stays when it cannot be.
    void CambiarSeccion(int sentido);
    void FinalizarLineaSeccion();
    // Writes the section's points when they changed; 0 when the file could
    // not take them (the user told why), the points then kept here.
    int GuardarSeccion();
    bool SeccionCerrada();
    void EditarPuntosSeccion();

    // The drawing window's side.
    void PrepararDibujo();
    void DibujarSeccion();
    static void MedirDesdeDibujo(void* dialogo, std::intptr_t ventana);
    void MedirYDibujar();
    static void SeccionAnteriorDibujo(void* dialogo, std::intptr_t ventana);
    static void SeccionSiguienteDibujo(void* dialogo, std::intptr_t ventana);

    // Title-bar menu actions.
    static void MenuTitulo(void* dialogo, int valor);
    static void IrAPk(void* dialogo, int valor);
    static void EditarPuntos(void* dialogo, int valor);
    static void Propiedades(void* dialogo, int valor);
    static void Capas(void* dialogo, int valor);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Read by the tests and by the drawing.
    int SeccionActual() const { return m_actual; }
    const DatosTra_t& Seccion() const { return m_secciones.ElementoConst(m_actual); }
    const Vector<perfilpk_t>& PuntosSeccion() const { return m_puntosSeccion; }
    const char* TextoEstado() const { return m_estado; }
    // The number of the next point measured; 0 when none is left,
    // NUMERO_PUNTO_SIN_LEER while the points file cannot be read,
    // NUMERO_PUNTO_LIBRETA_SIN_LEER while the field book cannot.
    int SiguienteNumero() const { return m_numero; }
    const Pun_t& UltimoPunto() const { return m_ultimoPunto; }

    char TextoPk[256] = {};

protected:
    // The drawing window's options run while the window holds its drawing;
    // they are carried out once it has let it go, since a section change
    // reloads the drawing through the data loader's worker.
    afx_msg LRESULT OnAccionDibujo(WPARAM accion, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void AmpliarTextoEstado();
    int CrearLineaSeccion(double pk);
    void CargarSeccion();
    void MostrarEstado();
    void ActualizarEstadoMedicion();
    // The last point's situation off the status text while the instrument
    // measures: the rod may stand anywhere by now.
    void OlvidarMedido();
    // The status text's situation lines of a measured point.
    bool Situar(const Punto3D& punto, double* desplazamiento, double* distancia);
    bool PedirCodigoUsuario();
    void AnotarLibreta(double horizontal, double vertical, double distancia, const char* codigo);
    void ConstruirLineasSecciones();
    void FijarCargador(class CBrenzcadLeyendoDlg& cargador);
    void CargarContenidos(std::initializer_list<int> codigos);
    void RefrescarTrasGuardar();
    // Whether the section may be written over the file: nothing else wrote
    // the section since it was read (the rest of the file is kept as it is
    // now), or the user gives up that change.
    bool SeccionGuardable();
    void RecargarTrasEdicion();

    char m_transversal[256] = {};
    char m_puntos[256] = {};
    char m_nombreTransversal[256] = {};
    char m_referencia[256] = {};
    int m_numero = 0;
    double m_tolerancia = 0.05;
    int m_pedirCodigo = 0;
    char m_ultimoCodigo[256] = {};
    double m_excesoIzquierdo = 0.0;
    double m_excesoDerecho = 0.0;
    std::vector<Eje_t> m_eje;
    int m_numEje = 0;
    Eje_t m_lineaSeccion[3] = {};
    Vector<DatosTra_t> m_secciones{128};
    int m_actual = 0;
    Transversal m_fichero;
    Vector<perfilpk_t> m_puntosSeccion{128};
    Vector<perfilpk_t> m_puntosLeidos{128};
    LecturaEntera m_seccionEntera;  // whether the current section may be saved
    GuardadoAlAceptar m_guardado;   // the section's save at OK
    char m_estado[520] = {};
    Pun_t m_ultimoPunto{};
    Punto3D m_ultimoMedido{COORDENADA_DESCONOCIDA, COORDENADA_DESCONOCIDA, COORDENADA_DESCONOCIDA};
    Vector<DibujoCodigos> m_lineas{128};
    std::atomic<int> m_iniciando{0};
    std::atomic<int> m_midiendo{0};
    // Until the user has said to measure on a pole of 0 m (ConfirmarJalonCero).
    int preguntarJalonCero = 1;
};
