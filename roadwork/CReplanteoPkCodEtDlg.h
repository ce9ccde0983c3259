#pragma once
// "Replanteo de Puntos" by chainage and the code of a cross-section point:
// at each chainage the target is the point of the current cross-section file
// with that code on the chosen side (its offset interpolated between the
// neighbouring sections where the chainage has no section), with the design
// elevation of that point. Otherwise it stakes out as CReplanteoPkdEtDlg.
#include <string>

#include "roadwork/CReplanteoPkdEtDlg.h"

class CReplanteoPkCodEtDlg : public CReplanteoPkdEtDlg {
public:
    explicit CReplanteoPkCodEtDlg(CWnd* padre = nullptr);

    // Given before DoModal; the end chainage is not kept. Side 0 left, 1 right.
    void FijarDatos(int pedirCodigo, double pkInicial, double pkFinal, double intervalo, const char* codigo,
                    int lado, double espesor, int singulares, int vertices);

    // The code's offset at the chainage: 1 and the offset; else 0 with the
    // catalogue number (EST 7) of the reason.
    int CalcularPuntoPkCodigo(double pkObjetivo, int ladoObjetivo, double* desp, int* error);

    // "C": another code.
    void PedirDesplazamientoObjetivo() override;
    const char* Codigo() const { return codigoSeccion; }

protected:
    const char* TituloDialogo() const override;
    const char* EtiquetaPk() const override;
    const char* TextoBotonD() const override;
    int CargarSecciones() override;
    int CalcularPuntoObjetivo(double pkObjetivo, int ladoObjetivo, Punto3D* p, double* desp, int inicial) override;
    int CalcularCotaObjetivo(double pkObjetivo, int ladoObjetivo, double* z) override;
    std::string TextoObjetivoResultado() const override;
    int PreguntaLibreta() const override { return 138; }
    int GrupoPreguntaLibreta() const override { return 9; }
    int GrabaPuntosMedidos() const override { return 0; }
    int ModoDibujoSeguimiento() const override;
};
