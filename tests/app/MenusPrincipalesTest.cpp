// The main window's pop-ups: their entries, the station check of the
// measuring entries, the station set-up, the retitle and the project-file
// operations, run from the real main window with the harness.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/menus/AccionesMenu.h"
#include "app/menus/CMenuInicioDlg.h"
#include "app/menus/FicherosProyectoMenu.h"
#include "app/menus/MenusPrincipales.h"
#include "instrument/EstacionLibreta.h"
#include "platform/Encoding.h"
#include "platform/UiThread.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CLeaLeerPtDlg.h"
#include "tests/TextoUtf8.h"
#include "tests/app/EntornoPrograma.h"

namespace ostrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MenusPrincipalesTest : public EntornoPrograma {
protected:
    // Runs `accion` inside the main window, as its buttons and entries do.
    template <class F>
    void EnMenuPrincipal(F accion)
    {
        CMenuInicioDlg menu;
        menu.FijarTitulo("Ostrel - inicio");
        dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
            accion(menu, d);
            d.End(IDOK);
        });
        menu.DoModal();
    }

    // The entries a pop-up shows (sub-menus as paths), dismissed unchosen.
    std::vector<std::string> Entradas(FuncionBoton constructor)
    {
        std::vector<std::string> entradas;
        EnMenuPrincipal([&](CMenuInicioDlg& menu, DialogDriver&) {
            dialogos.ChooseMenu("");
            constructor(static_cast<CDialogoBRENZO*>(&menu), 0);
            for (const auto& item : dialogos.MenusShown().back())
                entradas.push_back(item.path);
        });
        return entradas;
    }

    // Chooses `entrada` of a pop-up and lets its action run.
    void Elegir(FuncionBoton constructor, const std::string& entrada)
    {
        EnMenuPrincipal([&](CMenuInicioDlg& menu, DialogDriver&) {
            dialogos.ChooseMenu(entrada);
            constructor(static_cast<CDialogoBRENZO*>(&menu), 0);
            platform::ProcessEventsUntil(nullptr, 50);
        });
    }

    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const ShownMessageBox& c : cuadros.Shown())
            textos.push_back(c.text);
        return textos;
    }

    ScriptedDialogs dialogos;
    MessageBoxQueue cuadros;
    FileDialogQueue ficheros;
};

TEST_F(MenusPrincipalesTest, EachPopupListsItsEntriesInOrder)
{
    EXPECT_EQ(Entradas(MenuLevantamiento),
              (std::vector<std::string>{U("Estacionamiento y orientación"), "Lectura de puntos",
                                        "Lectura de estaciones", U(" Toma gráfica de perfiles"),
                                        U("Intersección inversa"), "Coordenadas de puntos",
                                        "Coordenadas de estaciones"}));
    EXPECT_EQ(Entradas(MenuReplanteo),
              (std::vector<std::string>{U("Estacionamiento y orientación"), "Replanteo de puntos",
                                        U("Puntos normales a una línea"), U("Puntos sobre una línea"),
                                        U("Intersección de dos líneas")}));
    // No driver is loaded: remote height is offered, scanning is not.
    EXPECT_EQ(Entradas(MenuCalculos),
              (std::vector<std::string>{"Puntos respecto a un eje", "Altura remota", "Distancia entre puntos",
                                        U("Área"), U("Intersección de dos líneas"), U("Intersección recta-círculo"),
                                        U("Intersección círculo-círculo"), "Polares a rectangulares"}));
    EXPECT_EQ(Entradas(MenuUtilidades),
              (std::vector<std::string>{"Comprobar referencia", "Prueba de lectura", U("Enviar estación al equipo"),
                                        U("Información del sistema"), "Acerca de", U("Menús anteriores"),
                                        U("Menús anteriores >  Proyecto"), U("Menús anteriores >  Teclear"),
                                        U("Menús anteriores >  Utilidades / Herramientas"),
                                        U("Menús anteriores >  Estación Total"),
                                        U("Menús anteriores >  Levantamiento"), U("Menús anteriores >  Replanteo"),
                                        U("Menús anteriores >  Página de utilidades")}));
    EXPECT_EQ(Entradas(MenuConfiguracion),
              (std::vector<std::string>{"Unidades", "Toma de datos", "Modo de trabajo", "Equipo", "Prisma",
                                        "Comunicaciones", U("Biblioteca de códigos"),
                                        U("Biblioteca de códigos >  Seleccionar"),
                                        U("Biblioteca de códigos >  Editar"), U("Biblioteca de códigos >  Copiar"),
                                        U("Biblioteca de códigos >  Nuevo"), U("Biblioteca de códigos >  Borrar")}));
    const std::vector<std::string> proyecto = Entradas(MenuProyecto);
    EXPECT_EQ(proyecto.size(), 59u) << "70 entries less the heading, a separator and 9 sub-menu starts";
    EXPECT_EQ(std::vector<std::string>(proyecto.begin(), proyecto.begin() + 6),
              (std::vector<std::string>{"Abrir", "Componentes", " Dibujo", "Borrar proyecto", "Nuevo proyecto",
                                        "Ficheros de datos"}));
    EXPECT_THAT(proyecto, ::testing::Contains("Ficheros de datos > Puntos >  Importar puntos"));
    EXPECT_THAT(proyecto, ::testing::Contains(U("Ficheros de datos > Cartografía >  Seleccionar DXF")));
    EXPECT_THAT(proyecto, ::testing::Contains(U("Ficheros de datos > Bases > Crear base > Por PK y desplazamiento")));
}

// On the device the main window is the screen: a pop-up opens centred on
// it, its top at the middle, whichever of the six buttons opened it.
TEST_F(MenusPrincipalesTest, APopupOpensAtTheCentreOfTheScreenWhicheverButtonOpenedIt)
{
    // The main window with its six buttons, as the program builds it.
    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel - inicio");
    for (const BotonMenuInicio& b : BotonesMenuInicio)
        menu.AnadirBoton(b.normal, b.pulsado, b.resaltado, b.menu, static_cast<CDialogoBRENZO*>(&menu), 0);
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        CRect cliente;
        menu.GetClientRect(&cliente);
        CPoint centro = cliente.CenterPoint();
        menu.ClientToScreen(&centro);
        // The stake-out pop-up built by its action, with no button pressed.
        dialogos.ChooseMenu("");
        MenuReplanteo(static_cast<CDialogoBRENZO*>(&menu), 0);
        const POINT centrado = platform::LastPopupMenuOrigin();
        EXPECT_EQ(centrado.y, centro.y) << "its top at the middle";
        EXPECT_LT(centrado.x, centro.x) << "reaching over the centre";
        // The same pop-up from the third button, at the bottom left of the screen.
        std::vector<CRect> botones;
        for (int i = 0; i < menu.NumElementos(); ++i)
            if (menu.Elemento(i).Tipo() == 1)
                botones.push_back(menu.Elemento(i).Rectangulo());
        ASSERT_EQ(botones.size(), 6u);
        dialogos.ChooseMenu("");
        d.ClickAt(botones[2].CenterPoint().x, botones[2].CenterPoint().y);
        ASSERT_EQ(dialogos.MenusShown().size(), 2u);
        EXPECT_EQ(dialogos.MenusShown()[1].front().path, dialogos.MenusShown()[0].front().path);
        const POINT desdeBoton = platform::LastPopupMenuOrigin();
        EXPECT_EQ(desdeBoton.x, centrado.x);
        EXPECT_EQ(desdeBoton.y, centrado.y);
        d.End(IDOK);
    });
    menu.DoModal();
}

TEST_F(MenusPrincipalesTest, StakeOutNeedsEstablishedCoordinatesWhileReadingsDoNot)
{
    CrearProyectoActual("ronda", {TIPO_LEVANTAMIENTO});
    EscribirFichero(Ruta(TIPO_LEVANTAMIENTO), "S B1 1.550 0.0000\n");
    std::strcpy(BaseActual, "B1");
    EstacionEstablecida = 0;
    cuadros.Answer(IDOK);
    Elegir(MenuReplanteo, "Replanteo de puntos");
    // The point readings open all the same (the project has no codes library).
    cuadros.Answer(IDOK);
    bool abierta = false;
    dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
        abierta = true;
        d.End(IDCANCEL);
    });
    Elegir(MenuLevantamiento, "Lectura de puntos");
    EXPECT_TRUE(abierta);
    EXPECT_THAT(Textos(), ElementsAre("Las coordenadas de la estación no están establecidas",
                                      "No hay biblioteca de códigos en el proyecto ni biblioteca por defecto"));
}

int orientaciones = 0;

int OrientacionSobreB2(LecturaReferencia*)
{
    ++orientaciones;
    std::strcpy(BaseActual, "B2");
    AlturaAparato = 1.6;
    EstacionOrientada = 1;
    return 1;
}

TEST_F(MenusPrincipalesTest, TheSetUpRetitlesTheWindowAndWritesTheStationWhereThereIsAFieldBook)
{
    FijarDialogoOrientacionAngular(OrientacionSobreB2);
    orientaciones = 0;
    CrearProyectoActual("ronda", {TIPO_PUNTOS});
    std::string titulo;
    EnMenuPrincipal([&](CMenuInicioDlg& menu, DialogDriver&) {
        OrientarEstacion(static_cast<CDialogoBRENZO*>(&menu), 0);
        titulo = menu.Titulo();
    });
    EXPECT_EQ(orientaciones, 1);
    EXPECT_EQ(titulo, "Ostrel - ronda  Base: B2");
    EXPECT_EQ(Ruta(TIPO_LEVANTAMIENTO), "") << "no field book, no station line";

    const std::string libreta = carpeta + "ronda/ronda.lea";
    EscribirFichero(libreta, "");
    AsignarRutaProyecto(libreta.c_str(), TIPO_LEVANTAMIENTO);
    EnMenuPrincipal([&](CMenuInicioDlg& menu, DialogDriver&) { OrientarEstacion(&menu, 0); });
    EXPECT_EQ(LeerFichero(libreta), "\nS B2 1.600 0.0000\n");
    EXPECT_TRUE(cuadros.Shown().empty());
}

TEST_F(MenusPrincipalesTest, TheRetitleNeedsAProject)
{
    std::string sinProyecto, conProyecto;
    std::strcpy(BaseActual, "B1");
    EnMenuPrincipal([&](CMenuInicioDlg& menu, DialogDriver&) {
        ActualizarTituloMenu(&menu);
        sinProyecto = menu.Titulo();
        CrearProyectoActual("ronda", {});
        BaseActual[0] = '\0';
        ActualizarTituloMenu(&menu);
        conProyecto = menu.Titulo();
    });
    EXPECT_EQ(sinProyecto, "Ostrel - inicio");
    EXPECT_EQ(conProyecto, "Ostrel - ronda");
}

TEST_F(MenusPrincipalesTest, AFileOfTheProjectIsChosenCreatedAndDeleted)
{
    CrearProyectoActual("ronda", {TIPO_BASES});
    const std::string bases = carpeta + "ronda/ronda.bse";
    const std::string otras = carpeta + "ronda/red.bse";

    ficheros.Cancel();
    EXPECT_EQ(SeleccionarFicheroProyecto(TIPO_BASES), 0);
    ficheros.Choose(bases);
    EXPECT_EQ(SeleccionarFicheroProyecto(TIPO_BASES), 1) << "the file the project already names";
    EXPECT_EQ(Ruta(TIPO_BASES), bases);

    cuadros.Answer(IDOK);
    ficheros.Choose(otras);
    EXPECT_EQ(CrearFicheroProyecto(TIPO_BASES), 1);
    EXPECT_EQ(LeerFichero(otras), "");
    EXPECT_EQ(Ruta(TIPO_BASES), otras);
    EXPECT_FALSE(ficheros.Shown().back().open);
    EXPECT_EQ(ficheros.Shown().back().default_extension, "bse");

    cuadros.Answer(IDNO);
    ficheros.Choose(otras);
    EXPECT_EQ(BorrarFicheroProyecto(TIPO_BASES), 0);
    EXPECT_TRUE(platform::FileExists(otras)) << "No deletes nothing";
    EXPECT_EQ(cuadros.Shown().back().defaultAnswer, IDNO) << "and Return answers No";
    cuadros.Answer(IDYES);
    cuadros.Answer(IDOK);
    ficheros.Choose(otras);
    EXPECT_EQ(BorrarFicheroProyecto(TIPO_BASES), 1);
    EXPECT_FALSE(platform::FileExists(otras));
    EXPECT_EQ(Ruta(TIPO_BASES), "") << "the project no longer names it";
    EXPECT_THAT(Textos(), ElementsAre("Fichero creado", "¿Desea borrar el fichero " + otras + "?",
                                      "¿Desea borrar el fichero " + otras + "?", "Fichero borrado"));
}

TEST_F(MenusPrincipalesTest, TheDefaultCodesLibraryIsNeverDeleted)
{
    // The default library lives in the language's folder, not beside the
    // program: the guard must recognise it there.
    CrearProyectoActual("ronda", {});
    const std::string idiomaAntes = CarpetaMslIdioma;
    const std::string msl = carpeta + "Msl/es/";
    ASSERT_TRUE(platform::CreateFolder(carpeta + "Msl") && platform::CreateFolder(msl));
    std::strcpy(CarpetaMslIdioma, msl.c_str());
    EscribirFichero(msl + "tesk.bdc", "EJE 1 1 0 EJE\n");
    cuadros.Answer(IDOK);
    Elegir(MenuConfiguracion, U("Biblioteca de códigos >  Borrar"));
    std::strcpy(CarpetaMslIdioma, idiomaAntes.c_str());
    EXPECT_THAT(Textos(), ElementsAre("La biblioteca de códigos por defecto no se puede borrar"));
    EXPECT_TRUE(ficheros.Shown().empty()) << "no file is even offered";
    EXPECT_TRUE(platform::FileExists(msl + "tesk.bdc"));
}

} // namespace
} // namespace ostrel::testing
