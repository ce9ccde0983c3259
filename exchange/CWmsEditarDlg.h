#pragma once
// The name and address of one WMS server, for a new server (empty name) or
// to change one. The opener presets Nombre and Direccion and reads them back
// after an OK (1); both are required.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"

constexpr int IDD_WMS_EDITAR = 897;
constexpr int IDC_WMS_NOMBRE = 1953;
constexpr int IDC_WMS_URL = 1954;

class CWmsEditarDlg : public CDialogoBRENZO {
public:
    explicit CWmsEditarDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    char Nombre[256] = "";
    char Direccion[256] = "";

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString m_nombre;
    CString m_direccion;
};
