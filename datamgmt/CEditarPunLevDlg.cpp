#include "datamgmt/CEditarPunLevDlg.h"

#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"
#include "data/LineasFichero.h"
#include "app/dialogs/NumeroTecleado.h"
#include "datamgmt/ValorCampo.h"

CEditarPunLevDlg::CEditarPunLevDlg(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_PUN_LEV, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CEditarPunLevDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_EPL_HZ, hz);
    DDX_Text(dx, IDC_EPL_V, v);
    DDX_Text(dx, IDC_EPL_DISTANCIA, distancia);
    DDX_Text(dx, IDC_EPL_ALTURA, altura);
    DDX_Text(dx, IDC_EPL_CODIGO, codigo);
    DDX_Text(dx, IDC_EPL_PUNTO, punto);
    DDX_Text(dx, IDC_EPL_ESTACION, estacion);
}

BOOL CEditarPunLevDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    FijarTitulo(LeeMensaje(2, 1, 92));
    CDialogoBRENZO::OnInitDialog();
    punto = FormatearTexto("%s: %s", LeeMensaje(2, 8, 28), Lectura.nombre).c_str();
    estacion = FormatearTexto("%s: %s", LeeMensaje(2, 1, 6), Lectura.estacion).c_str();
    hz = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, Lectura.horizontal)).c_str();
    v = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, Lectura.vertical)).c_str();
    distancia = FormatearTexto("%0.3lf", Lectura.distancia).c_str();
    altura = FormatearTexto("%0.3lf", Lectura.alturaPrisma).c_str();
    codigo = Lectura.codigo;
    static const TextoControl textos[] = {
        {IDC_EPL_ETIQUETA_HZ, 2, 2, 82},     {IDC_EPL_ETIQUETA_V, 2, 2, 83},
        {IDC_EPL_ETIQUETA_DISTANCIA, 2, 2, 84}, {IDC_EPL_ETIQUETA_CODIGO, 2, 2, 86},
        {IDC_EPL_ETIQUETA_ALTURA, 2, 2, 85},
    };
    FijarTextosControles(this, textos);
    UpdateData(FALSE);
    return TRUE;
}

void CEditarPunLevDlg::OnOK()
{
    UpdateData(TRUE);
    double valores[4];
    const CString* textos[] = {&hz, &v, &distancia, &altura};
    const int campos[] = {IDC_EPL_HZ, IDC_EPL_V, IDC_EPL_DISTANCIA, IDC_EPL_ALTURA};
    for (int i = 0; i < 4; ++i) {
        // The pole height as high as a pole can stand, as it is typed in the field.
        const int leido = i < 2   ? LeerAnguloRegistro(this, campos[i], *textos[i], &valores[i])
                          : i < 3 ? LeerValorRegistro(this, campos[i], *textos[i], &valores[i])
                                  : LeerAlturaTecleada(this, campos[i], *textos[i], &valores[i]);
        if (!leido)
            return;
        if (valores[i] < 0) {
            MensajeError(2, 6, 32 + i);
            RehusarCampo(*this, campos[i]);
            return;
        }
    }
    Lev_t editada = Lectura;
    editada.horizontal = valores[0];
    editada.vertical = valores[1];
    editada.distancia = valores[2];
    editada.alturaPrisma = valores[3];
    CopiarTexto(editada.codigo, codigo.GetString(), sizeof editada.codigo - 1);
    // A code cut to its field, or a reading whose line would not read back
    // as it is, would change the field book behind the user.
    if (!TextosLevantamientoCaben(editada, nullptr, codigo.GetString()) || !LevantamientoEscribible(editada))
        return;
    Lectura = editada;
    if (!Guardado.Guardar())
        return;
    CDialogoBRENZO::OnOK();
}

void CEditarPunLevDlg::OnCancel()
{
    if (Guardado.PuedeSalir())
        CDialogoBRENZO::OnCancel();
}
