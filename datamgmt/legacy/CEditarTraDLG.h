#pragma once
// "Edición de Transversales": the points of a cross-section file, one at a
// time. The file is read whole into a cross-section set; points are changed,
// added and removed there, and the set is written back when the user accepts
// ("X" writes it too, without the shown fields). RegistroActual -1 is the
// state of a new point being entered.
#include "datamgmt/CEditarRegistroDlg.h"
#include "data/LecturaEntera.h"
#include "road/Transversal.h"

constexpr int IDD_EDITAR_TRANSVERSAL = 136;
constexpr int IDC_ETR_PK = 1083;
constexpr int IDC_ETR_DISTANCIA = 1080;
constexpr int IDC_ETR_COTA = 1079;
constexpr int IDC_ETR_CODIGO = 1120;
constexpr int IDC_ETR_ETIQUETA_PK = 1200;
constexpr int IDC_ETR_ETIQUETA_DISTANCIA = 1201;
constexpr int IDC_ETR_ETIQUETA_COTA = 1202;
constexpr int IDC_ETR_ETIQUETA_CODIGO = 1203;

class CEditarTraDLG : public CEditarRegistroDlg {
public:
    explicit CEditarTraDLG(CWnd* padre = nullptr);

    void OnOK() override;
    void OnCancel() override;

    perfilpk_t RegistroLeido{};
    Transversal Transversales;
    // The file as Transversales was read from it.
    LecturaEntera TransversalesLeidas;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnBuscar() override;
    void OnNuevo() override;
    void OnBorrar() override;
    void OnSalir() override;

    int Contar() override { return Transversales.puntos.NumElementos(); }
    int Preparar() override;
    void IniciarEstado() override;
    // The editor opens on the first point.
    bool EmpiezaEnUltimo() override { return false; }
    int GuardarRegistro() override;
    int MostrarGuardado() override;
    int LeerTextos(int i) override;
    void TextosACampos() override;
    int ValidarCampos() override;
    int BuscarClave(int& indice) override;
    void ConstruirRegistro(void* registro) override;
    int RegistroCambiado(const void* leido, const void* nuevo) override;
    void CamposPorDefecto() override;
    void FijarEtiquetas() override;
    void* Leido() override { return &RegistroLeido; }
    void* Nuevo() override { return &puntoCampos; }

private:
    // Appends the point and sorts the set; answers the point's index.
    int AnadirPunto(const perfilpk_t& punto);

    CString codigo, cota, pk, distancia;
    perfilpk_t puntoCampos{};
    // 1 when the last store added a new point, which is then shown.
    int anadido = 0;
};
