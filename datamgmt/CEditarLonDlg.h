#pragma once
// "Edición de Longitudinal": the records of a longitudinal-profile file
// (chainage, elevation and a label), one at a time.
#include "data/FicheroPerfil.h"
#include "datamgmt/CEditarRegistroDlg.h"

constexpr int IDD_EDITAR_LONGITUDINAL = 255;
constexpr int IDC_ELO_PK = 1083;
constexpr int IDC_ELO_COTA = 1079;
constexpr int IDC_ELO_CODIGO = 1120;
constexpr int IDC_ELO_ETIQUETA_PK = 1200;
constexpr int IDC_ELO_ETIQUETA_COTA = 1201;
constexpr int IDC_ELO_ETIQUETA_CODIGO = 1202;

class CEditarLonDlg : public CEditarRegistroDlg {
public:
    explicit CEditarLonDlg(CWnd* padre = nullptr);

    Lon_t RegistroLeido{};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    int LeerTextos(int i) override;
    void TextosACampos() override;
    int ValidarCampos() override;
    int BuscarClave(int& indice) override;
    void ConstruirRegistro(void* registro) override;
    int RegistroCambiado(const void* leido, const void* nuevo) override;
    void CamposPorDefecto() override;
    void FijarEtiquetas() override;
    void* Leido() override { return &RegistroLeido; }
    void* Nuevo() override { return &registroCampos; }

private:
    // 1 when the profile file keeps the record of the fields as it is;
    // otherwise the user has been told why not and the text has the focus.
    int TextoGuardable();

    CString codigo, cota, pk;
    Lon_t registroCampos{};
};
