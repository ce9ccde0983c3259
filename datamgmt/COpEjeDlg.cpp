#include "datamgmt/COpEjeDlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "alignment/CEditarEjeDLG.h"
#include "alignment/CTomaEjeDLG.h"
#include "app/CuadrosMensaje.h"
#include "app/Ficheros.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Rutas.h"
#include "calc/Utilidades.h"
#include "calc/dialogs/CCalculosCalDlg.h"
#include "data/FicheroEje.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/ListaCartografia.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/DibujoDatosProyecto.h"
#include "exchange/ImportadorDXF.h"
#include "geometria/Geometria.h"
#include "platform/Files.h"
#include "platform/WaitCursor.h"
#include "road/PkDesplazamiento.h"
#include "road/TablaEje.h"

BEGIN_MESSAGE_MAP(COpEjeDlg, COpFicheroDlg)
    ON_BN_CLICKED(IDC_OP_EDITAR, OnEditar)
    ON_BN_CLICKED(IDC_OP_DIBUJAR, OnDibujar)
    ON_BN_CLICKED(IDC_OP_CALCULAR, OnCalcular)
    ON_BN_CLICKED(IDC_OP_POLILINEA, OnConvertirPolilinea)
    ON_BN_CLICKED(IDC_OP_EJE_PUNTOS, OnEjeAPartirDePuntos)
END_MESSAGE_MAP()

namespace {

PerfilGestor PerfilEjes() { return PerfilGestor(TIPO_EJE, {0, 4, 57}, {0, 3, 95}, {0, 3, 96}); }

} // namespace

COpEjeDlg::COpEjeDlg(CWnd* padre) : COpFicheroDlg(IDD_OP_EJES, padre, PerfilEjes()) {}

COpEjeDlg::~COpEjeDlg() { std::free(TablaEje); }

BOOL COpEjeDlg::OnInitDialog()
{
    const BOOL seguir = COpFicheroDlg::OnInitDialog();
    FijarTextos({0, 1, 9}, {TextoBoton{IDC_OP_SELECCIONAR, {0, 1, 19}}, TextoBoton{IDC_OP_NUEVO, {0, 1, 25}},
                            TextoBoton{IDC_OP_BORRAR, {0, 1, 26}}, TextoBoton{IDC_OP_EDITAR, {0, 1, 20}},
                            TextoBoton{IDC_OP_DIBUJAR, {0, 1, 22}}, TextoBoton{IDC_OP_EJE_PUNTOS, {-1, 0, 0}},
                            TextoBoton{IDC_OP_CALCULAR, {0, 1, 30}}});
    return seguir;
}

void COpEjeDlg::OnEditar()
{
    CEditarEjeDLG editor(this);
    AbrirEditor(editor, editor.FicheroEje, sizeof editor.FicheroEje, editor.ElementoActual, editor.Modo);
}

void COpEjeDlg::OnDibujar()
{
    if (!ExigirFichero())
        return;
    NumRegistrosEje = ContarRegistros(FicheroActual);
    if (NumRegistrosEje < 0) {
        MensajeError(0, 3, 94);
        return;
    }
    TablaEje = static_cast<Eje_t*>(ReservarMemoriaConAviso(NumRegistrosEje + 1, sizeof(Eje_t)));
    if (TablaEje == nullptr)
        return;
    BeginWaitCursor();
    const int leido = LeerEjeTabla(TablaEje, FicheroActual, NumRegistrosEje + 1);
    EndWaitCursor();
    if (leido) {
        DibujoDatosProyecto dibujo({CONTENIDO_EJE}, {});
        dibujo.designar = DesignarPk;
        dibujo.argumentoDesignar = reinterpret_cast<std::intptr_t>(this);
        MostrarDibujoDatosProyecto(nullptr, dibujo);
    } else {
        MensajeError(0, 3, 94);
    }
    std::free(TablaEje);
    TablaEje = nullptr;
}

std::string COpEjeDlg::TextoPkEnPunto(double x, double y, int n, Eje_t* tabla)
{
    const Punto3D punto{x, y, 0.0};
    Eje_t enPunto;
    double desplazamiento = 0.0;
    if (!CalcularPkDesplazamientoEnEje(&punto, n, tabla, &enPunto, &desplazamiento, 0, 0))
        return std::string();
    std::string texto = FormatearTexto("%s: %0.3lf\n", LeeMensaje(0, 1, 80), enPunto.pk);
    texto += FormatearTexto("X: %0.3lf\nY: %0.3lf\n", x, y);
    texto += FormatearTexto("%s: %0.4lf\n", LeeMensaje(0, 1, 94), enPunto.azimut);
    texto += FormatearTexto("%s: %0.3lf\n", LeeMensaje(0, 2, 18), enPunto.parametro);
    texto += FormatearTexto("%s: %0.3lf\n", LeeMensaje(0, 1, 95), enPunto.radio);
    return texto;
}

void COpEjeDlg::DesignarPk(CBrenzCAD* cad, std::intptr_t argumento)
{
    auto* gestor = reinterpret_cast<COpEjeDlg*>(argumento);
    MostrarTextoPuntoDesignado(
        cad, [gestor](double x, double y) { return TextoPkEnPunto(x, y, gestor->NumRegistrosEje, gestor->TablaEje); });
}

void COpEjeDlg::OnCalcular()
{
    CCalculosCalDlg calculo(this);
    calculo.planimetrico = 1;
    calculo.DoModal();
}

void COpEjeDlg::OnConvertirPolilinea()
{
    // The project's drawing.
    char lista[256] = "";
    char dibujoCad[257] = "";
    int hayDibujo = 0;
    if (LeerRutaProyecto(lista, TIPO_CARTOGRAFIA, ProyectoActual) == 1) {
        Vector<ficheroimg_t> imagenes;
        ParsearListaCartografia(lista, dibujoCad, &hayDibujo, imagenes);
    }
    if (!hayDibujo || !ComprobarFichero(dibujoCad)) {
        MensajeAviso(0, 4, 59);
        return;
    }
    // Its converted companion.
    char companero[257];
    CopiarTexto(companero, dibujoCad, sizeof companero - 1);
    SustituirFinal(companero, "bin");
    if (!ostrel::platform::FileExists(companero)) {
        char mensaje[LONGITUD_MENSAJE_DXF] = "";
        BeginWaitCursor();
        const int convertido = ImportadorDXF().ConvertirDXF(dibujoCad, mensaje);
        EndWaitCursor();
        if (!convertido) {
            MensajeError(mensaje);
            return;
        }
    }
    // The alignment file to write.
    char nombre[256];
    char salida[256] = "";
    if (!SeleccionarFichero(nombre, salida, TitulosFicheroDatos[TIPO_EJE], ExtensionesFicheroDatos[TIPO_EJE], 0, "",
                            0, CarpetaProyecto))
        return;
    // The polyline picked with the information tool.
    DibujoDatosProyecto dibujo({CONTENIDO_CARTOGRAFIA}, {});
    dibujo.informacion = true;
    if (MostrarDibujoDatosProyecto(nullptr, dibujo) != IDOK || !dibujo.hayDesignado)
        return;
    if (EscribirEjeDesdePolilinea(dibujo.designado, salida))
        MensajeInformacion(0, 4, 73);
}

int COpEjeDlg::EscribirEjeDesdePolilinea(const InfoElementoCAD& info, const char* ruta, ClaveCatalogo pocosVertices,
                                         ClaveCatalogo noEscrito)
{
    const int n = info.detalle.NumElementos();
    if (n < 2) {
        MensajeError(pocosVertices.catalogo, pocosVertices.grupo, pocosVertices.numero);
        return 0;
    }
    std::string texto;
    double pk = 0.0;
    double azimut = 0.0;
    for (int i = 0; i < n; ++i) {
        const Punto3D vertice{info.detalle.ElementoConst(i).x, info.detalle.ElementoConst(i).y, 0.0};
        double d = 0.0;
        if (i + 1 < n) {
            const Punto3D siguiente{info.detalle.ElementoConst(i + 1).x, info.detalle.ElementoConst(i + 1).y, 0.0};
            azimut = CalcularAzimut(&vertice, &siguiente);
            d = DistanciaPlana(&vertice, &siguiente);
        }
        texto += FormatearTexto("%0.3lf\t%0.3lf\t%0.3lf\t%0.4lf\t%0.3lf\t%0.3lf\n", pk, vertice.x, vertice.y, azimut,
                                0.0, 0.0);
        pk += d;
    }
    // Written whole beside the old file and renamed over it.
    if (!ostrel::platform::ReplaceFileContents(ruta, texto)) {
        MensajeError(noEscrito.catalogo, noEscrito.grupo, noEscrito.numero);
        return 0;
    }
    return 1;
}

void COpEjeDlg::OnEjeAPartirDePuntos()
{
    if (!Estacionar())
        return;
    char nombre[256];
    char salida[256] = "";
    // The straight goes after what the file holds, which the take-alignment
    // dialog asks about: the file dialog asks nothing of replacing it.
    if (!SeleccionarFichero(nombre, salida, TitulosFicheroDatos[TIPO_EJE], ExtensionesFicheroDatos[TIPO_EJE],
                            SELECCION_NOMBRAR, "", 0, CarpetaProyecto))
        return;
    CTomaEjeDLG toma(this);
    std::snprintf(toma.FicheroEje, sizeof toma.FicheroEje, "%s", salida);
    toma.DoModal();
}
