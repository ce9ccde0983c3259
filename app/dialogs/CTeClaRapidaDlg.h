#pragma once
// "Tecla rápida": the first key pressed becomes the key that triggers a
// measurement in the measuring dialogs.
#include "app/dialogs/CDialogoZUVEX.h"

constexpr int IDD_TECLA_RAPIDA = 390;
constexpr int IDC_TR_TEXTO = 1231;

class CTeClaRapidaDlg : public CDialogoZUVEX {
public:
    explicit CTeClaRapidaDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
};

// Keys that cannot trigger a measurement: they edit, modify or leave, or
// are no key the record can keep (TeclaRapidaAdmitida).
bool TeclaRapidaRechazada(UINT tecla);

// Stores `tecla` as the measure key in the file and in the live record.
// A refused key shows (2,8,20) and the file is written unchanged; a file
// that cannot be read is not written at all (-1). 1 when the key was
// stored, 0 when it was refused or the file could not be written.
int GuardarTeclaRapida(UINT tecla);
