#pragma once
// "Crear Base a partir de Puntos": a new base at an existing point of the
// points file, found by its name or picked from the points listing.
#include "app/dialogs/CBoton.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_CREAR_BASE = 134;
constexpr int IDC_CB_NOMBRE = 1030;
constexpr int IDC_CB_CODIGO = 1120;
constexpr int IDC_CB_ESCALA = 1027;
constexpr int IDC_CB_X = 1077;
constexpr int IDC_CB_Y = 1078;
constexpr int IDC_CB_Z = 1079;
constexpr int IDC_CB_PUNTO = 1031;
constexpr int IDC_CB_GUARDAR = 1038;
constexpr int IDC_CB_BUSCAR = 1020;
constexpr int IDC_CB_LISTADO = 1496;
constexpr int IDC_CB_ETIQUETA_PUNTO = 1111;
constexpr int IDC_CB_ETIQUETA_NOMBRE = 1110;
constexpr int IDC_CB_ETIQUETA_CODIGO = 1364;
constexpr int IDC_CB_ETIQUETA_ESCALA = 1646;
constexpr int IDC_CB_ETIQUETA_X = 1080;
constexpr int IDC_CB_ETIQUETA_Y = 1081;
constexpr int IDC_CB_ETIQUETA_Z = 1082;
constexpr int IDC_CBP_ETIQUETA_PK = 1069;
constexpr int IDC_CBP_ETIQUETA_DESPLAZAMIENTO = 1070;
constexpr UINT BITMAP_GUARDAR = 473, BITMAP_GUARDAR_PULSADO = 474, BITMAP_GUARDAR_FOCO = 479;

// What both base-creation dialogs share: the name, code, scale and
// coordinate fields, the save button, and the save itself.
class CCrearBaseComun : public CDialogoBRENZO {
public:
    CCrearBaseComun(UINT plantilla, CWnd* padre);

    char rutaBases[256] = {};
    double x = 0.0, y = 0.0, z = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The coordinates shown and the scale reset; the save button enabled.
    void MostrarPuntoEncontrado();
    // The base into the file; a file that could not be written has said so.
    void Guardar();
    void CargarBotonGuardar();

    CMyBitmapButton m_guardar;
    CString m_nombre, m_codigo, m_escala, m_x, m_y, m_z;
};

class CCrearBaseDlg : public CCrearBaseComun {
public:
    explicit CCrearBaseDlg(CWnd* padre = nullptr);

    char rutaPuntos[256] = {};

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnGuardar();
    afx_msg void OnBuscar();
    afx_msg void OnListado();
    DECLARE_MESSAGE_MAP()

private:
    CString m_punto;
};
