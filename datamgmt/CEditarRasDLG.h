#pragma once
// "Edición de la Rasante": the vertices of a vertical alignment, one at a
// time. Typing one of the three values of a vertex's vertical curve (the
// parameter, Kv or radius by the configured curve type; the tangent length;
// the mid-ordinate) derives the other two and stores the vertex at once.
#include <vector>

#include "data/FicheroRasante.h"
#include "datamgmt/CEditarRegistroDlg.h"

constexpr int IDD_EDITAR_RASANTE = 137;
constexpr int IDC_ERA_PK = 1083;
constexpr int IDC_ERA_COTA = 1079;
constexpr int IDC_ERA_PARAMETRO = 1148;
constexpr int IDC_ERA_TANGENTE = 1149;
constexpr int IDC_ERA_FLECHA = 1150;
constexpr int IDC_ERA_ETIQUETA_PK = 1200;
constexpr int IDC_ERA_ETIQUETA_COTA = 1201;
constexpr int IDC_ERA_ETIQUETA_PARAMETRO = 1202;
constexpr int IDC_ERA_ETIQUETA_TANGENTE = 1203;
constexpr int IDC_ERA_ETIQUETA_FLECHA = 1204;

class CEditarRasDLG : public CEditarRegistroDlg {
public:
    explicit CEditarRasDLG(CWnd* padre = nullptr);

    Ras_t RegistroLeido{};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnKillFocusParametro();
    afx_msg void OnKillFocusTangente();
    afx_msg void OnKillFocusFlecha();
    afx_msg void OnCambioCurva() {}
    void OnNuevo() override;
    DECLARE_MESSAGE_MAP()

protected:
    int Preparar() override;
    int RegistroInicial() override { return RegistroActual < 0 ? 0 : RegistroActual; }
    bool EmpiezaEnUltimo() override { return ModoApertura != 3; }
    void MostrarRegistro() override;
    int LeerTextos(int i) override;
    void TextosACampos() override;
    int ValidarCampos() override;
    int BuscarClave(int& indice) override;
    void ConstruirRegistro(void* registro) override;
    int RegistroCambiado(const void* leido, const void* nuevo) override;
    void CamposPorDefecto() override;
    void FijarEtiquetas() override;
    int RegistroAdmisible(const void* registro, int reemplazado) override;
    int EscribirRegistro(const void* registro, int reemplazado) override;
    int QuitarRegistro(int indice) override;
    void* Leido() override { return &RegistroLeido; }
    void* Nuevo() override { return &registroCampos; }

private:
    enum class Curva { Parametro, Tangente, Flecha };
    void Derivar(Curva tecleada);
    void HabilitarCurva(BOOL habilitar);

    CString cota, flecha, parametro, pk, tangente, etiquetaParametro;
    int tipoAcuerdo = 1;
    bool derivando = false;
    Ras_t registroCampos{};
    // The whole file as the admitted vertex leaves it, its neighbours'
    // curves worked out again; empty when only the vertex itself changes.
    std::vector<Ras_t> recalculados;
};
