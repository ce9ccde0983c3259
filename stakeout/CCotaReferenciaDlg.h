#pragma once
// "Cota de Referencia": the design elevation of a road point given by its
// chainage and offset, or by the code of a cross-section point, from the
// cross sections (mode 5) or from the vertical alignment with its
// superelevation (any other mode), plus an increment such as a layer's
// thickness. The point analysis and the road stake-out build one of these
// without showing it and call the two computations with their own data.
#include "app/dialogos/CDialogoBRENZO.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "road/Transversal.h"

constexpr int IDD_COTA_REFERENCIA = 426;
// The mode of the computations that reads the cross sections.
constexpr int MODO_COTA_TRANSVERSALES = 5;
// The elevation answered without a vertical alignment outside mode 5.
constexpr double COTA_REFERENCIA_SIN_VALOR = -99999999.0;

class CCotaReferenciaDlg : public CDialogoBRENZO {
public:
    explicit CCotaReferenciaDlg(CWnd* padre = nullptr);

    // 1 with the elevation in `resultado`; 0 on failure, with `mensaje1` and
    // `mensaje2` (the two lines of an error text, 256 characters each) filled,
    // or with the result COTA_REFERENCIA_SIN_VALOR and no message when there
    // is no vertical alignment outside mode 5.
    int CalcularCotaPkDesp(double* resultado, char* mensaje1, char* mensaje2, double incremento, double pk,
                           double desplazamiento, Transversal& transversales, int modo, const Ras_t* rasante,
                           int nRasante, const Per_t* peraltes, int nPeraltes);
    // The same for the cross-section point of `codigo` (`opcionCodigo`: the
    // side of the section in which the code is looked for); no slope term.
    int CalcularCotaPkCodigo(double* resultado, char* mensaje1, char* mensaje2, double incremento, double pk,
                             double desplazamiento, const char* codigo, int opcionCodigo,
                             Transversal& transversales, int modo, const Ras_t* rasante, int nRasante,
                             const Per_t* peraltes, int nPeraltes);

    double espesor = 0.0;
    char codigo[257] = {};
    int modo = 0;
    int hayTransversales = -1;
    Transversal transversales;
    char rutaTransversales[256] = {};
};
