#pragma once
// "Puntos Normales": one fixed point given by a design line P1-P2, a
// distance along it from P1, a distance across it (right of P1->P2 positive)
// and a thickness added to the line's height at that place. The target does
// not move while the dialog is open.
#include "stakeout/ReplanteoPuntoFijoEt.h"

class CReplanteoPuntosNormalesEtDlg : public ReplanteoPuntoFijoEt {
public:
    explicit CReplanteoPuntosNormalesEtDlg(CWnd* padre = nullptr) : ReplanteoPuntoFijoEt(padre) {}

    void FijarDatos(const Punto3D& p1, const Punto3D& p2, double alo, double travesia, double espesor, int pedir);
    static void OpcionModoVista(void* ventana, std::intptr_t dialogo);

protected:
    const char* TituloDialogo() const override;
    const char* TextoObjetivoResultado() const override;
    void LlenarVista() override;
    int GirarAlApuntar() const override;
    int AtiendeTracking() const override { return 1; }
    int ModoVistaMedida() const override;

    Punto3D p1, p2;
};
