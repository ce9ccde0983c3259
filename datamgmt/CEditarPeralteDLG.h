#pragma once
// "Edición de Peraltes": the records of a superelevation file (chainage and
// the left and right cross-falls, "B" for a crown), one at a time.
#include "data/FicheroPeraltes.h"
#include "datamgmt/CEditarRegistroDlg.h"

constexpr int IDD_EDITAR_PERALTES = 140;
constexpr int IDC_EPE_PK = 1083;
constexpr int IDC_EPE_IZQUIERDO = 1145;
constexpr int IDC_EPE_DERECHO = 1146;
constexpr int IDC_EPE_BOMBEO = 1147;
constexpr int IDC_EPE_ETIQUETA_PK = 1200;
constexpr int IDC_EPE_ETIQUETA_IZQUIERDO = 1201;
constexpr int IDC_EPE_ETIQUETA_DERECHO = 1202;

class CEditarPeralteDLG : public CEditarRegistroDlg {
public:
    explicit CEditarPeralteDLG(CWnd* padre = nullptr);

    Per_t RegistroLeido{};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnBombeo();
    DECLARE_MESSAGE_MAP()

protected:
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
    CString derecho, izquierdo, pk;
    Per_t registroCampos{};
};
