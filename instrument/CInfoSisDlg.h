/*
 * Declares the dialog that reports free disk space, its control numbers and the function that
 * formats the figure.
 */
#pragma once
// "Información del Sistema": the free space of the project's drive.
#include <cstdint>
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_INFO_SISTEMA = 169;
// These numbers must agree with the dialog's template. They need to be unique only within it: 1127
// and 1099 also name controls of other dialogs, and each dialog looks up its own.
constexpr int IDC_IS_GRUPO_BATERIAS = 1127;
constexpr int IDC_IS_PRINCIPAL = 1128;
constexpr int IDC_IS_BACKUP = 1129;
constexpr int IDC_IS_GRUPO_DISCO = 1130;
constexpr int IDC_IS_ESPACIO = 1099;
constexpr int IDC_IS_BATERIA_PRINCIPAL = 1098;
constexpr int IDC_IS_BATERIA_BACKUP = 1097;
constexpr int IDC_IS_BARRA_PRINCIPAL = 1100;
constexpr int IDC_IS_BARRA_BACKUP = 1101;

// "%I64u KB": whole kilobytes of `bytes`.
std::string TextoEspacioLibre(std::uint64_t bytes);

class CInfoSisDlg : public CDialogoBRENZO {
public:
    explicit CInfoSisDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    // The members below are tied to their controls in DoDataExchange.
    CProgressCtrl barraPrincipal;
    CProgressCtrl barraBackup;
    CString espacio;
    CString bateriaPrincipal;
    CString bateriaBackup;
};
