#pragma once
// "Edición de Ejes": an alignment-table file edited element by element as a
// vertex list. The dialog reformats and checks what is typed, owns the
// buttons and the file; the entry controller decides what each value means
// and calls back into the dialog to show the results.
#include "alignment/Eje.h"
#include "alignment/EntradaEje.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/LecturaEntera.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_EDITAR_EJE = 135;
constexpr int IDC_EE_PK = 1083;
constexpr int IDC_EE_X = 1077;
constexpr int IDC_EE_Y = 1078;
constexpr int IDC_EE_AZIMUT = 1149;
constexpr int IDC_EE_PARAMETRO = 1148;
constexpr int IDC_EE_RADIO = 1145;
constexpr int IDC_EE_LONGITUD = 1429;
constexpr int IDC_EE_ETIQUETA_PK = 1200;
constexpr int IDC_EE_ETIQUETA_X = 1299;
constexpr int IDC_EE_ETIQUETA_Y = 1300;
constexpr int IDC_EE_ETIQUETA_AZIMUT = 1228;
constexpr int IDC_EE_ETIQUETA_PARAMETRO = 1120;
constexpr int IDC_EE_ETIQUETA_RADIO = 1202;
constexpr int IDC_EE_ETIQUETA_LONGITUD = 1203;
constexpr int IDC_EE_SIGUIENTE = 1042;
constexpr int IDC_EE_ANTERIOR = 1041;
constexpr int IDC_EE_ULTIMO = 1043;
constexpr int IDC_EE_PRIMERO = 1044;
constexpr int IDC_EE_BUSCAR = 1020;
constexpr int IDC_EE_BORRAR = 1019;
constexpr int IDC_EE_CERRAR = 1024;
constexpr int IDC_EE_REINICIAR = 1016;

class CEditarEjeDLG : public CDialogoBRENZO, public EntradaEje {
public:
    explicit CEditarEjeDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void MostrarElemento(Eje* lista);

    // The display of the entry controller.
    void MostrarTipo(int, const char*) override {}
    void MostrarPk(int habilitado, const char* texto) override;
    void MostrarX(int habilitado, const char* texto) override;
    void MostrarY(int habilitado, const char* texto) override;
    void MostrarAzimut(int habilitado, const char* texto) override;
    void MostrarRadio(int habilitado, const char* texto) override;
    void MostrarParametro(int habilitado, const char* texto) override;
    void MostrarLongitud(int habilitado, const char* texto) override;
    void VerticeInsertado(int) override { OnReiniciar(); }
    void SinUso1(int) override {}
    void LimpiarCampos() override;
    void MostrarVertice(int indice) override;
    void SinUso2(int) override {}
    void MostrarError(const char* texto) override;
    void Refrescar() override { UpdateData(FALSE); }

    int ElementoActual = 0;
    int Modo = 0;
    char FicheroEje[264];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSiguiente();
    afx_msg void OnAnterior();
    afx_msg void OnUltimo();
    afx_msg void OnPrimero();
    afx_msg void OnBuscar();
    afx_msg void OnBorrar();
    afx_msg void OnReiniciar();
    afx_msg void OnCerrar() { OnCancel(); }
    afx_msg void OnKillFocusPk();
    afx_msg void OnKillFocusX();
    afx_msg void OnKillFocusY();
    afx_msg void OnKillFocusAzimut();
    afx_msg void OnKillFocusParametro();
    afx_msg void OnKillFocusRadio();
    DECLARE_MESSAGE_MAP()

private:
    void CargarFichero();
    // The list written over the file when the user agrees.
    int GuardarFichero();
    int ValidarCampos(double* valorLongitud);
    // 1 with its value when the field's text is a number within the field's
    // limits; else the field's warning, the cursor in it, and 0.
    int CampoValido(const CString& texto, int id, bool dejado, double* valor);
    int CampoDejado(const CString& texto, int id, double* valor);
    int MascaraCampos(int i);
    void ActualizarBotonAnterior();
    void MostrarNavegacion();
    void OcultarNavegacion();
    void Campo(CString& texto, int id, int habilitado, const char* valor);
    // A field's value, formatted for the controller.
    const char* Reformatear(double valor, const char* formato);
    const char* AzimutEnGon(double angulo);
    void AzimutMostrado(double gon);

    Eje lista;
    // A table not read whole is never written back from the list.
    LecturaEntera tablaEntera;
    CString azimut, parametro, pk, radio, x, y, longitud;
    char reformateado[64];
    // The field refused as it was left, and its text then.
    int rehusado = 0;
    CString textoRehusado;
    // A message is up: the focus leaving the fields hands nothing on.
    bool avisando = false;
    CBitmapButton botonBuscar, botonBorrar;
};
