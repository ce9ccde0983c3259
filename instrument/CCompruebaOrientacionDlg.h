#pragma once
// "Comprueba Orientación": after the orientation angle was sent, the
// instrument's live horizontal angle against it, and "Orientar de nuevo >>>"
// to send it again. Closing it in any way accepts the orientation; only a
// check opened without an angle, or closed after a sending again that could
// not be checked, ends as cancelled (2).
#include <string>

#include "app/dialogs/CDialogoConEstado.h"

constexpr int IDD_COMPRUEBA_ORIENTACION = 553;
constexpr int IDC_CO_ENVIADO = 1811;
constexpr int IDC_CO_ACTUAL = 1812;
constexpr int IDC_CO_DIFERENCIA = 1813;
constexpr int IDC_CO_ORIENTAR_DE_NUEVO = 1257;
constexpr int IDC_CO_ACEPTAR = 1187;
constexpr int IDC_CO_ANULAR = 1188;

// No angle was sent.
constexpr double SIN_ANGULO_ENVIADO = -1.0;

// "Ángulo enviado: %0.4lf" with the angle in the display unit.
std::string TextoAnguloEnviado(double enviado);
// The current angle and its plain absolute difference to the angle sent,
// each "%0.4lf" in the display unit; 0 (texts untouched) unless both the
// horizontal and the vertical angle are greater than 0.
int TextosAnguloActual(double enviado, double horizontal, double vertical, std::string& actual,
                       std::string& diferencia);

class CCompruebaOrientacionDlg : public CDialogoConEstado {
public:
    explicit CCompruebaOrientacionDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override { Cerrar(); }
    void OnCancel() override { Cerrar(); }

    // Run on the status poller's thread after every cycle.
    static void MostrarAnguloActual(void* dialogo);
    void OnOrientarDeNuevo();
    void Cerrar();

    // Gon; set by the caller before DoModal.
    double AnguloEnviado = SIN_ANGULO_ENVIADO;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The last "Orientar de nuevo >>>" could not be checked.
    bool sinComprobar = false;
};
