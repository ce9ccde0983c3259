#pragma once
// "Replanteo de Puntos" on a design line P1-P2, where the place along the
// line does not matter: the rod has to reach the line itself. The first
// target is P1; after each measurement the target moves to where the line of
// sight through the rod crosses the line, so the guidance is a move along the
// line of sight and the height. Two labels add the visual normal (across the
// line of sight to the line) and the rod's chainage and offset on the line;
// the map keeps one red segment per measurement from the rod to the line.
#include "stakeout/ComparacionLinea.h"
#include "stakeout/ReplanteoLineaEt.h"

class CReplanteoPuntosLineaEtDlg : public ReplanteoLineaEt {
public:
    explicit CReplanteoPuntosLineaEtDlg(CWnd* padre = nullptr) : ReplanteoLineaEt(padre) {}

    void FijarLinea(const Punto3D& p1, const Punto3D& p2, int pedir);
    void CompararConObjetivo();
    void DibujarObjetivoLinea();
    void DibujarNormalVisual();
    void DibujarNormalLinea();

protected:
    const char* TituloDialogo() const override;
    const char* TextoObjetivoResultado() const override;
    void LlenarVista() override;
    int GirarAlApuntar() const override { return 0; }
    void MedirRemoto() override;
    void TrasMedir() override;
    Guia Comparar(const Lectura& l, int atendido) override;
    // Also the visual normal drawn from the last reading; the red segments
    // of earlier measurements stay.
    void OlvidarGuia() override;

    Punto3D p1, p2;
    ComparacionLinea_t comparacion;
};
