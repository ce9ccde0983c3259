/*
 * Collects the motorised settings as raw text and list positions, then has AplicarTextosRobotizada
 * check and convert them into a configuration record. The record is read from file just before and
 * written back just after, so a refused value or a failed read leaves the file as it was. The
 * dialog closes only when the save succeeds.
 */
#include "instrument/CConfigRobotizada.h"

#include <initializer_list>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "instrument/AjustesRemotos.h"

namespace {

void LlenarLista(CWnd* lista, std::initializer_list<const char*> textos)
{
    // The cast is unchecked, so the control passed must be a combo box. For lists read by
    // DDX_CBIndex the order of the texts fixes the value: "Patrón 1" is 0, "Patrón 2" is 1.
    auto* combo = static_cast<CComboBox*>(lista);
    for (const char* texto : textos)
        combo->AddString(texto);
}

} // namespace

CConfigRobotizada::CConfigRobotizada(CWnd* padre) : CDialogoZUVEX(IDD_CONFIG_ROBOTIZADA, padre) {}

void CConfigRobotizada::DoDataExchange(CDataExchange* dx)
{
    CDialogoZUVEX::DoDataExchange(dx);
    DDX_CBString(dx, IDC_CR_MODO, modo);
    DDX_Text(dx, IDC_CR_VELOCIDAD_GIRO, velocidadGiro);
    DDX_Text(dx, IDC_CR_BUSQUEDA_SEGUIMIENTO, busquedaSeguimiento);
    DDX_Text(dx, IDC_CR_RANGO_HORIZONTAL, rangoHorizontal);
    DDX_Text(dx, IDC_CR_RANGO_VERTICAL, rangoVertical);
    DDX_Check(dx, IDC_CR_BUSQUEDA_PRISMA, busquedaPrisma);
    DDX_CBIndex(dx, IDC_CR_PATRON, patron);
    DDX_CBIndex(dx, IDC_CR_VELOCIDAD_SEGUIMIENTO, velocidadSeguimiento);
    DDX_CBIndex(dx, IDC_CR_LUZ_SEGUIMIENTO, luzSeguimiento);
}

// The lists hold their items from the start; nothing is selected or filled in.
BOOL CConfigRobotizada::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    LlenarLista(GetDlgItem(IDC_CR_MODO), {"Convencional", "Robotizada"});
    LlenarLista(GetDlgItem(IDC_CR_PATRON), {"Patrón 1", "Patrón 2"});
    LlenarLista(GetDlgItem(IDC_CR_VELOCIDAD_SEGUIMIENTO), {"Alta", "Baja", ""});
    LlenarLista(GetDlgItem(IDC_CR_LUZ_SEGUIMIENTO), {"On", "Dsplz", ""});
    return TRUE;
}

void CConfigRobotizada::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Starting from the stored record keeps the settings this form does not handle when the whole
    // record is written back.
    Configuracion_t configuracion{};
    if (!CargarConfiguracion(&configuracion))
        return;
    // Filled by position: the order here must follow the members of TextosRobotizada.
    const TextosRobotizada textos{modo.GetString(),          velocidadGiro.GetString(),
                                  busquedaSeguimiento.GetString(), rangoHorizontal.GetString(),
                                  rangoVertical.GetString(), busquedaPrisma,
                                  patron};
    int rechazado = -1;
    if (!AplicarTextosRobotizada(configuracion, textos, &rechazado)) {
        // Indexed by the number AplicarTextosRobotizada reports, so the two orders must match: 0
        // puts the cursor on the turning speed, 2 on the horizontal range. A value still at -1
        // moves no focus.
        const int campos[] = {IDC_CR_VELOCIDAD_GIRO, IDC_CR_BUSQUEDA_SEGUIMIENTO, IDC_CR_RANGO_HORIZONTAL,
                              IDC_CR_RANGO_VERTICAL};
        if (rechazado >= 0)
            GetDlgItem(campos[rechazado])->SetFocus();
        return;
    }
    if (!GuardarConfiguracion(configuracion)) {
        MensajeError(2, 6, 27);
        return;
    }
    CDialogoZUVEX::OnOK();
}
