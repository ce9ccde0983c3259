#pragma once
// "Seleccionar Puntos": marks points of the project's points file by a range
// of point numbers, by a code, all or none. A point's second text holds its
// mark ("1" marked, "0" not) in the dialog's own copy of the points; the
// texts the points had in the file stay available to put back.
#include <string>
#include <vector>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/BibliotecaCodigos.h"
#include "data/FicheroPuntos.h"
#include "data/LecturaEntera.h"

constexpr int IDD_SELECCIONAR_PUNTOS = 250;
constexpr int IDC_SP_GRUPO_NUMEROS = 1145;
constexpr int IDC_SP_ETIQUETA_INICIAL = 1146;
constexpr int IDC_SP_ETIQUETA_FINAL = 1147;
constexpr int IDC_SP_NUM_INICIAL = 1466;
constexpr int IDC_SP_NUM_FINAL = 1467;
constexpr int IDC_SP_SELEC_NUMEROS = 1465;
constexpr int IDC_SP_GRUPO_CODIGOS = 1148;
constexpr int IDC_SP_ETIQUETA_CODIGO = 1107;
constexpr int IDC_SP_CODIGOS = 1370;
constexpr int IDC_SP_SELEC_CODIGO = 1462;
constexpr int IDC_SP_LIMPIAR = 1239;
constexpr int IDC_SP_TODOS = 1240;
constexpr int IDC_SP_CONTADOR = 1054;

// The marking rules, on any list of points.
void MarcarPuntos(Vector<Pun_t>& puntos, const char* marca);
// Points whose name's leading integer (0 without leading digits) lies from a to b.
void MarcarPorNumeros(Vector<Pun_t>& puntos, int a, int b);
// Points with the code among theirs, without regard to case or line suffix.
void MarcarPorCodigo(Vector<Pun_t>& puntos, const char* codigo);
int ContarMarcados(const Vector<Pun_t>& puntos);

class CPuntosSeleccionarDlg : public CDialogoBRENZO {
public:
    explicit CPuntosSeleccionarDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void ActualizarContador();

    // The second text point i had in the file, before any mark.
    const char* SegundoTexto(int i) const;

    Vector<Pun_t> Puntos;
    // Whether Puntos holds the whole points file: the tools that write the
    // points back take them only then.
    LecturaEntera PuntosEnteros;
    Vector<def_codigo_t> Codigos;
    int NumCodigos = 0;
    CComboBox ListaCodigos;
    CString NumFinal;
    CString NumInicial;
    CString TextoContador;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSeleccionarNumeros();
    afx_msg void OnSeleccionarCodigo();
    afx_msg void OnLimpiar();
    afx_msg void OnTodos();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string> segundosTextos;
};
