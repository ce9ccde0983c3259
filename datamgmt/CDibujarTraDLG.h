#pragma once
// The cross-section view: one section of the current cross-section file at a
// time, drawn over the sections of the project's other files at the same
// chainage, stepped, jumped to by chainage, switched to the next file,
// edited in the cross-section listing, and picked: the nearest point of the
// section to a designated offset is the dialog's result (its code, offset
// and the section's chainage, read by the opener after OK).
#include <string>

#include "app/Vector.h"
#include "cad/CCadDlg.h"
#include "data/Cadena.h"
#include "data/LecturaEntera.h"
#include "road/Transversal.h"

constexpr int IDD_DIBUJAR_TRA = 568;
constexpr int IDC_DT_DIBUJO = IDC_CAD_DIBUJO;
constexpr int IDC_DT_TEXTO = 1472;
// Chainage the opener wants shown first: none.
constexpr double PK_INICIAL_NINGUNO = -99999999.0;

// The cross-section file the view shows; kept from one opening to the next,
// set by other dialogs before they open the view.
extern char FicheroTransversalActual[260];

class CDibujarTraDLG : public CCadDlg {
public:
    explicit CDibujarTraDLG(CWnd* padre = nullptr);
    ~CDibujarTraDLG() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The run of points of chainage pk in Puntos: first, last and axis
    // indexes (the axis the last point at offset 0, else the middle one).
    void LimitesSeccion(double pk);
    void CargarSeccion(double pk);
    // modo 0 previous, 1 next, 2 pk itself; 0 after the query's message
    // when there is no such section.
    int IrASeccion(double pk, int modo);
    void DibujarSeccion();
    // The section's point nearest to offset *x on its side of the axis: its
    // offset, elevation and code replace x, y and the code.
    void BuscarPuntoCercano(double* x, double* y, std::string* codigo);
    void PuntoDesignado();

    void SeccionAnterior();
    void SeccionSiguiente();
    void IrAPk();
    void FicheroSiguiente();
    void EditarSeccion();
    void MenuEmergente();

    // While the worker sets up the drawing window (CCadDlg::Dibujando) the
    // dialog neither closes nor lets the user change what the worker reads.
    bool Rellenando() const { return EstaDibujando(); }

    Vector<perfilpk_t> Puntos{128};
    // Whether Puntos holds every point of the shown file: an edited section
    // is written back with the whole file only then.
    LecturaEntera PuntosEnteros;
    Transversal Secciones;
    int IndiceEje = 0;
    int IndicePrimero = 0;
    int IndiceUltimo = 0;
    double PkActual = 0.0;
    double PkInicial = PK_INICIAL_NINGUNO;
    CRect RectTexto{0, 0, 0, 0};
    std::string TextoFranja;
    Vector<Cadena_t> Ficheros{128};
    int CambiarFichero = 1;
    std::string CodigoElegido;
    std::string DesplazamientoElegido;
    std::string PkElegido;

private:
    void Distribuir(int arriba, int abajo, int lineas);
    void BorrarCapas();
    void EscribirFranja(const std::string& texto);
    // Filling of the drawing window, in CCadDlg's worker.
    static void RellenarDibujo(CBrenzCAD* ventana, void* dialogo);
    static bool AlCerrar(CBrenzCAD* ventana, void* dialogo);

    // Catalogue texts the worker uses, read on the interface thread.
    std::string m_capaPuntos, m_capaLineas, m_capaEje, m_formatoFranja, m_formatoPunto;
};

// The colour of the sections of the project's i-th cross-section file.
COLORREF ColorFicheroTransversal(int i);
