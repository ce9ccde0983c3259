/*
 * Fills the "about" box when it opens: the version line, the build date and the configured station
 * are put in members, and the data exchange then carries them to their controls. The date is
 * rearranged from fixed character positions.
 */
#include "app/dialogs/CAcercaDeDlg.h"

#include <cctype>

#include "app/CInicioDlg.h"
#include "app/Configuracion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"

namespace {

const char* const MESES[12] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

const TextoControl TEXTOS_ACERCA_DE[] = {
    {IDC_AD_ETIQUETA_EJECUTABLE, 2, 1, 1},
    {IDC_AD_ETIQUETA_DRIVER, 2, 1, 2},
    {IDC_AD_GRUPO, 2, 4, 32},
    {IDC_AD_VERSION, 2, 4, 32},
};

// Compares three letters without regard to case and answers 1 to 12. A shorter text stops at its
// terminator, which matches no letter.
int NumeroMes(const char* fecha)
{
    for (int i = 0; i < 12; ++i) {
        int k = 0;
        while (k < 3 && std::tolower(static_cast<unsigned char>(fecha[k])) == MESES[i][k])
            ++k;
        if (k == 3)
            return i + 1;
    }
    return 0;
}

} // namespace

// `fecha` needs at least 11 characters: month at 0 to 2, day at 4 and 5, year at 7 to 10. "Mar"
// prints as 3, with no leading zero.
std::string FechaCompilacionDMA(const char* fecha)
{
    return FormatearTexto("%c%c/%d/%c%c%c%c", fecha[4], fecha[5], NumeroMes(fecha), fecha[7], fecha[8], fecha[9],
                          fecha[10]);
}

CAcercaDeDlg::CAcercaDeDlg(CWnd* padre) : CDialogoBRENZO(IDD_ACERCA_DE, padre)
{
    AnadirBotonCancelar();
    FijarTitulo(LeeMensaje(2, 9, 82));
}

void CAcercaDeDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_AD_FECHA, fecha);
    DDX_Text(dx, IDC_AD_DRIVER, driver);
    DDX_Text(dx, IDC_AD_VERSION, version);
}

BOOL CAcercaDeDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(2, 1, 3));
    CDialogoBRENZO::OnInitDialog();
    version = FormatearTexto("%s %s v.%s", LeeMensaje(2, 1, 4), LeeMensaje(1, 9, 113), VERSION_PROGRAMA).c_str();
    fecha = FechaCompilacionDMA(FECHA_COMPILACION).c_str();
    Configuracion_t local{};
    // A configuration that cannot be loaded shows a dash.
    driver = CargarConfiguracion(&local) ? local.Estacion : "-";
    FijarTextosControles(this, TEXTOS_ACERCA_DE);
    // Comes last because the table of fixed texts also names IDC_AD_VERSION; the version string
    // has to be the one that stays.
    UpdateData(FALSE);
    return TRUE;
}
