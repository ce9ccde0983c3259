#pragma once
// "Lectura de Punto": one point reading of the field book edited in memory;
// an opener that writes the book at OK hands `Guardado` its write, and the
// editor stays open with the reading typed while the write fails.
#include "app/dialogs/CDialogoBRENZO.h"
#include "app/dialogs/GuardadoAlAceptar.h"
#include "data/FicheroLevantamiento.h"
#include "platform/CString.h"

constexpr int IDD_EDITAR_PUN_LEV = 446;
constexpr int IDC_EPL_HZ = 1356;
constexpr int IDC_EPL_V = 1357;
constexpr int IDC_EPL_DISTANCIA = 1028;
constexpr int IDC_EPL_ALTURA = 1019;
constexpr int IDC_EPL_CODIGO = 1120;
constexpr int IDC_EPL_PUNTO = 1478;
constexpr int IDC_EPL_ESTACION = 1030;
constexpr int IDC_EPL_ETIQUETA_HZ = 1275;
constexpr int IDC_EPL_ETIQUETA_V = 1276;
constexpr int IDC_EPL_ETIQUETA_DISTANCIA = 1277;
constexpr int IDC_EPL_ETIQUETA_ALTURA = 1132;
constexpr int IDC_EPL_ETIQUETA_CODIGO = 1364;

class CEditarPunLevDlg : public CDialogoBRENZO {
public:
    explicit CEditarPunLevDlg(CWnd* padre = nullptr);

    void FijarLectura(const Lev_t& registro) { Lectura = registro; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    Lev_t Lectura{};
    GuardadoAlAceptar Guardado;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString hz, v, distancia, altura, codigo, punto, estacion;
};
