#include "datamgmt/CEdicionListadoPuntoDlg.h"

#include <cstdlib>
#include <cstring>

#include "app/Cadenas.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/TextoControl.h"
#include "calc/ProyeccionUTM.h"
#include "data/FicheroBases.h"
#include "data/LineasFichero.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/dialogs/NumeroTecleado.h"
#include "datamgmt/ValorCampo.h"

BEGIN_MESSAGE_MAP(CEdicionListadoPuntoDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_ELP_UTM, OnUTM)
END_MESSAGE_MAP()

namespace {

constexpr double FACTOR_MINIMO = 0.9;
constexpr double FACTOR_MAXIMO = 1.1;

bool FueraDeRango(double factor)
{
    return factor < FACTOR_MINIMO || factor > FACTOR_MAXIMO;
}

} // namespace

CEdicionListadoPuntoDlg::CEdicionListadoPuntoDlg(CWnd* padre) : CDialogoBRENZO(IDD_EDICION_LISTADO_PUNTO, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CEdicionListadoPuntoDlg::FijarPunto(Pun_t registro)
{
    Punto = registro;
    HayPunto = 1;
}

void CEdicionListadoPuntoDlg::ObtenerPunto(Pun_t& registro) const
{
    CopiarTexto(registro.nombre, Punto.nombre, sizeof registro.nombre - 1);
    CopiarTexto(registro.codigo, Punto.codigo, sizeof registro.codigo - 1);
    CopiarTexto(registro.marca, Punto.marca, sizeof registro.marca - 1);
    registro.x = Punto.x;
    registro.y = Punto.y;
    registro.z = Punto.z;
}

void CEdicionListadoPuntoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_ELP_CODIGO, codigo);
    DDX_Text(dx, IDC_ELP_NOMBRE, nombre);
    DDX_Text(dx, IDC_ELP_X, x);
    DDX_Text(dx, IDC_ELP_Y, y);
    DDX_Text(dx, IDC_ELP_Z, z);
    DDX_Text(dx, IDC_ELP_ETIQUETA_NOMBRE, etiquetaNombre);
    DDX_Text(dx, IDC_ELP_FACTOR, factor);
    DDX_Text(dx, IDC_ELP_ETIQUETA_FACTOR, etiquetaFactor);
}

BOOL CEdicionListadoPuntoDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 2, EsPunto ? 24 : 15));
    CDialogoBRENZO::OnInitDialog();
    if (HayPunto) {
        nombre = Punto.nombre;
        codigo = Punto.codigo;
        x = FormatearTexto("%0.3lf", Punto.x).c_str();
        y = FormatearTexto("%0.3lf", Punto.y).c_str();
        z = FormatearTexto("%0.3lf", Punto.z).c_str();
        if (Punto.marca[0] != '\0')
            factor = Punto.marca;
    } else {
        EnfocarAlAbrir(IDC_ELP_NOMBRE);
        factor = "1.0000000";
    }
    if (EsPunto) {
        etiquetaNombre = LeeMensaje(0, 1, 85);
        for (int id : {IDC_ELP_FACTOR, IDC_ELP_ETIQUETA_FACTOR, IDC_ELP_UTM})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    } else {
        etiquetaNombre = LeeMensaje(0, 6, 22);
        etiquetaFactor = LeeMensaje(0, 1, 83);
    }
    FijarTextoControl(this, IDC_ELP_ETIQUETA_CODIGO, LeeMensaje(0, 1, 63));
    if (NombreBloqueado)
        GetDlgItem(IDC_ELP_NOMBRE)->EnableWindow(FALSE);
    UpdateData(FALSE);
    static const TextoControl textos[] = {
        {IDC_ELP_ETIQUETA_X, 0, 7, 46},
        {IDC_ELP_ETIQUETA_Y, 0, 7, 47},
        {IDC_ELP_ETIQUETA_Z, 0, 7, 48},
    };
    FijarTextosControles(this, textos);
    return TRUE;
}

void CEdicionListadoPuntoDlg::OnOK()
{
    UpdateData(TRUE);
    const struct {
        const CString& texto;
        int numero, id;
    } vacios[] = {{x, 29, IDC_ELP_X},
                  {y, 30, IDC_ELP_Y},
                  {z, 31, IDC_ELP_Z},
                  {nombre, EsPunto ? 32 : 33, IDC_ELP_NOMBRE}};
    for (const auto& v : vacios) {
        if (v.texto.IsEmpty()) {
            MensajeError(0, 3, v.numero);
            RehusarCampo(*this, v.id);
            return;
        }
    }
    if (!EsPunto) {
        if (factor.IsEmpty()) {
            MensajeError(0, 3, 34);
            RehusarCampo(*this, IDC_ELP_FACTOR);
            return;
        }
        double valorFactor = 1.0;
        if (!LeerRealTecleado(this, IDC_ELP_FACTOR, factor, &valorFactor))
            return;
        if (FueraDeRango(valorFactor)) {
            MensajeError(0, 3, 35);
            RehusarCampo(*this, IDC_ELP_FACTOR);
            return;
        }
    }
    // A coordinate that is no number is refused rather than stored as 0.
    double vx, vy, vz;
    if (!LeerValorRegistro(this, IDC_ELP_X, x, &vx) || !LeerValorRegistro(this, IDC_ELP_Y, y, &vy) ||
        !LeerValorRegistro(this, IDC_ELP_Z, z, &vz))
        return;
    Pun_t editado = Punto;
    // A point keeps its second text; a base's holds its scale factor.
    if (!EsPunto)
        CopiarTexto(editado.marca, factor.GetString(), sizeof editado.marca - 1);
    CopiarTexto(editado.nombre, nombre.GetString(), sizeof editado.nombre - 1);
    EspaciosASubrayado(editado.nombre);
    CopiarTexto(editado.codigo, codigo.GetString(), sizeof editado.codigo - 1);
    editado.x = vx;
    editado.y = vy;
    editado.z = vz;
    if (!Escribible(editado))
        return;
    Punto = editado;
    CDialogoBRENZO::OnOK();
}

int CEdicionListadoPuntoDlg::Escribible(const Pun_t& editado)
{
    // A text longer than the field the file keeps it in would be cut (a long
    // name could become another's), and a record whose line would not read
    // back as it is would be lost: refused here, with the file's message,
    // before the listing writes anything.
    if (EsPunto) {
        if (!NombrePuntoCabe(nombre.GetString()))
            return 0;
        if (std::strlen(codigo.GetString()) >= sizeof(Pun_t::codigo)) {
            MensajeError(2, 8, 157, editado.nombre, LongitudMaximaCodigoPunto(editado));
            return 0;
        }
        return PuntoEscribible(editado);
    }
    if (!NombreBaseCabe(nombre.GetString()))
        return 0;
    if (std::strlen(codigo.GetString()) >= sizeof(Bse_t::texto) ||
        std::strlen(factor.GetString()) >= sizeof(Pun_t::marca)) {
        AvisarBaseNoEscribible(editado.nombre);
        return 0;
    }
    Bse_t base{};
    CopiarTexto(base.nombre, editado.nombre, sizeof base.nombre - 1);
    base.x = editado.x;
    base.y = editado.y;
    base.z = editado.z;
    base.factorEscala = NumeroDeCampo(editado.marca);
    CopiarTexto(base.texto, editado.codigo, sizeof base.texto - 1);
    return BaseEscribible(base);
}

void CEdicionListadoPuntoDlg::OnUTM()
{
    UpdateData(TRUE);
    if (x.IsEmpty()) {
        MensajeError(0, 3, 36);
        RehusarCampo(*this, IDC_ELP_X);
        return;
    }
    if (y.IsEmpty()) {
        MensajeError(0, 3, 37);
        RehusarCampo(*this, IDC_ELP_Y);
        return;
    }
    double vx, vy;
    if (!LeerValorRegistro(this, IDC_ELP_X, x, &vx) || !LeerValorRegistro(this, IDC_ELP_Y, y, &vy))
        return;
    CDatoDlg dato(this);
    dato.Numero = CAMPO_ENTERO_CORTO;
    CopiarTexto(dato.Titulo, LeeMensaje(1, 4, 74), sizeof dato.Titulo - 1);
    CopiarTexto(dato.Etiqueta, LeeMensaje(1, 4, 74), sizeof dato.Etiqueta - 1);
    if (dato.DoModal() != IDOK || dato.Valor[0] == '\0')
        return;
    int huso = 0;
    if (!LeerEnteroCortoTecleado(nullptr, 0, dato.Valor, &huso))
        return;
    if (huso < 1 || huso > 60) {
        MensajeError(0, 3, 6);
        return;
    }
    double longitud, latitud, k, convergencia;
    ConvertirUTMAGeograficas(vx, vy, huso, ELIPSOIDE_FACTOR_ESCALA, longitud, latitud, k, convergencia);
    if (FueraDeRango(k)) {
        MensajeError(0, 3, 38);
        return;
    }
    factor = FormatearTexto("%0.7lf", k).c_str();
    UpdateData(FALSE);
}
