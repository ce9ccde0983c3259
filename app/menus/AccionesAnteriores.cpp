#include "app/menus/AccionesAnteriores.h"

#include <cmath>
#include <string>

#include "alignment/CEditarEjeDLG.h"
#include "alignment/CTomaEjeDLG.h"
#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Rutas.h"
#include "app/Vector.h"
#include "app/menus/AccionesMenu.h"
#include "app/menus/DibujosProyecto.h"
#include "app/menus/FicherosProyectoMenu.h"
#include "app/menus/MenusAnteriores.h"
#include "app/menus/VentanaMenu.h"
#include "cad/InfoElementoCAD.h"
#include "calc/Utilidades.h"
#include "calc/dialogs/CCalculosCalDlg.h"
#include "calc/dialogs/CCalculosRasDlg.h"
#include "data/Cadena.h"
#include "data/FicheroEje.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CDibujarEjeDLG.h"
#include "datamgmt/CDibujarRasDLG.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "datamgmt/CEditarRasDLG.h"
#include "datamgmt/CGestionTransversalesDlg.h"
#include "datamgmt/CListadoEjes.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoRasantes.h"
#include "datamgmt/COpBseDlg.h"
#include "datamgmt/COpCodPunDlg.h"
#include "datamgmt/COpEjeDlg.h"
#include "datamgmt/COpLevDLG.h"
#include "datamgmt/COpLonDlg.h"
#include "datamgmt/COpPerDlg.h"
#include "datamgmt/COpPunDlg.h"
#include "datamgmt/COpRasDlg.h"
#include "datamgmt/COpResultadosDlg.h"
#include "datamgmt/COpSupDlg.h"
#include "datamgmt/ComponentesProyecto.h"
#include "datamgmt/DibujoDatosProyecto.h"
#include "exchange/CConvFichDlg.h"
#include "instrument/CTerminalDlg.h"
#include "instrument/Equipo.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Files.h"
#include "platform/WaitCursor.h"
#include "road/ComprobacionesEje.h"
#include "road/TablaEje.h"
#include "roadwork/CCodigosFinTaludDlg.h"
#include "roadwork/CRepLibreETDlg.h"
#include "roadwork/CRepPkCodEntDtDlg.h"
#include "roadwork/CReplanCyPETDlg.h"
#include "roadwork/CReplanteoVerticeEtDlg.h"
#include "roadwork/CReplateoPkDespEntDatosDlg.h"
#include "roadwork/CSelFichTomarEjeDlg.h"
#include "roadwork/CTomarTransversalesEntDatosDLG.h"
#include "survey/CNivelElectronicoDlg.h"
#include "survey/CRobotizadaGiroDlg.h"

namespace {

// The station check of the measuring features (requiring established
// coordinates); 0 when the user could not or would not set one up.
int GuardaMedicion()
{
    char ruta[256];
    return ComprobarAntesDeMedir(ruta, 1);
}

// A road stake-out's entry dialog, after the station and the project's
// alignment are checked; a remote instrument's reading stops afterwards.
template <class Entrada>
void AbrirReplanteoCarretera(void* ventana)
{
    if (!GuardaMedicion())
        return;
    char eje[256];
    if (RutaEje(eje, 1)) {
        Entrada entrada(Ventana(ventana));
        entrada.DoModal();
        DetenerLecturaRemota();
    }
    ActualizarTituloMenu(Ventana(ventana));
}

template <class Gestor>
void AbrirGestor(void* ventana)
{
    Gestor gestor(Ventana(ventana));
    gestor.DoModal();
}

} // namespace

int ComprobarEje()
{
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_EJE, ProyectoActual) <= 0)
        return 0;
    BeginWaitCursor();
    Vector<Eje_t> eje;
    const int leido = LeerFicheroEje(eje, ruta);
    if (!leido) {
        EndWaitCursor();
        MensajeError(1, 5, 52);
        return 0;
    }
    for (int i = 0; i + 1 < eje.NumElementos(); ++i)
        eje[i].longitud = eje[i + 1].pk - eje[i].pk;
    // Arcs split by the check are written back, the table as it was kept
    // beside it ("tmp").
    const int filas = eje.NumElementos();
    if (ComprobarArcosEje(eje) != filas) {
        char copia[256];
        CopiarTexto(copia, ruta, sizeof copia - 1);
        SustituirFinal(copia, "tmp");
        CopiarFicheroTexto(ruta, copia);
        EscribirFicheroEje(ruta, eje);
    }
    EndWaitCursor();
    return 1;
}

void EditorEje(void* ventana, int)
{
    char ruta[256];
    if (!RutaEje(ruta, 1))
        return;
    CEditarEjeDLG editor(Ventana(ventana));
    CopiarTexto(editor.FicheroEje, ruta, sizeof editor.FicheroEje - 1);
    editor.ElementoActual = -1;
    editor.Modo = ContarRegistros(ruta) == 0 ? 1 : 2;
    editor.DoModal();
}

void DibujoEje(void* ventana, int)
{
    char ruta[256];
    if (!RutaEje(ruta, 1))
        return;
    CDibujarEjeDLG dibujo(Ventana(ventana));
    CopiarTexto(dibujo.RutaFichero, ruta, sizeof dibujo.RutaFichero - 1);
    dibujo.DoModal();
}

// The point of the alignment at a chainage and offset, in plan only.
void CalculoEje(void* ventana, int)
{
    char ruta[256];
    if (!RutaEje(ruta, 1))
        return;
    CCalculosCalDlg calculo(Ventana(ventana));
    calculo.planimetrico = 1;
    calculo.DoModal();
}

void PolilineaAEje(void* ventana, int)
{
    COpEjeDlg gestor(Ventana(ventana));
    gestor.OnConvertirPolilinea();
}

void ElegirEje(void* ventana, int valor)
{
    if (!SeleccionarFicheroProyecto(TIPO_EJE))
        return;
    char ruta[256];
    if (!RutaEje(ruta, 1))
        return;
    ComprobarEje();
    // The editor for an empty or unreadable file, else the drawing.
    if (EsFicheroVacio(ruta))
        EditorEje(ventana, valor);
    else
        DibujoEje(ventana, valor);
}

// The editor opens on the new file only: a cancelled or failed creation
// would open it on the project's existing alignment.
void CrearEje(void* ventana, int valor)
{
    if (CrearFicheroProyecto(TIPO_EJE))
        EditorEje(ventana, valor);
}

void BorrarEje(void*, int) { BorrarFicheroProyecto(TIPO_EJE); }

void EditorRasante(void* ventana, int)
{
    char ruta[256];
    if (!RutaRasante(ruta))
        return;
    CEditarRasDLG editor(Ventana(ventana));
    CopiarTexto(editor.RutaFichero, ruta, sizeof editor.RutaFichero - 1);
    editor.RegistroActual = -1;
    editor.ModoApertura = ContarRegistros(ruta) == 0 ? 1 : 2;
    editor.DoModal();
}

void DibujoRasante(void* ventana, int)
{
    char ruta[256];
    if (!RutaRasante(ruta))
        return;
    CDibujarRasDLG dibujo(Ventana(ventana));
    CopiarTexto(dibujo.RutaFichero, ruta, sizeof dibujo.RutaFichero - 1);
    dibujo.DoModal();
}
void CalculoRasante(void* ventana, int)
{
    CCalculosRasDlg calculo(Ventana(ventana));
    calculo.DoModal();
}

void ElegirRasante(void* ventana, int valor)
{
    if (!SeleccionarFicheroProyecto(TIPO_RASANTE))
        return;
    char ruta[256];
    if (!RutaRasante(ruta))
        return;
    if (EsFicheroVacio(ruta))
        EditorRasante(ventana, valor);
    else
        DibujoRasante(ventana, valor);
}

void CrearRasante(void* ventana, int valor)
{
    if (CrearFicheroProyecto(TIPO_RASANTE))
        EditorRasante(ventana, valor);
}

void BorrarRasante(void*, int) { BorrarFicheroProyecto(TIPO_RASANTE); }

void DibujoTransversales(void* ventana, int)
{
    CDibujarTraDLG dibujo(Ventana(ventana));
    dibujo.DoModal();
}

void GestionTransversales(void* ventana, int)
{
    CGestionTransversalesDlg gestion(Ventana(ventana));
    gestion.DoModal();
}

// The file management's operation, on a dialog that is never shown.
void EliminarTransversales(void*, int)
{
    CGestionTransversalesDlg gestion;
    gestion.EliminarFicheroTransversales();
}

// The listing for an empty or unreadable file, else the drawing.
void ElegirPeraltes(void* ventana, int valor)
{
    if (!SeleccionarFicheroProyecto(TIPO_PERALTES))
        return;
    char ruta[256];
    if (!RutaPeraltes(ruta))
        return;
    if (EsFicheroVacio(ruta))
        MostrarListadoPeraltes(ruta);
    else
        DibujoPeraltes(ventana, valor);
}

void CrearPeraltes(void*, int)
{
    char ruta[256];
    if (CrearFicheroProyecto(TIPO_PERALTES) && RutaPeraltes(ruta))
        MostrarListadoPeraltes(ruta);
}

void BorrarPeraltes(void*, int) { BorrarFicheroProyecto(TIPO_PERALTES); }

void EditorBaseCodigos(void* ventana, int)
{
    COpCodPunDlg editor(Ventana(ventana));
    editor.DoModal();
    ReleerConfiguracion();
}

// The point of the alignment with its design elevation and grade.
void PuntosSobreEje(void* ventana, int)
{
    CCalculosCalDlg calculo(Ventana(ventana));
    calculo.DoModal();
}

void ReplanteoPkDesplazamiento(void* ventana, int) { AbrirReplanteoCarretera<CReplateoPkDespEntDatosDlg>(ventana); }
void ReplanteoPkCodigo(void* ventana, int) { AbrirReplanteoCarretera<CRepPkCodEntDtDlg>(ventana); }
void ReplanteoCabezasPies(void* ventana, int) { AbrirReplanteoCarretera<CReplanCyPETDlg>(ventana); }
void ReplanteoControlTalud(void* ventana, int)
{
    if (!GuardaMedicion())
        return;
    CCodigosFinTaludDlg opciones(Ventana(ventana));
    opciones.DoModal();
    DetenerLecturaRemota();
    ActualizarTituloMenu(Ventana(ventana));
}
void ReplanteoSeccionSencilla(void* ventana, int)
{
    if (!GuardaMedicion())
        return;
    CRepLibreETDlg entrada(Ventana(ventana));
    entrada.DoModal();
    DetenerLecturaRemota();
    ActualizarTituloMenu(Ventana(ventana));
}

// Needs the project's cross-section files before anything else.
void ReplanteoPuntosSeccion(void* ventana, int)
{
    if (!GuardaMedicion())
        return;
    Vector<Cadena_t> transversales;
    LeerTransversalesProyecto(transversales);
    if (transversales.NumElementos() == 0) {
        MensajeAviso(1, 7, 164);
    } else {
        CReplanteoVerticeEtDlg dialogo(Ventana(ventana));
        dialogo.DoModal();
        DetenerLecturaRemota();
    }
    ActualizarTituloMenu(Ventana(ventana));
}

void GestorBases(void* ventana, int) { AbrirGestor<COpBseDlg>(ventana); }
void GestorEjes(void* ventana, int) { AbrirGestor<COpEjeDlg>(ventana); }
void GestorRasantes(void* ventana, int) { AbrirGestor<COpRasDlg>(ventana); }
void GestorPeraltes(void* ventana, int) { AbrirGestor<COpPerDlg>(ventana); }
void GestorPuntos(void* ventana, int) { AbrirGestor<COpPunDlg>(ventana); }
void GestorLongitudinales(void* ventana, int) { AbrirGestor<COpLonDlg>(ventana); }
void GestorResultados(void* ventana, int) { AbrirGestor<COpResultadosDlg>(ventana); }
void GestorSuperficies(void* ventana, int) { AbrirGestor<COpSupDlg>(ventana); }
void GestorLevantamiento(void* ventana, int) { AbrirGestor<COpLevDLG>(ventana); }

namespace {

// Its elevations as a vertical alignment: a vertex at every vertex, at the
// distance along the polyline; error (1,9,16) when it cannot be written.
int EscribirRasantePolilinea(const InfoElementoCAD& info, const char* ruta)
{
    std::string texto;
    double distancia = 0.0;
    for (int i = 0; i < info.detalle.NumElementos(); ++i) {
        const InfoElemento_t& v = info.detalle.ElementoConst(i);
        if (i > 0) {
            const InfoElemento_t& anterior = info.detalle.ElementoConst(i - 1);
            distancia += std::hypot(v.x - anterior.x, v.y - anterior.y);
        }
        texto += FormatearTexto("%0.3lf %0.3lf 0.000 0.000 0.000\n", distancia, v.z);
    }
    if (!ostrel::platform::ReplaceFileContents(ruta, texto)) {
        MensajeError(1, 9, 16);
        return 0;
    }
    return 1;
}

// Files that last as long as the action: removed however it ends.
struct FicherosTemporales {
    std::string eje, rasante;
    ~FicherosTemporales()
    {
        BorrarFichero(eje.c_str());
        BorrarFichero(rasante.c_str());
    }
};

} // namespace

// A stake-out by chainage and offset along a polyline of the cartography:
// the polyline picked with the information tool becomes a temporary
// alignment and vertical alignment in the program folder, handed to the
// stake-out in place of the project's, whose file is left as it is.
void ReplanteoPkPolilinea(void* ventana, int)
{
    if (!GuardaMedicion())
        return;
    char eje[256];
    if (!RutaEje(eje, 1)) {
        ActualizarTituloMenu(Ventana(ventana));
        return;
    }
    if (!HayCartografiaProyecto()) {
        MensajeAviso(1, 7, 183);
        ActualizarTituloMenu(Ventana(ventana));
        return;
    }
    DibujoDatosProyecto dibujo({CONTENIDO_CARTOGRAFIA}, {});
    dibujo.informacion = true;
    if (MostrarDibujoDatosProyecto(Ventana(ventana), dibujo) == IDOK && dibujo.hayDesignado) {
        const FicherosTemporales temporales{std::string(CarpetaPrograma) + "__HA__.eje",
                                            std::string(CarpetaPrograma) + "__VA__.eje"};
        if (COpEjeDlg::EscribirEjeDesdePolilinea(dibujo.designado, temporales.eje.c_str(), {1, 7, 181}, {1, 8, 76})
            && EscribirRasantePolilinea(dibujo.designado, temporales.rasante.c_str())) {
            CReplateoPkDespEntDatosDlg entrada(Ventana(ventana));
            entrada.FijarEjeTemporal(temporales.eje.c_str(), temporales.rasante.c_str());
            entrada.DoModal();
            DetenerLecturaRemota();
        }
    }
    ActualizarTituloMenu(Ventana(ventana));
}
// A straight alignment measured in the field, appended to a file named first.
void TomarEjeCampo(void* ventana, int)
{
    char titulo[256] = {};
    char ruta[256] = {};
    if (!SeleccionarFichero(titulo, ruta, "Ejes", "eje", SELECCION_NOMBRAR, "", 0, ""))
        return;
    CTomaEjeDLG toma(Ventana(ventana));
    CopiarTexto(toma.FicheroEje, ruta, sizeof toma.FicheroEje - 1);
    toma.DoModal();
    ActualizarTituloMenu(Ventana(ventana));
}
namespace {

// A file the conversion dialog really converted, once the user agrees to
// use it, becomes the project's file of the kind; the result of assigning it
// (ASIGNACION_ILEGIBLE too when nothing was converted or the user declined).
ResultadoAsignacion ImportarFicheroCarretera(void* ventana, int tipo, CString* importado)
{
    CConvFichDlg conversion(Ventana(ventana));
    conversion.TipoDatos = tipo;
    conversion.Direccion = CONVERSION_IMPORTAR;
    if (conversion.DoModal() != 1 || !conversion.HayFicheroConvertido() || !PreguntaSiNo(0, 9, 146))
        return ASIGNACION_ILEGIBLE;
    *importado = conversion.FicheroDestino;
    return AsignarFicheroProyecto(importado->GetString(), tipo);
}

} // namespace

// The imported alignment table, once checked, in its listing.
void ImportarEje(void* ventana, int)
{
    CString importado;
    const ResultadoAsignacion asignado = ImportarFicheroCarretera(ventana, TIPO_EJE, &importado);
    if (asignado < ASIGNACION_IGUAL || !ComprobarEje())
        return;
    ListadoEjesConEditor(Ventana(ventana), importado.GetString());
}

// The imported vertical alignment in its listing when it replaced another.
void ImportarRasante(void* ventana, int)
{
    CString importado;
    if (ImportarFicheroCarretera(ventana, TIPO_RASANTE, &importado) == ASIGNACION_REEMPLAZO)
        ListadoRasantesConEditor(Ventana(ventana), importado.GetString());
}
// valor: 0 a new file, 1 an imported one, 2 a generated simple-section file.
void HerramientasTransversales(void*, int valor)
{
    CGestionTransversalesDlg gestion;
    if (valor == 1)
        gestion.ImportarFicheroTransversales();
    else if (valor == 2)
        gestion.CrearFicheroSeccionSencilla();
    else
        gestion.AnadirFicheroTransversales();
}
void TomarEjeGrafico(void* ventana, int)
{
    if (!GuardaMedicion())
        return;
    if (!EstacionEstablecida) {
        MensajeError(2, 7, 7);
        return;
    }
    CSelFichTomarEjeDlg toma(Ventana(ventana));
    toma.DoModal();
    ActualizarTituloMenu(Ventana(ventana));
}
// The cross-section survey: its data entry opens once its files are settled.
void TomarTransversales(void* ventana, int)
{
    char libreta[256];
    if (!ComprobarProyectoAbierto() || !ComprobarAntesDeMedir(libreta, 0))
        return;
    if (!EstacionEstablecida) {
        MensajeError(2, 7, 7);
        return;
    }
    CTomarTransversalesEntDatosDLG datos(Ventana(ventana));
    if (datos.ComprobarFicheros())
        datos.DoModal();
    ActualizarTituloMenu(Ventana(ventana));
}
void NivelElectronico(void*, int)
{
    CNivelElectronicoDlg nivel;
    nivel.DoModal();
}
void Terminal(void*, int)
{
    CTerminalDlg terminal;
    terminal.DoModal();
}
// Turning by hand needs a station, not its coordinates.
void GiroRobotizado(void*, int)
{
    char ruta[256];
    if (!ComprobarAntesDeMedir(ruta, 0))
        return;
    CRobotizadaGiroDlg giro;
    giro.DoModal();
    DetenerLecturaRemota();
}

// Only a remote-controlled instrument searches for its prism; the port is
// open just for the order.
void BusquedaPrisma(void*, int valor)
{
    if (!EquipoTieneSoportaRC2())
        return;
    AbrirPuertoEquipo();
    if (valor)
        DetenerBusquedaPrisma();
    else
        IniciarBusquedaPrisma();
    CerrarPuertoEquipo();
}

void DetenerMedicionContinua(void*, int)
{
    if (EquipoTieneSoportaRC2())
        EquipoDetieneLectura();
}
