#include "data/Proyecto.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Rutas.h"
#include "data/FicheroBases.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroRasante.h"
#include "data/LargoRuta.h"
#include "data/LineasFichero.h"
#include "data/NumeracionTransversales.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UltimaBase.h"
#include "data/UtilidadesFichero.h"
#include "platform/Files.h"
#include "platform/UserFolder.h"

char ProyectoActual[256] = "";
char CarpetaProyecto[256] = "";
char RutaResultados[256] = "";
char NombreLibreta[256] = "lecturas";

namespace {

ReinicioDibujo reinicioDibujo = nullptr;

// The project paths as they were, put back when an operation fails half way.
class ProyectoAnterior {
public:
    ProyectoAnterior()
    {
        std::strcpy(proyecto, ProyectoActual);
        std::strcpy(carpeta, CarpetaProyecto);
    }
    int Restaurar()
    {
        std::strcpy(ProyectoActual, proyecto);
        std::strcpy(CarpetaProyecto, carpeta);
        return 0;
    }

private:
    char proyecto[256];
    char carpeta[256];
};

void FijarProyecto(const char* proyecto)
{
    CopiarTexto(ProyectoActual, proyecto, 255);
    CarpetaFichero(CarpetaProyecto, ProyectoActual);
}

void VaciarLibretaTemporal()
{
    char ruta[600];
    std::snprintf(ruta, sizeof ruta, "%s%s.$$$", CarpetaPrograma, NombreLibreta);
    if (!CrearFicheroVacio(ruta))
        MensajeError(2, 8, 110, ruta);
}

// A rewrite cut short (the program killed, the power gone) leaves its
// temporary file beside the file it was replacing. On opening a project
// nothing is being rewritten, so those left beside the project's files and
// the program's own go.
void QuitarTemporalesAbandonados()
{
    std::vector<std::string> carpetas = {CarpetaProyecto, CarpetaPrograma};
    for (int tipo : {TIPO_BASES, TIPO_EJE, TIPO_RASANTE, TIPO_PERALTES, TIPO_PUNTOS, TIPO_CODIGOS, TIPO_LEVANTAMIENTO,
                     TIPO_LONGITUDINAL, TIPO_RESULTADOS, TIPO_SUPERFICIE}) {
        char ruta[256], carpeta[256];
        if (LeerRutaProyecto(ruta, tipo, ProyectoActual) == 1) {
            carpetas.emplace_back(CarpetaFichero(carpeta, ruta));
            // A file linked from another folder is rewritten there.
            carpetas.emplace_back(ostrel::platform::RewriteFolder(ruta) + "/");
        }
    }
    Vector<Cadena_t> transversales(128);
    if (LeerTransversalesProyecto(transversales)) {
        for (int i = 0; i < transversales.NumElementos(); ++i) {
            char carpeta[257];
            carpetas.emplace_back(CarpetaFichero(carpeta, transversales[i].Texto()));
        }
    }
    std::sort(carpetas.begin(), carpetas.end());
    carpetas.erase(std::unique(carpetas.begin(), carpetas.end()), carpetas.end());
    for (const std::string& carpeta : carpetas)
        ostrel::platform::RemoveLeftoverTemporaryFiles(carpeta.empty() ? std::string(".") : carpeta);
}

int GuardarUltimoProyecto(const char* proyecto)
{
    CopiarTexto(ConfiguracionActual.UltimoProyecto, proyecto, sizeof ConfiguracionActual.UltimoProyecto - 1);
    if (!GuardarConfiguracion(ConfiguracionActual)) {
        MensajeError(2, 6, 30);
        return 0;
    }
    return 1;
}

void ReiniciarDibujo()
{
    if (reinicioDibujo)
        reinicioDibujo();
}

// The vertical alignment and the results file of the project just made
// current; 0 when the project file cannot be read.
int LeerRasanteYResultados()
{
    char ruta[256];
    int resultado = LeerRutaProyecto(ruta, 2, ProyectoActual);
    if (resultado == -1)
        return 0;
    if (resultado == 1)
        AjustarModoCurvasRasante(ruta);
    resultado = LeerRutaProyecto(ruta, 9, ProyectoActual);
    if (resultado == -1)
        return 0;
    if (resultado == 1)
        std::strcpy(RutaResultados, ruta);
    return 1;
}

// Steps shared by opening a given project and one chosen in the dialog.
int HacerActual(const char* proyecto, bool recuperarEstacion)
{
    if (!RutaCabe(proyecto))
        return 0;
    int tipo;
    if (!LeerTipoProyecto(tipo, proyecto))
        return 0;
    if (tipo == 2) {
        MensajeError(2, 9, 1);
        return 0;
    }
    // A project of a newer program is refused before anything touches it.
    if (!ComprobarVersionProyecto(proyecto))
        return 0;
    ProyectoAnterior anterior;
    CopiarTexto(ProyectoActual, proyecto, 255);
    if (!ComprobarFicherosProyecto(proyecto) || !LeerRasanteYResultados())
        return anterior.Restaurar();
    VaciarLibretaTemporal();
    FijarProyecto(proyecto);
    QuitarTemporalesAbandonados();
    if (recuperarEstacion)
        RecuperarUltimaEstacion();
    if (!GuardarUltimoProyecto(proyecto))
        return 0;
    ReiniciarDibujo();
    ComprobarTransversalesProyecto();
    return 1;
}

} // namespace

int AbrirProyecto(const char* proyecto)
{
    return HacerActual(proyecto, true);
}

int AbrirProyectoSeleccionado(const char* proyecto)
{
    return HacerActual(proyecto, false);
}

namespace {

// The project-file dialog: open (1) or save (0), starting in `carpeta`
// (empty: the current project's folder); 0 when cancelled.
int ElegirProyecto(char* ruta, int abrir, const std::string& carpeta = {})
{
    char titulo[260];
    return SeleccionarFichero(titulo, ruta, LeeMensaje(0, 4, 100), "prj", abrir, "", 0, carpeta.c_str());
}

} // namespace

std::string CarpetaInicialNuevoProyecto()
{
    if (CarpetaProyecto[0] != '\0')
        return {};
    // Beside the last project: the folder that holds its folder.
    char carpeta[256];
    CarpetaFichero(carpeta, ConfiguracionActual.UltimoProyecto);
    const std::size_t largo = std::strlen(carpeta);
    if (largo > 1) {
        carpeta[largo - 1] = '\0';
        char contenedora[256];
        CarpetaFichero(contenedora, carpeta);
        if (contenedora[0] != '\0' && std::strcmp(contenedora, CarpetaPrograma) != 0 &&
            ostrel::platform::FolderExists(contenedora))
            return contenedora;
    }
    return ostrel::platform::HomeFolder();
}

int SeleccionarAbrirProyecto()
{
    char ruta[260];
    return ElegirProyecto(ruta, 1) ? AbrirProyectoSeleccionado(ruta) : 0;
}

int CrearNuevoProyecto()
{
    char ruta[260];
    // The project goes into a new folder of the name chosen, never over the
    // file chosen: the file dialog asks nothing of replacing it.
    return ElegirProyecto(ruta, SELECCION_NOMBRAR, CarpetaInicialNuevoProyecto()) ? CrearProyectoEnRuta(ruta) : 0;
}

int BorrarProyecto()
{
    char ruta[260];
    return ElegirProyecto(ruta, 1) ? BorrarProyectoSeleccionado(ruta) : 0;
}

namespace {

// What a new project put on disk, taken away again unless its creation
// went through, so that a failed "Nuevo proyecto" leaves nothing behind. The
// folder is noted only once it was made here, and every file only once it
// was made here, so nothing that was there before is ever removed. The
// project paths and the results file are put back too.
class CreacionProyecto {
public:
    CreacionProyecto() { std::strcpy(resultados, RutaResultados); }
    ~CreacionProyecto()
    {
        if (terminada)
            return;
        for (const std::string& fichero : ficheros)
            ostrel::platform::RemoveFile(fichero);
        if (!carpeta.empty())
            ostrel::platform::RemoveFolder(carpeta);
        anterior.Restaurar();
        std::strcpy(RutaResultados, resultados);
    }
    CreacionProyecto(const CreacionProyecto&) = delete;
    CreacionProyecto& operator=(const CreacionProyecto&) = delete;

    void AnotarCarpeta(const char* creada) { carpeta = creada; }
    // Noted before it is written, so that a write cut short goes too.
    void AnotarFichero(const std::string& nuevo)
    {
        if (!ExisteFichero(nuevo.c_str()))
            ficheros.push_back(nuevo);
    }
    int Terminar()
    {
        terminada = true;
        return 1;
    }

private:
    ProyectoAnterior anterior;
    char resultados[256];
    std::string carpeta;
    std::vector<std::string> ficheros;
    bool terminada = false;
};

} // namespace

int CrearProyectoEnRuta(const char* elegido)
{
    if (!RutaCabe(elegido))
        return 0;
    char carpeta[256], nombre[256];
    CopiarTexto(carpeta, elegido, LARGO_MAXIMO_RUTA);
    QuitarExtension(carpeta);
    NombreSinCarpeta(nombre, elegido);
    // The project file goes one folder deeper than the path chosen: refused
    // before anything is made when its path is longer than the program keeps.
    std::string proyecto = std::string(carpeta) + "/" + nombre;
    if (!RutaCabe(proyecto))
        return 0;
    if (!PreguntaSiNo(0, 4, 101))
        return 0;
    CreacionProyecto creacion;
    if (!ostrel::platform::CreateFolder(carpeta)) {
        MensajeError(2, 9, 3);
        return 0;
    }
    creacion.AnotarCarpeta(carpeta);
    FijarProyecto(proyecto.c_str());
    creacion.AnotarFichero(ProyectoActual);
    if (!CrearProyecto(ProyectoActual, 0))
        return 0;
    char sinExtension[256];
    CopiarTexto(sinExtension, proyecto, 255);
    QuitarExtension(sinExtension);
    std::string base = sinExtension;
    const struct {
        const char* extension;
        int tipo;
        int error;
    } ficheros[] = {{".pun", 4, 4}, {".lea", 7, 5}, {".bse", 0, 6}};
    for (const auto& f : ficheros) {
        std::string ruta = base + f.extension;
        if (!AsignarRutaProyecto(ruta.c_str(), f.tipo))
            return 0;
        creacion.AnotarFichero(ruta);
        if (!ExisteFichero(ruta.c_str()) && !CrearFicheroVacio(ruta.c_str())) {
            MensajeError(2, 9, f.error);
            return 0;
        }
    }
    CopiarTexto(RutaResultados, base + ".res", 255);
    if (!AsignarRutaProyecto(RutaResultados, 9))
        return 0;
    creacion.AnotarFichero(RutaResultados);
    if (!CrearFicheroVacio(RutaResultados)) {
        MensajeError(2, 9, 7);
        return 0;
    }
    VaciarLibretaTemporal();
    if (!GuardarUltimoProyecto(ProyectoActual))
        return 0;
    ReiniciarDibujo();
    MensajeInformacion(2, 9, 33);
    return creacion.Terminar();
}

int BorrarProyectoSeleccionado(const char* proyecto)
{
    if (CompararNombres(proyecto, ProyectoActual) == 0) {
        MensajeError(2, 9, 8);
        return 0;
    }
    std::string pregunta = std::string(LeeMensaje(0, 4, 102)) + " " + proyecto + " " + LeeMensaje(0, 4, 103);
    if (!PreguntaSiNo(POR_DEFECTO_NO, pregunta))
        return 0;
    if (!BorrarFichero(proyecto)) {
        MensajeError(2, 9, 9);
        return 0;
    }
    MensajeInformacion(2, 9, 34);
    VaciarLibretaTemporal();
    return 1;
}

int CrearProyectoPorDefecto()
{
    char carpeta[256];
    if (std::snprintf(carpeta, sizeof carpeta, "%sproyecto", CarpetaPrograma) >= static_cast<int>(sizeof carpeta))
        return 0;  // a program folder this deep cannot hold the project's paths
    ostrel::platform::CreateFolder(carpeta);  // an existing folder is fine
    ProyectoAnterior anterior;
    FijarProyecto((std::string(carpeta) + "/proyecto.prj").c_str());
    if (!CrearProyecto(ProyectoActual, 0))
        return anterior.Restaurar();
    VaciarLibretaTemporal();
    if (!GuardarUltimoProyecto(ProyectoActual))
        return anterior.Restaurar();
    return 1;
}

ReinicioDibujo FijarReinicioDibujo(ReinicioDibujo reinicio)
{
    return std::exchange(reinicioDibujo, reinicio);
}
