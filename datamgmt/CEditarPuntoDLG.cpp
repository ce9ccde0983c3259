#include "datamgmt/CEditarPuntoDLG.h"

#include <cmath>
#include <cstring>

#include "app/Cadenas.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "app/Validacion.h"
#include "common/CBusquedaElemDLG.h"
#include "data/LineasFichero.h"
#include "data/RegistrosFichero.h"
#include "datamgmt/ValorCampo.h"
#include "geometria/Geometria.h"

BEGIN_MESSAGE_MAP(CEditarPuntoDLG, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_EP_SIGUIENTE, OnSiguiente)
    ON_BN_CLICKED(IDC_EP_ANTERIOR, OnAnterior)
    ON_BN_CLICKED(IDC_EP_ULTIMO, OnUltimo)
    ON_BN_CLICKED(IDC_EP_PRIMERO, OnPrimero)
    ON_BN_CLICKED(IDC_EP_BUSCAR, OnBuscar)
    ON_BN_CLICKED(IDC_EP_BORRAR, OnBorrar)
    ON_BN_CLICKED(IDC_EP_NUEVO, OnNuevo)
    ON_BN_CLICKED(IDC_EP_CERRAR, OnCancel)
    ON_BN_CLICKED(IDC_EP_OCULTO, OnOculto)
END_MESSAGE_MAP()

namespace {

constexpr int LONGITUD_CODIGOS = 256;
constexpr int NAVEGACION_PUNTO[] = {IDC_EP_ANTERIOR, IDC_EP_SIGUIENTE, IDC_EP_PRIMERO, IDC_EP_ULTIMO,
                              IDC_EP_NUEVO,    IDC_EP_BUSCAR,    IDC_EP_BORRAR};

bool MismoPuntoEditado(const Pun_t& a, const Pun_t& b)
{
    return CompararNombres(a.nombre, b.nombre) == 0 && CompararNombres(a.codigo, b.codigo) == 0 &&
           std::fabs(a.x - b.x) <= TOLERANCIA_COMPARACION && std::fabs(a.y - b.y) <= TOLERANCIA_COMPARACION &&
           std::fabs(a.z - b.z) <= TOLERANCIA_COMPARACION;
}

// The same line of the file: another program has not changed the point.
bool MismoPuntoLeido(const Pun_t& a, const Pun_t& b)
{
    return std::strcmp(a.nombre, b.nombre) == 0 && std::strcmp(a.codigo, b.codigo) == 0 &&
           std::strcmp(a.marca, b.marca) == 0 && a.x == b.x && a.y == b.y && a.z == b.z;
}

// Replaces point i of the file, read and written whole.
int ReemplazarPuntoFichero(const char* ruta, int i, const Pun_t& punto)
{
    Vector<Pun_t> puntos;
    if (!LeerFicheroPuntos(puntos, ruta))
        return 0;
    if (i >= 0 && i < puntos.NumElementos())
        puntos[i] = punto;
    return EscribirFicheroPuntos(ruta, puntos);
}

} // namespace

CEditarPuntoDLG::CEditarPuntoDLG(CWnd* padre) : CDialogoBRENZO(IDD_EDITAR_PUNTO, padre)
{
    RutaFichero[0] = '\0';
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CEditarPuntoDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_EP_NOMBRE, nombre);
    DDX_Text(dx, IDC_EP_X, x);
    DDX_Text(dx, IDC_EP_Y, y);
    DDX_Text(dx, IDC_EP_Z, z);
    DDX_Text(dx, IDC_EP_CODIGO, codigo);
    DDX_Control(dx, IDC_EP_NUEVO, botonNuevo);
    DDX_Control(dx, IDC_EP_BUSCAR, botonBuscar);
    DDX_Control(dx, IDC_EP_BORRAR, botonBorrar);
}

BOOL CEditarPuntoDLG::OnInitDialog()
{
    char titulo[260];
    FijarTitulo(TituloFichero ? NombreSinCarpeta(titulo, RutaFichero) : LeeMensaje(0, 2, 24));
    CDialogoBRENZO::OnInitDialog();
    if (ModoApertura == 1) {
        OnNuevo();
    } else {
        if (RegistroActual < 0)
            RegistroActual = 0;
        ActualizarBotones();
        MostrarRegistro();
    }
    GetDlgItem(IDC_EP_OCULTO)->ShowWindow(SW_HIDE);
    botonBuscar.LoadBitmaps(330, 0, 330);
    botonNuevo.LoadBitmaps(329, 0, 329);
    botonBorrar.LoadBitmaps(331, 0, 331);
    SetDlgItemText(IDC_EP_ETIQUETA_CODIGO, LeeMensaje(0, 1, 71));
    UpdateData(FALSE);
    return TRUE;
}

void CEditarPuntoDLG::ActualizarBotones()
{
    const int n = ContarRegistros(RutaFichero);
    GetDlgItem(IDC_EP_ANTERIOR)->EnableWindow(n > 1 && RegistroActual > 0);
    GetDlgItem(IDC_EP_SIGUIENTE)->EnableWindow(n > 1 && RegistroActual < n - 1);
}

void CEditarPuntoDLG::MostrarRegistro()
{
    if (!LeerPunto(RutaFichero, RegistroActual, guardado))
        return;
    nombre = guardado.nombre;
    const double valores[] = {guardado.x, guardado.y, guardado.z};
    for (int i = 0; i < 3; ++i)
        mostrados[i] = FormatearTexto("%0.3lf", valores[i]);
    x = mostrados[0].c_str();
    y = mostrados[1].c_str();
    z = mostrados[2].c_str();
    codigo = guardado.codigo;
    UpdateData(FALSE);
}

int CEditarPuntoDLG::ValidarCampos()
{
    UpdateData(TRUE);
    const struct {
        const CString& texto;
        int id;
    } coordenadas[] = {{x, IDC_EP_X}, {y, IDC_EP_Y}, {z, IDC_EP_Z}};
    // Within what the points file's reader takes back.
    for (int i = 0; i < 3; ++i)
        if (!LeerValorRegistro(this, coordenadas[i].id, coordenadas[i].texto, &leidas[i]))
            return 0;
    if (!ValidarCampoNumerico(codigo, CAMPO_NOMBRE_FICHERO, SIN_LIMITE_ENTERO, SIN_LIMITE_ENTERO, SIN_LIMITE_REAL,
                              LONGITUD_CODIGOS, SIN_LIMITE_ENTERO, SIN_LIMITE_REAL)) {
        GotoDlgCtrl(GetDlgItem(IDC_EP_CODIGO));
        return 0;
    }
    if (nombre.IsEmpty()) {
        MensajeError(0, 3, 68);
        return 0;
    }
    // Cut to its field, a long name could become another point's.
    if (!NombrePuntoCabe(nombre.GetString())) {
        GotoDlgCtrl(GetDlgItem(IDC_EP_NOMBRE));
        return 0;
    }
    return 1;
}

void CEditarPuntoDLG::PuntoEditado(Pun_t& punto) const
{
    CopiarTexto(punto.nombre, nombre.GetString(), sizeof punto.nombre - 1);
    EspaciosASubrayado(punto.nombre);
    const CString* textos[] = {&x, &y, &z};
    double* valores[] = {&punto.x, &punto.y, &punto.z};
    for (int i = 0; i < 3; ++i)
        if (ModoNuevo || mostrados[i] != textos[i]->GetString())
            *valores[i] = leidas[i];
    CopiarTexto(punto.codigo, codigo.GetString(), LONGITUD_CODIGOS);
}

int CEditarPuntoDLG::GuardarRegistro()
{
    if (!ValidarCampos())
        return 0;
    Pun_t almacenado;
    if (!LeerPunto(RutaFichero, RegistroActual, almacenado))
        return 0;
    // The second text and the symbol stay as stored: only what the dialog
    // shows is edited.
    Pun_t nuevo = almacenado;
    PuntoEditado(nuevo);
    if (MismoPuntoEditado(nuevo, almacenado))
        return 1;
    if (!PuntoEscribible(nuevo))
        return 0;
    // The point shown, changed or moved in the file since by another
    // program, is not written over: at the user's word it is shown anew.
    if (!MismoPuntoLeido(almacenado, guardado)) {
        if (PreguntaSiNo(POR_DEFECTO_NO, 2, 8, 410, RutaFichero))
            MostrarRegistro();
        return 0;
    }
    if (!ReemplazarPuntoFichero(RutaFichero, RegistroActual, nuevo)) {
        MensajeError(0, 3, 69);
        return 0;
    }
    // What the file holds now is what the editor wrote.
    LeerPunto(RutaFichero, RegistroActual, guardado);
    return 1;
}

void CEditarPuntoDLG::Mover(int registro)
{
    if (!GuardarRegistro())
        return;
    RegistroActual = registro;
    ActualizarBotones();
    MostrarRegistro();
}

void CEditarPuntoDLG::OnSiguiente()
{
    const int n = ContarRegistros(RutaFichero);
    Mover(RegistroActual < n - 1 ? RegistroActual + 1 : RegistroActual);
}

void CEditarPuntoDLG::OnAnterior()
{
    Mover(RegistroActual > 0 ? RegistroActual - 1 : RegistroActual);
}

void CEditarPuntoDLG::OnUltimo()
{
    Mover(ContarRegistros(RutaFichero) - 1);
}

void CEditarPuntoDLG::OnPrimero()
{
    Mover(0);
}

void CEditarPuntoDLG::OnBuscar()
{
    if (!GuardarRegistro())
        return;
    CBusquedaElemDLG busqueda(this);
    busqueda.TipoFichero = TIPO_PUNTOS;
    CopiarTexto(busqueda.RutaFichero, RutaFichero, sizeof busqueda.RutaFichero - 1);
    if (busqueda.DoModal() != FIN_BUSQUEDA)
        return;
    RegistroActual = busqueda.Encontrado;
    ActualizarBotones();
    MostrarRegistro();
}

void CEditarPuntoDLG::OnBorrar()
{
    if (!PreguntaSiNo(POR_DEFECTO_NO, 0, 4, 127))
        return;
    // Nor is it deleted in its place: it is shown as the file has it now.
    Pun_t almacenado;
    if (LeerPunto(RutaFichero, RegistroActual, almacenado) && !MismoPuntoLeido(almacenado, guardado)) {
        MensajeAviso(2, 8, 411, RutaFichero);
        MostrarRegistro();
        return;
    }
    if (!BorrarRegistro(RutaFichero, RegistroActual, static_cast<TipoFicheroDatos>(-1))) {
        MensajeError(0, 3, 67);
        return;
    }
    if (ContarRegistros(RutaFichero) > 0) {
        RegistroActual = 0;
        ActualizarBotones();
        MostrarRegistro();
        return;
    }
    ModoApertura = 1;
    OnNuevo();
}

void CEditarPuntoDLG::OnNuevo()
{
    ModoNuevo = 1;
    RegistroActual = 0;
    nombre = "";
    codigo = "";
    x = y = z = "0.000";
    OcultarBotonesNavegacion();
    UpdateData(FALSE);
}

void CEditarPuntoDLG::OcultarBotonesNavegacion()
{
    for (int id : NAVEGACION_PUNTO)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

void CEditarPuntoDLG::MostrarBotonesNavegacion()
{
    for (int id : NAVEGACION_PUNTO)
        GetDlgItem(id)->ShowWindow(SW_SHOW);
}

void CEditarPuntoDLG::CerrarFormularioNuevo()
{
    ModoNuevo = 0;
    MostrarBotonesNavegacion();
    ActualizarBotones();
    MostrarRegistro();
}

void CEditarPuntoDLG::OnOK()
{
    if (!ModoNuevo) {
        if (GuardarRegistro())
            CDialogoBRENZO::OnOK();
        return;
    }
    if (!ValidarCampos())
        return;
    Pun_t nuevo{};
    PuntoEditado(nuevo);
    if (!PuntoEscribible(nuevo))
        return;
    if (ExisteRegistro(RutaFichero, TIPO_PUNTOS, sizeof nuevo, &nuevo)) {
        MensajeError(0, 3, 70);
        return;
    }
    if (!InsertarRegistroOrdenado(RutaFichero, TIPO_PUNTOS, sizeof nuevo, &nuevo, nullptr)) {
        MensajeError(0, 3, 69);
        return;
    }
    RegistroActual = 0;
    const int n = ContarRegistros(RutaFichero);
    if (n >= 2)
        RegistroActual = n - 1;
    CerrarFormularioNuevo();
}

void CEditarPuntoDLG::OnCancel()
{
    if (ModoNuevo && ModoApertura != 1) {
        CerrarFormularioNuevo();
        return;
    }
    CDialogoBRENZO::OnCancel();
}
