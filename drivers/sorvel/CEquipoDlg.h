#pragma once
// "Equipo. Leica TCR 800": the measuring type and the laser pointer of the
// TC800, sent to the instrument and kept in "confeq.dat" for the program.
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"

constexpr UINT IDD_EQUIPO = 129;
constexpr int IDC_INFRARROJO_BAJA = 1001;   // first of the measuring-type group (type 0)
constexpr int IDC_INFRARROJO_ALTA = 1002;   // type 1
constexpr int IDC_LASER_PRISMA = 1003;      // type 2
constexpr int IDC_PUNTERO_LASER = 1004;
constexpr int IDC_LASER_SIN_PRISMA = 1005;  // type 3

// The library's template of the dialog, in force while ConfEquipo shows it.
extern const ostrel::platform::DialogTemplate PlantillaEquipo;

class CEquipoDlg : public CDialog {
public:
    CEquipoDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    int m_tipo = 0;    // index of the radio in the group: the measuring type 0..3
    BOOL m_laser = FALSE;
};
