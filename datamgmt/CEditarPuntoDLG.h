#pragma once
// "Edición de Puntos": the records of a points file walked one at a time on
// the file itself: the shown point is written back before every move when
// it was changed, new points are appended and points deleted.
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroPuntos.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_EDITAR_PUNTO = 138;
constexpr int IDC_EP_NOMBRE = 1121;
constexpr int IDC_EP_X = 1077;
constexpr int IDC_EP_Y = 1078;
constexpr int IDC_EP_Z = 1079;
constexpr int IDC_EP_CODIGO = 1120;
constexpr int IDC_EP_ETIQUETA_CODIGO = 1364;
constexpr int IDC_EP_ANTERIOR = 1041;
constexpr int IDC_EP_SIGUIENTE = 1042;
constexpr int IDC_EP_PRIMERO = 1044;
constexpr int IDC_EP_ULTIMO = 1043;
constexpr int IDC_EP_NUEVO = 1016;
constexpr int IDC_EP_BUSCAR = 1020;
constexpr int IDC_EP_BORRAR = 1019;
constexpr int IDC_EP_CERRAR = 1024;
constexpr int IDC_EP_OCULTO = 1026;

class CEditarPuntoDLG : public CDialogoBRENZO {
public:
    explicit CEditarPuntoDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    int RegistroActual = 0;
    int ModoApertura = 0;
    int ModoNuevo = 0;
    char RutaFichero[260];
    int TituloFichero = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSiguiente();
    afx_msg void OnAnterior();
    afx_msg void OnUltimo();
    afx_msg void OnPrimero();
    afx_msg void OnBuscar();
    afx_msg void OnBorrar();
    afx_msg void OnNuevo();
    afx_msg void OnOculto() {}
    DECLARE_MESSAGE_MAP()

private:
    void ActualizarBotones();
    void MostrarRegistro();
    int ValidarCampos();
    int GuardarRegistro();
    // The point the edits describe, over `base`: a coordinate whose text is
    // still the one shown keeps the stored value, so that browsing rewrites
    // nothing.
    void PuntoEditado(Pun_t& punto) const;
    void Mover(int registro);
    void OcultarBotonesNavegacion();
    void MostrarBotonesNavegacion();
    void CerrarFormularioNuevo();

    CString nombre, x, y, z, codigo;
    std::string mostrados[3];
    double leidas[3] = {};  // the coordinates as ValidarCampos read them
    Pun_t guardado{};
    CBitmapButton botonNuevo, botonBuscar, botonBorrar;
};
