#pragma once
// "Proyecto": the project choice at start-up. The user reopens the last
// project, chooses a project file or creates a new project; the dialog ends
// with -1000 once one of them made a project current, and start-up goes on
// only then. The title bar's back button gives up (the program ends).
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_PROYECTO = 356;
constexpr int IDC_PRO_ULTIMO = 1558;
constexpr int IDC_PRO_SELECCIONAR = 1559;
constexpr int IDC_PRO_NUEVO = 1557;
constexpr int IDC_PRO_RUTA_ULTIMO = 1142;
constexpr int IDC_PRO_ETIQUETA = 1560;
constexpr int IDC_PRO_OCULTO = 1205;
constexpr int IDC_PRO_BITMAP = 1206;
constexpr int PROYECTO_ELEGIDO = -1000;

class CProyectoDlg : public CDialogoBRENZO {
public:
    explicit CProyectoDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnNuevoProyecto();
    void OnSeleccionarProyecto();
    void OnUltimoProyecto();
    // Ends with -1000 when `elegido` is not 0; the dialog stays open otherwise.
    void TerminarSiElegido(int elegido);
    // The path laid out whole in the lines of its label.
    std::string RutaMostrada(const char* ruta);

    CMyBitmapButton botonBitmap;
    CButton botonUltimo;
    CString TextoUltimoProyecto;  // the last project's path as its label shows it

    DECLARE_MESSAGE_MAP()
};
