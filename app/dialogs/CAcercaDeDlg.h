#pragma once
// "Acerca de": the program's version, build date and configured driver.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

#include <string>

constexpr int IDD_ACERCA_DE = 366;
constexpr int IDC_AD_ETIQUETA_EJECUTABLE = 1063;
constexpr int IDC_AD_ETIQUETA_DRIVER = 1064;
constexpr int IDC_AD_GRUPO = 1206;
constexpr int IDC_AD_FECHA = 1595;
constexpr int IDC_AD_DRIVER = 1596;
constexpr int IDC_AD_VERSION = 1232;

// The date of this build, "Mmm dd yyyy" (English month names), written by
// the build itself (cmake/FechaCompilacion.cmake).
extern const char* const FECHA_COMPILACION;

// "Mmm dd yyyy" as day/month/year; the month is 0 when its name is unknown.
std::string FechaCompilacionDMA(const char* fecha);

class CAcercaDeDlg : public CDialogoBRENZO {
public:
    explicit CAcercaDeDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CString fecha;
    CString driver;
    CString version;
};
