#pragma once
// "Configuración Trabajo": a read-only summary of the current set-up
// (station, heights, correction, scale factor), the instrument (model, port
// settings, prism mode and constant) and the stake-out tolerances. Closes at
// once when the configuration file cannot be read.
#include "platform/Dialog.h"

constexpr int IDD_INFO_TRABAJO = 334;
constexpr int IDC_IT_BASE = 1110;
constexpr int IDC_IT_ALTURA_APARATO = 1541;
constexpr int IDC_IT_ALTURA_JALON = 1132;
constexpr int IDC_IT_CORRECCION = 1542;
constexpr int IDC_IT_ESCALA = 1646;
constexpr int IDC_IT_MODELO = 1099;
constexpr int IDC_IT_COMUNICACION = 1737;
constexpr int IDC_IT_CTE_PRISMA = 1430;
constexpr int IDC_IT_MEDICION = 1739;
constexpr int IDC_IT_TOL_LONGITUDINAL = 1741;
constexpr int IDC_IT_TOL_TRANSVERSAL = 1742;

class CInfoTrabajoDlg : public CDialog {
public:
    explicit CInfoTrabajoDlg(CWnd* padre = nullptr) : CDialog(IDD_INFO_TRABAJO, padre) {}
    BOOL OnInitDialog() override;
};
