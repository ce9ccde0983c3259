#pragma once
// "Cota de Referencia": the design elevation of a road point given by its
// chainage and offset, or by the code of a cross-section point, from the
// cross sections (mode 5) or from the vertical alignment with its
// superelevation (any other mode), plus an increment such as a layer's
// thickness. The point analysis and the road stake-out build one of these
// without showing it and call the two computations with their own data.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "data/FicheroPeraltes.h"
#include "data/FicheroRasante.h"
#include "road/Transversal.h"

constexpr int IDD_COTA_REFERENCIA = 426;
constexpr int IDC_CR_ESPESOR = 1433;
constexpr int IDC_CR_SIGUIENTE = 1434;
constexpr int IDC_CR_TIPOS = 1435;
constexpr int IDC_CR_CODIGO = 1436;
constexpr int IDC_CR_CANCELAR = 1432;
constexpr int IDC_CR_ETIQUETA_TIPOS = 1437;
constexpr int IDC_CR_ETIQUETA_CODIGO = 1438;
// The mode of the computations that reads the cross sections.
constexpr int MODO_COTA_TRANSVERSALES = 5;
// The elevation answered without a vertical alignment outside mode 5.
constexpr double COTA_REFERENCIA_SIN_VALOR = -99999999.0;

// As a dialog, which no feature opens, the user chooses the kind of
// reference the project's files allow, a thickness and, for the kinds read
// from the cross sections by code, the code. Ends with 1 when accepted, 2
// when cancelled and -2000 when the project or its cross sections cannot be
// read.
class CCotaReferenciaDlg : public CDialogoBRENZO {
public:
    explicit CCotaReferenciaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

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

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancelar() { OnCancel(); }

    CListBox listaTipos;
    CString textoCodigo;
    CString textoEspesor = "0.000";

    DECLARE_MESSAGE_MAP()
};
