#pragma once
// "Edición de Bases": the bases file (known stations), one base at a time.
// Besides the shared record editing it computes a base's scale factor from
// its UTM coordinates, keeps the station in line with the base the
// instrument stands on, and offers to recompute the points observed from a
// base that changed. Mode 0 only enters one new base.
#include "data/FicheroBases.h"
#include "datamgmt/CEditarRegistroDlg.h"

constexpr int IDD_EDITAR_BASE = 133;
constexpr int IDC_EBA_NOMBRE = 1121;
constexpr int IDC_EBA_X = 1077;
constexpr int IDC_EBA_Y = 1078;
constexpr int IDC_EBA_Z = 1079;
constexpr int IDC_EBA_ESCALA = 1084;
constexpr int IDC_EBA_CODIGO = 1120;
constexpr int IDC_EBA_UTM = 1085;
constexpr int IDC_EBA_ETIQUETA_NOMBRE = 1200;
constexpr int IDC_EBA_ETIQUETA_ESCALA = 1201;
constexpr int IDC_EBA_ETIQUETA_CODIGO = 1202;

class CEditarBaseDLG : public CEditarRegistroDlg {
public:
    explicit CEditarBaseDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    // Offers to compute again the points observed from the base, from its
    // coordinates and scale factor, into the project's points file.
    void RecalcularPuntosDeBase(const Bse_t& base);

    Bse_t RegistroLeido{};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnUTM();
    void OnNuevo() override;
    DECLARE_MESSAGE_MAP()

protected:
    void IniciarEstado() override;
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
    void RegistroAceptado(const void* registro, int guardado) override;
    void RegistroAnadido(const void* registro) override;
    void RegistroAnadidoUnico(const void* registro) override;

private:
    // 1 when the bases file keeps the base of the fields as it is; otherwise
    // the user has been told why not and the name has the focus.
    int BaseGuardable();

    CString nombre, codigo, escala, x, y, z;
    Bse_t registroCampos{};
};
