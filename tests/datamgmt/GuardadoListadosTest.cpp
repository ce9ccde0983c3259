// The listings that write their file at the grid's OK, against the recording
// grid plug-in, which cannot save from its grid: the listing saves after it,
// and a write that fails (a full disk refuses the temporary file) shows the
// grid again with the user's edits until a write succeeds or he chooses to
// leave; a file that another program wrote after the listing read it is not
// overwritten without the user's word.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/GuardarListado.h"
#include "platform/MessageBox.h"
#include "tests/datamgmt/EntornoListados.h"

namespace {

using LlamadasRejilla = std::vector<std::string>;

// Temporary files the disk still refuses, as a full disk does.
int creacionesRechazadas = 0;
bool DiscoLleno(const char* paso, const std::string&)
{
    if (std::string(paso) != "create" || creacionesRechazadas == 0)
        return true;
    --creacionesRechazadas;
    return false;
}

// One listing of the data-file menu: its file before, the cell its grid
// edits, that cell as the grid shows it, the file once the edit is saved,
// and a record that another program appends meanwhile.
struct ListadoQueGuarda {
    const char* nombre;
    const char* fichero;
    const char* antes;
    const char* edicion;   // the grid's script: M|record|column|text
    const char* celda;     // RellenarGrid of the edited cell, as shown again
    const char* despues;
    const char* deFuera;   // a record line another program appends
    // Whether the write's refusal is told with the codes library's message.
    bool biblioteca;
    // Makes the listing on the file (it reads it then), runs `entre`, then
    // shows and saves it as the data-file menu does.
    std::function<void(const char* ruta, const std::function<void()>& entre)> abrir;
};

template <class Listado>
void Abrir(const char* ruta, const std::function<void()>& entre)
{
    Listado listado(ruta);
    entre();
    MostrarYGuardar(listado);
}

// The codes listing opens the project's library itself.
void AbrirCodigos(const char*, const std::function<void()>& entre)
{
    CListadoCodigos listado;
    entre();
    MostrarYGuardar(listado);
}

const ListadoQueGuarda LISTADOS_QUE_GUARDAN[] = {
    {"points", "obra.pun", "1 10.000 20.000 30.000 BORDE\n", "M|0|3|31.5;m", "RellenarGrid(1,3,31.500,)",
     "1 10.000 20.000 31.500 BORDE \n", "2 11.000 21.000 32.000 ARBOL\n", false, Abrir<CListadoPuntos>},
    {"bases", "obra.bse", "B1 100.000 200.000 50.000 1.00000000 vertice\n", "M|0|1|101;m", "RellenarGrid(1,1,101.000,)",
     "B1 101.000 200.000 50.000 1.00000000 vertice\n", "B2 300.000 400.000 60.000 1.00000000 clavo\n", false,
     Abrir<CListadoBases>},
    {"codes library", "obra.bdc", "BORDE\t  1\tL\tBORDES\t  3\tx\t0.000\n", "M|0|2|ACERAS;m",
     "RellenarGrid(1,2,ACERAS,)", "BORDE\t  1\tL\tACERAS\t  3\tx\t0.000\n", "ARBOL\t  2\tP\tVEGETACION\t  0\tx\t0.000\n",
     true, AbrirCodigos},
    {"longitudinal profile", "eje.lon", "10.000 100.500 rasante\n", "M|0|1|101;m", "RellenarGrid(1,1,101.000,)",
     "10.000 101.000 rasante\n", "20.000 102.000 rasante\n", false, Abrir<CListadoLongitudinal>},
};

struct GuardadoListados : ostrel::testing::EntornoListados {
    std::string Preparar(const ListadoQueGuarda& c)
    {
        const std::string ruta = Fichero(c.fichero, c.antes);
        if (c.biblioteca)
            Fichero("obra.smb", "");
        return ruta;
    }
    std::string FalloEscritura(const ListadoQueGuarda& c, const std::string& ruta)
    {
        return c.biblioteca ? FormatearMensaje(0, 5, 63, ruta) : FormatearMensaje(2, 8, 110, ruta);
    }
    static long Mostradas(const LlamadasRejilla& llamadas)
    {
        return std::count_if(llamadas.begin(), llamadas.end(),
                             [](const std::string& l) { return l.rfind("MostrarGrid(", 0) == 0; });
    }
    // Whether `llamada` was made after the first showing of the grid.
    static bool AlMostrarDeNuevo(const LlamadasRejilla& llamadas, const std::string& llamada)
    {
        const auto primera = std::find_if(llamadas.begin(), llamadas.end(),
                                          [](const std::string& l) { return l.rfind("MostrarGrid(", 0) == 0; });
        return std::find(primera, llamadas.end(), llamada) != llamadas.end();
    }
};

TEST_F(GuardadoListados, AFailedSaveShowsTheEditsAgainUntilASaveSucceeds)
{
    for (const ListadoQueGuarda& c : LISTADOS_QUE_GUARDAN) {
        const std::string ruta = Preparar(c);
        tabvix.Guion(std::string(c.edicion) + "/");
        cuadros.shown.clear();
        cuadros.answers = {IDOK, IDNO};  // the writer's message, then not leaving: back to the listing
        creacionesRechazadas = 1;
        ostrel::platform::SetFileFaultHook(DiscoLleno);
        c.abrir(ruta.c_str(), [] {});
        ostrel::platform::SetFileFaultHook(nullptr);

        EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FalloEscritura(c, ruta), FormatearMensaje(2, 8, 208)}))
            << c.nombre;
        const LlamadasRejilla llamadas = tabvix.Llamadas();
        EXPECT_EQ(Mostradas(llamadas), 2) << c.nombre << ": the grid again after the failed save";
        EXPECT_TRUE(AlMostrarDeNuevo(llamadas, c.celda)) << c.nombre << ": with the edit";
        EXPECT_EQ(Contenido(c.fichero), c.despues) << c.nombre << ": saved the second time";
    }
}

TEST_F(GuardadoListados, LeavingAfterAFailedSaveLeavesTheFileAsItWas)
{
    const ListadoQueGuarda& c = LISTADOS_QUE_GUARDAN[0];
    const std::string ruta = Preparar(c);
    tabvix.Guion(c.edicion);
    cuadros.answers = {IDOK, IDYES};  // the writer's message, then leaving without saving
    creacionesRechazadas = 1;
    ostrel::platform::SetFileFaultHook(DiscoLleno);
    c.abrir(ruta.c_str(), [] {});
    ostrel::platform::SetFileFaultHook(nullptr);

    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{FalloEscritura(c, ruta), FormatearMensaje(2, 8, 208)}));
    EXPECT_EQ(cuadros.DefaultAnswer(1), IDNO) << "Return goes back to the listing";
    EXPECT_EQ(Mostradas(tabvix.Llamadas()), 1);
    EXPECT_EQ(Contenido(c.fichero), c.antes);
}

// Another program appends a record after the listing has read its file and
// before the grid closes on an edit. Reading again shows that record and
// drops the edit; not saving leaves the file as the other program left it.
TEST_F(GuardadoListados, AFileChangedFromOutsideIsNotOverwrittenSilently)
{
    for (const bool releer : {true, false}) {
        for (const ListadoQueGuarda& c : LISTADOS_QUE_GUARDAN) {
            const std::string etiqueta = std::string(c.nombre) + (releer ? ", read again" : ", not saved");
            const std::string ruta = Preparar(c);
            tabvix.Guion(std::string(c.edicion) + "/");
            cuadros.shown.clear();
            cuadros.answers = {releer ? IDYES : IDNO, IDYES};
            c.abrir(ruta.c_str(), [&] { Fichero(c.fichero, std::string(c.antes) + c.deFuera); });

            std::vector<std::string> esperados = {FormatearMensaje(2, 8, 207, ruta)};
            if (!releer)
                esperados.push_back(FormatearMensaje(2, 8, 208));
            EXPECT_EQ(cuadros.Texts(), esperados) << etiqueta;
            EXPECT_EQ(cuadros.DefaultAnswer(0), IDNO) << etiqueta << ": Return does not drop the edits";
            const LlamadasRejilla llamadas = tabvix.Llamadas();
            EXPECT_EQ(Mostradas(llamadas), releer ? 2 : 1) << etiqueta;
            if (releer) {
                EXPECT_TRUE(AlMostrarDeNuevo(llamadas, "NumDeFilas(3)")) << etiqueta << ": the other record shown";
            }
            EXPECT_EQ(Contenido(c.fichero), std::string(c.antes) + c.deFuera) << etiqueta;
        }
    }
}

// The points listing saves before its selection deletion, from inside the
// grid: a file read again there closes the grid, which shows it anew.
TEST_F(GuardadoListados, TheSelectionDeletionReadsAChangedFileAgainAndShowsItAnew)
{
    const ListadoQueGuarda& c = LISTADOS_QUE_GUARDAN[0];
    const std::string ruta = Preparar(c);
    tabvix.Guion(std::string(c.edicion) + ";X/");
    cuadros.answers = {IDYES};
    c.abrir(ruta.c_str(), [&] { Fichero(c.fichero, std::string(c.antes) + c.deFuera); });

    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 207, ruta)});
    const LlamadasRejilla llamadas = tabvix.Llamadas();
    EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), "TerminarGrid"), llamadas.end());
    EXPECT_EQ(Mostradas(llamadas), 2);
    EXPECT_TRUE(AlMostrarDeNuevo(llamadas, "NumDeFilas(3)"));
    EXPECT_EQ(Contenido(c.fichero), std::string(c.antes) + c.deFuera);
}

} // namespace
