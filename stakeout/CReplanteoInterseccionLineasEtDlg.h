#pragma once
// "Intersección de Líneas": the crossing of two design lines P1-P2 and P3-P4
// staked out as a fixed point, its height the mean of the two lines' heights
// there. Aiming turns a motorised instrument whether tracking is on or not,
// and a measurement is always drawn on the map.
#include "stakeout/ReplanteoPuntoFijoEt.h"

class CReplanteoInterseccionLineasEtDlg : public ReplanteoPuntoFijoEt {
public:
    explicit CReplanteoInterseccionLineasEtDlg(CWnd* padre = nullptr) : ReplanteoPuntoFijoEt(padre) {}

    // 1 when the lines cross, 0 otherwise.
    int FijarLineas(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, const Punto3D& p4, int pedir);
    static void OpcionModoVista(void* ventana, std::intptr_t dialogo);

protected:
    const char* TituloDialogo() const override;
    const char* TextoObjetivoResultado() const override;
    void PrepararTextos() override;
    void LlenarVista() override;
    int GirarAlApuntar() const override;
    int AtiendeTracking() const override { return 0; }
    int ModoVistaMedida() const override { return MODO_VISTA_MAPA; }

    Punto3D p[4];
};
