#pragma once
// "Observaciones": the older observation-file menu. It works on a field book
// (the project's at opening, or one chosen or named here): a set-up recorded
// as a station line, and point and station readings from a restored set-up.
#include "app/dialogs/CDialogoZUVEX.h"
#include "data/SeleccionFichero.h"

constexpr int IDD_LEA_OP_OBSERV = 231;
constexpr int IDC_LOO_SELECCIONAR = 1015;
constexpr int IDC_LOO_NUEVO = 1016;
constexpr int IDC_LOO_POSICIONAMIENTO = 1348;
constexpr int IDC_LOO_LECTURA_PUNTOS = 1349;
constexpr int IDC_LOO_LECTURA_ESTACIONES = 1350;

class CLeaOpObservDlg : public CDialogoZUVEX {
public:
    explicit CLeaOpObservDlg(CWnd* padre = nullptr) : CDialogoZUVEX(IDD_LEA_OP_OBSERV, padre) {}

    BOOL OnInitDialog() override;

    char RutaLibreta[256] = {};

protected:
    void OnSeleccionar() { ElegirLibreta(SELECCION_ABRIR); }
    // A new field book's name: a book already there is added to, not replaced.
    void OnNuevo() { ElegirLibreta(SELECCION_NOMBRAR); }
    void OnPosicionamiento();
    void OnLecturaPuntos() { Lectura(0); }
    void OnLecturaEstaciones() { Lectura(1); }
    void ElegirLibreta(int abrir);
    void Lectura(int estaciones);
    DECLARE_MESSAGE_MAP()
};
