#include "datamgmt/CEditarLevDlg.h"

#include <cmath>
#include <cstring>
#include <string>

#include "app/Cadenas.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/TextoControl.h"
#include "common/CBusquedaElemDLG.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "app/dialogs/NumeroTecleado.h"
#include "datamgmt/ValorCampo.h"
#include "geometria/Geometria.h"

BEGIN_MESSAGE_MAP(CEditarLevDlg, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_EL_SIGUIENTE, OnSiguiente)
    ON_BN_CLICKED(IDC_EL_ANTERIOR, OnAnterior)
    ON_BN_CLICKED(IDC_EL_ULTIMO, OnUltimo)
    ON_BN_CLICKED(IDC_EL_PRIMERO, OnPrimero)
    ON_BN_CLICKED(IDC_EL_BUSCAR, OnBuscar)
    ON_BN_CLICKED(IDC_EL_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_EL_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

namespace {

constexpr int FIN_EDICION = -1000;

// The six labels by record type, as catalogue entries of EST.MSG (0 empty).
struct Etiquetas {
    int grupo[6], numero[6];
};
constexpr Etiquetas ETIQUETAS_ESTACION = {{2, 2, 10, 0, 0, 0}, {81, 8, 38, 0, 0, 0}};
constexpr Etiquetas ETIQUETAS_LECTURA = {{2, 2, 2, 2, 1, 2}, {81, 82, 83, 84, 82, 86}};
constexpr Etiquetas ETIQUETAS_PUNTO = {{1, 2, 2, 2, 1, 2}, {93, 82, 83, 84, 82, 86}};

int NumeroRegistros(const char* ruta)
{
    return ContarRegistrosLevantamiento(ruta);
}

// The same line of the book, under the same station: another program has
// not changed the record.
bool MismaLineaLevantamiento(const Lev_t& a, const Lev_t& b)
{
    return a.tipo == b.tipo && std::strcmp(a.nombre, b.nombre) == 0 && std::strcmp(a.codigo, b.codigo) == 0 &&
           std::strcmp(a.estacion, b.estacion) == 0 && a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.distancia == b.distancia && a.alturaPrisma == b.alturaPrisma;
}

} // namespace

CEditarLevDlg::CEditarLevDlg(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_LEV, padre)
{
    RutaFichero[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CEditarLevDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_EL_TIPO, tipo);
    DDX_Text(dx, IDC_EL_NOMBRE, nombre);
    DDX_Text(dx, IDC_EL_HZ, hz);
    DDX_Text(dx, IDC_EL_V, v);
    DDX_Text(dx, IDC_EL_DISTANCIA, distancia);
    DDX_Text(dx, IDC_EL_ALTURA, altura);
    DDX_Text(dx, IDC_EL_CODIGO, codigo);
    const int ids[] = {IDC_EL_ETIQUETA_NOMBRE,    IDC_EL_ETIQUETA_HZ,     IDC_EL_ETIQUETA_V,
                       IDC_EL_ETIQUETA_DISTANCIA, IDC_EL_ETIQUETA_ALTURA, IDC_EL_ETIQUETA_CODIGO};
    for (int i = 0; i < 6; ++i)
        DDX_Text(dx, ids[i], etiquetas[i]);
    DDX_Control(dx, IDC_EL_BORRAR, botonBorrar);
    DDX_Control(dx, IDC_EL_BUSCAR, botonBuscar);
}

BOOL CEditarLevDlg::OnInitDialog()
{
    ActivarTecladoPantalla(1);
    FijarTitulo(LeeMensaje(2, 2, 79));
    CDialogoBRENZO::OnInitDialog();
    static const TextoControl textos[] = {
        {IDC_EL_ETIQUETA_TIPO, 2, 2, 80},      {IDC_EL_ETIQUETA_NOMBRE, 2, 2, 81},
        {IDC_EL_ETIQUETA_HZ, 2, 2, 82},        {IDC_EL_ETIQUETA_V, 2, 2, 83},
        {IDC_EL_ETIQUETA_DISTANCIA, 2, 2, 84}, {IDC_EL_ETIQUETA_ALTURA, 2, 2, 85},
        {IDC_EL_ETIQUETA_CODIGO, 2, 2, 86},
    };
    FijarTextosControles(this, textos);
    botonBuscar.LoadBitmaps(330, 0, 330);
    botonBorrar.LoadBitmaps(331, 0, 331);
    ActualizarBotones();
    MostrarRegistro();
    return TRUE;
}

void CEditarLevDlg::ActualizarBotones()
{
    const int n = NumeroRegistros(RutaFichero);
    GetDlgItem(IDC_EL_ANTERIOR)->EnableWindow(n > 1 && RegistroActual > 0);
    GetDlgItem(IDC_EL_SIGUIENTE)->EnableWindow(n > 1 && RegistroActual < n - 1);
}

void CEditarLevDlg::MostrarRegistro()
{
    Lev_t r;
    if (!LeerRegistroLevantamiento(RutaFichero, RegistroActual, r)) {
        --RegistroActual;
        return;
    }
    mostrado = r;
    const Etiquetas& e = r.tipo == LEV_ESTACION ? ETIQUETAS_ESTACION
                         : r.tipo == LEV_LECTURA ? ETIQUETAS_LECTURA
                                                 : ETIQUETAS_PUNTO;
    for (int i = 0; i < 6; ++i)
        etiquetas[i] = e.grupo[i] ? LeeMensaje(2, e.grupo[i], e.numero[i]) : "";
    // A point record is a "Punto"; the catalogue's intersection point text
    // is the intersection dialog's heading.
    tipo = r.tipo == LEV_ESTACION ? LeeMensaje(0, 9, 115) : r.tipo == LEV_LECTURA ? LeeMensaje(2, 1, 6)
                                                                                   : LeeMensaje(0, 1, 7);
    nombre = r.nombre;
    const bool estacion = r.tipo == LEV_ESTACION;
    mostrados[0] = estacion ? FormatearTexto("%0.3lf", r.horizontal)
                            : FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, r.horizontal));
    mostrados[1] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, r.vertical));
    mostrados[2] = estacion ? "" : FormatearTexto("%0.4lf", r.distancia);
    mostrados[3] = estacion ? "" : FormatearTexto("%0.4lf", r.alturaPrisma);
    hz = mostrados[0].c_str();
    v = mostrados[1].c_str();
    distancia = mostrados[2].c_str();
    altura = mostrados[3].c_str();
    codigo = estacion ? "" : r.codigo;
    for (int id : {IDC_EL_DISTANCIA, IDC_EL_ALTURA, IDC_EL_CODIGO})
        GetDlgItem(id)->ShowWindow(estacion ? SW_HIDE : SW_SHOW);
    UpdateData(FALSE);
}

int CEditarLevDlg::ValorEditado(const CString& texto, int campo, double guardado, bool angulo, double& valor)
{
    if (mostrados[campo] == texto.GetString()) {
        valor = guardado;
        return 1;
    }
    static constexpr int ids[] = {IDC_EL_HZ, IDC_EL_V, IDC_EL_DISTANCIA, IDC_EL_ALTURA};
    if (angulo)
        return LeerAnguloRegistro(this, ids[campo], texto, &valor);
    // A set-up's instrument height (its first field) and a reading's pole
    // height as high as they can stand, as they are typed in the field.
    if (campo == 0)
        return LeerAlturaAparatoTecleada(this, ids[campo], texto, &valor);
    if (campo == 3)
        return LeerAlturaTecleada(this, ids[campo], texto, &valor);
    return LeerValorRegistro(this, ids[campo], texto, &valor);
}

int CEditarLevDlg::GuardarRegistro()
{
    if (RegistroActual < 0)
        return 1;
    Lev_t guardado;
    if (!LeerRegistroLevantamiento(RutaFichero, RegistroActual, guardado))
        return 0;
    UpdateData(TRUE);
    Lev_t nuevo = guardado;
    CopiarTexto(nuevo.nombre, nombre.GetString(), sizeof nuevo.nombre - 1);
    EspaciosASubrayado(nuevo.nombre);
    const bool estacion = guardado.tipo == LEV_ESTACION;
    if (!ValorEditado(hz, 0, guardado.horizontal, !estacion, nuevo.horizontal)
        || !ValorEditado(v, 1, guardado.vertical, true, nuevo.vertical))
        return 0;
    // A set-up's hidden distance, target height and code stay as stored.
    if (!estacion) {
        if (!ValorEditado(distancia, 2, guardado.distancia, false, nuevo.distancia)
            || !ValorEditado(altura, 3, guardado.alturaPrisma, false, nuevo.alturaPrisma))
            return 0;
        CopiarTexto(nuevo.codigo, codigo.GetString(), sizeof nuevo.codigo - 1);
    }
    // A name or code cut to its field, or a record whose line would not
    // read back as it is, would change the field book behind the user.
    if (!TextosLevantamientoCaben(nuevo, nombre.GetString(), estacion ? nullptr : codigo.GetString()) ||
        !LevantamientoEscribible(nuevo))
        return 0;
    const double a[] = {nuevo.horizontal, nuevo.vertical, nuevo.distancia, nuevo.alturaPrisma};
    const double b[] = {guardado.horizontal, guardado.vertical, guardado.distancia, guardado.alturaPrisma};
    bool igual = CompararNombres(nuevo.nombre, guardado.nombre) == 0 && CompararNombres(nuevo.codigo, guardado.codigo) == 0;
    for (int i = 0; i < 4 && igual; ++i)
        igual = std::fabs(a[i] - b[i]) <= TOLERANCIA_COMPARACION;
    if (igual)
        return 1;
    // The record shown, changed or moved in the book since by another
    // program, is not written over: at the user's word it is shown anew.
    if (!MismaLineaLevantamiento(guardado, mostrado)) {
        if (PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 410, RutaFichero))
            MostrarRegistro();
        return 0;
    }
    if (!ReemplazarRegistroLevantamiento(RutaFichero, RegistroActual, nuevo))
        return 0;
    // What the book holds now is what the editor wrote.
    LeerRegistroLevantamiento(RutaFichero, RegistroActual, mostrado);
    return 1;
}

void CEditarLevDlg::Mover(int registro)
{
    if (!GuardarRegistro())
        return;
    RegistroActual = registro;
    ActualizarBotones();
    MostrarRegistro();
}

void CEditarLevDlg::OnSiguiente()
{
    const int n = NumeroRegistros(RutaFichero);
    Mover(RegistroActual < n - 1 ? RegistroActual + 1 : RegistroActual);
}

void CEditarLevDlg::OnAnterior()
{
    Mover(RegistroActual > 0 ? RegistroActual - 1 : RegistroActual);
}

void CEditarLevDlg::OnUltimo()
{
    Mover(NumeroRegistros(RutaFichero) - 1);
}

void CEditarLevDlg::OnPrimero()
{
    Mover(0);
}

void CEditarLevDlg::OnBuscar()
{
    if (!GuardarRegistro())
        return;
    CBusquedaElemDLG busqueda(this);
    busqueda.TipoFichero = TIPO_LEVANTAMIENTO;
    CopiarTexto(busqueda.RutaFichero, RutaFichero, sizeof busqueda.RutaFichero - 1);
    if (busqueda.DoModal() != FIN_EDICION)
        return;
    RegistroActual = busqueda.Encontrado;
    ActualizarBotones();
    MostrarRegistro();
}

void CEditarLevDlg::OnBorrar()
{
    if (!PreguntaSiNo(POR_DEFECTO_NO, "Seguro que desea\neliminar el registro?"))
        return;
    // The record shown, changed or moved in the book since by another
    // program, is not deleted in its place: it is shown as it is now.
    Lev_t guardado;
    if (LeerRegistroLevantamiento(RutaFichero, RegistroActual, guardado) &&
        !MismaLineaLevantamiento(guardado, mostrado)) {
        MensajeAviso(2, 8, 411, RutaFichero);
        MostrarRegistro();
        return;
    }
    if (!BorrarRegistro(RutaFichero, RegistroActual, TIPO_LEVANTAMIENTO)) {
        MensajeError(2, 6, 41);
        return;
    }
    if (NumeroRegistros(RutaFichero) <= 0) {
        EndDialog(FIN_EDICION);
        return;
    }
    RegistroActual = 0;
    ActualizarBotones();
    MostrarRegistro();
}

void CEditarLevDlg::OnCancelar()
{
    EndDialog(FIN_EDICION);
}

void CEditarLevDlg::OnOK()
{
    if (GuardarRegistro())
        CDialogoBRENZO::OnOK();
}
