#pragma once
// "Dibujo del Eje": one alignment table drawn as a line on a light view, with
// the tool set of the data views (zoom, window, extent, previous, pan) and a
// click query that shows chainage, offset, X, Y, radius and azimuth. The
// opener sets RutaFichero and runs it; it ends with -2000 when the table
// cannot be read.
#include "app/Vector.h"
#include "data/FicheroEje.h"
#include "datamgmt/CDialogoVista.h"

constexpr int IDD_DIBUJAR_EJE = 142;
constexpr int IDC_DE_PANEL = 1307;
constexpr int IDC_DE_PK = 1083;
constexpr int IDC_DE_DESPLAZAMIENTO = 1266;
constexpr int IDC_DE_X = 1077;
constexpr int IDC_DE_Y = 1078;
constexpr int IDC_DE_RADIO = 1145;
constexpr int IDC_DE_AZIMUT = 1149;
constexpr int IDC_DE_ETIQUETA_PK = 1069;
constexpr int IDC_DE_ETIQUETA_DESPLAZAMIENTO = 1070;
constexpr int IDC_DE_ETIQUETA_RADIO = 1086;
constexpr int IDC_DE_ETIQUETA_AZIMUT = 1076;
constexpr int IDC_DE_ETIQUETA_X = 1087;
constexpr int IDC_DE_ETIQUETA_Y = 1088;

// End of a view dialog whose data cannot be read.
constexpr int FIN_VISTA_SIN_DATOS = -2000;
// The alignment line is drawn as chords of this fraction of its length.
constexpr int DIVISIONES_MUESTREO_EJE = 50;

class CDibujarEjeDLG : public CDialogoVista {
public:
    explicit CDibujarEjeDLG(CWnd* padre = nullptr);
    ~CDibujarEjeDLG() override;
    CDibujarEjeDLG(const CDibujarEjeDLG&) = delete;
    CDibujarEjeDLG& operator=(const CDibujarEjeDLG&) = delete;

    BOOL OnInitDialog() override;

    // Reads the table of RutaFichero (count + 1 zeroed rows); 0 when the
    // file cannot be read or there is no memory.
    int LeerTabla();
    // The alignment points every fiftieth of its chainage span, and the last.
    void MuestrearEje();
    // The information tool at a world point: the texts, pushed to the controls.
    void Consultar(const Punto3D& punto);

    char RutaFichero[260] = {};
    Vector<double> MuestrasX{128};
    Vector<double> MuestrasY{128};
    Eje_t* TablaEje = nullptr;
    int NumRegistros = 0;
    CString TextoPk, TextoDesplazamiento, TextoX, TextoY, TextoRadio, TextoAzimut;

protected:
    // The line through the samples and the two end chainages.
    void ConstruirDibujo() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void MostrarTextos();
};
