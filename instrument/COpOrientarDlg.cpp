#include "instrument/COpOrientarDlg.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/UltimaBase.h"
#include "instrument/CIntInvesaEntradaDlg.h"
#include "instrument/COrientarDlg.h"
#include "instrument/COrientarEnviar.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Files.h"

BEGIN_MESSAGE_MAP(COpOrientarDlg, CDialogoZUVEX)
    ON_BN_CLICKED(IDC_OO_ULTIMA, OnUltima)
    ON_BN_CLICKED(IDC_OO_ANGULAR, OnAngular)
    ON_BN_CLICKED(IDC_OO_COORDENADAS, OnCoordenadas)
    ON_BN_CLICKED(IDC_OO_INVERSA, OnInversa)
    ON_BN_CLICKED(IDC_OO_EDITAR_BASES, OnEditarBases)
END_MESSAGE_MAP()

namespace {

bool Aceptado(INT_PTR resultado) { return resultado == 1 || resultado == -1000; }

} // namespace

BOOL COpOrientarDlg::OnInitDialog()
{
    CDialogoZUVEX::OnInitDialog();
    SetWindowText(LeeMensaje(3, 3, 3));
    SetDlgItemText(IDC_OO_ALTURA, FormatearTexto("%0.3lf", AlturaAparato).c_str());
    if (BaseActual[0] != '\0')
        SetDlgItemText(IDC_OO_ESTACION, BaseActual);
    SetDlgItemText(IDC_OO_ETIQUETA_ESTACION, LeeMensaje(3, 8, 2));
    SetDlgItemText(IDC_OO_ETIQUETA_ALTURA, LeeMensaje(3, 8, 3));
    SetDlgItemText(IDC_OO_ULTIMA, LeeMensaje(3, 8, 4));
    SetDlgItemText(IDC_OO_ANGULAR, LeeMensaje(3, 8, 5));
    SetDlgItemText(IDC_OO_COORDENADAS, LeeMensaje(3, 8, 6));
    SetDlgItemText(IDC_OO_INVERSA, LeeMensaje(3, 8, 7));
    SetDlgItemText(IDC_OO_EDITAR_BASES, LeeMensaje(3, 8, 8));
    return TRUE;
}

void COpOrientarDlg::OnAngular()
{
    COrientarEnviar angular(this);
    if (Aceptado(angular.DoModal()))
        EndDialog(IDOK);
}

void COpOrientarDlg::OnCoordenadas()
{
    COrientarDlg coordenadas(this);
    if (Aceptado(coordenadas.DoModal()))
        EndDialog(IDOK);
}

void COpOrientarDlg::OnInversa()
{
    char rutaBases[257] = {};
    if (!RutaBases(rutaBases))
        return;
    CIntInvesaEntradaDlg entrada(this);
    if (Aceptado(entrada.DoModal()))
        EndDialog(IDOK);
}

void COpOrientarDlg::OnEditarBases()
{
    char rutaBases[257] = {};
    RutaBases(rutaBases);
}

int COpOrientarDlg::OnUltimaOrientacion()
{
    // The project's bases and the file of its last station.
    char rutaBases[257] = {};
    if (!RutaBases(rutaBases))
        return 0;
    if (!ostrel::platform::FileExists(std::string(CarpetaProyecto) + "ultBase.txt")) {
        MensajeAviso(3, 9, 31);
        return 0;
    }
    // Name, correction and instrument height, one a line, read by the one
    // reader of the file (a damaged line named there); the pole height
    // after them is not taken here.
    UltimaBase_t ultima;
    const int leida = LeerUltimaBase(ultima);
    if (leida == 0) {
        MensajeError(3, 9, 27);
        return 0;
    }
    if (leida < 0)
        return 0;
    // An orientation failed after this one was written: the instrument's
    // circle no longer matches it.
    if (ultima.sinOrientar) {
        MensajeError(2, 7, 6);
        return 0;
    }
    const int presentes[3] = {ultima.conNombre, ultima.conCorreccion, ultima.conAlturaAparato};
    for (int i = 0; i < 3; ++i)
        if (!presentes[i]) {
            MensajeError(3, 9, 28 + i);
            return 0;
        }
    // The base of that name must be in the bases file.
    Bse_t base;
    char nombre[sizeof base.nombre] = {};
    CopiarTexto(nombre, ultima.nombre, sizeof nombre - 1);
    if (!LeerBasePorNombre(base, rutaBases, nombre, 0))
        return 0;
    // Set it up as the station, oriented.
    EstablecerEstacionOrientada(base, ultima.correccion, ultima.alturaAparato, "");
    MensajeInformacion(FormatearTexto("%s\n%s: %s\n%s %0.4lf\n%s: %0.3lf", LeeMensaje(3, 9, 26), LeeMensaje(2, 1, 84),
                                      BaseActual, LeeMensaje(2, 2, 19), CorreccionOrientacion, LeeMensaje(3, 9, 7),
                                      AlturaAparato));
    EndDialog(IDOK);
    return 1;
}
