// End to end: a crew surveys three cross sections of the demo road with the
// Topcon GTS driver library ET_Pelmar against the instrument simulator. The
// survey opens from the road menu's cross-section entry; the data entry asks
// for the sections at chainages 20, 30 and 40 into a new cross-section file of
// the project. Points are measured on the section lines, one off its line
// (kept after the question, another refused) and one beyond the section's
// width. The points file, the field book and the cross-section file are read
// back against the ground points the prisms stood on, worked out by hand on
// the demo's first straight.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/CDatoDlg.h"
#include "app/menus/AccionesAnteriores.h"
#include "app/menus/CMenuInicioDlg.h"
#include "cad/BitmapsMenuCAD.h"
#include "compartido/CamposNumericos.h"
#include "data/FicheroProyecto.h"
#include "data/FicheroPuntos.h"
#include "data/Proyecto.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/Dialog.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/UiThread.h"
#include "road/Transversal.h"
#include "roadwork/CTomarTransversalesDLG.h"
#include "roadwork/CTomarTransversalesEntDatosDLG.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/instrument/EquipoSimulado.h"
#include "tests/stakeout/ProyectoPrueba.h"
#include "tests/EstacionPrueba.h"
#include "tests/FalloLectura.h"

namespace ostrel::testing {
namespace {

constexpr double GON_TOMA_TRANSVERSALES_SIMULADA = M_PI / 200.0;
constexpr double ALTURA_APARATO_TOMA_TRANSVERSALES_SIMULADA = 1.552;
constexpr double ALTURA_JALON_TOMA_TRANSVERSALES_SIMULADA = 1.8;
constexpr double CORRECCION = 55.0869;  // the demo's field book orients B1 so
const sim::PuntoPrisma B1_TOMA_TRANSVERSALES_SIMULADA{"B1", 356188.089, 4613523.557, 714.750};

// A ground point of the demo's first straight (from 356180, 4613450 at 28
// gon): `pk` along it, `desplazamiento` to its right, `fuera` metres along
// the alignment off the section line.
struct Suelo {
    double pk, desplazamiento, fuera, z;
    double X() const { return 356180.0 + (pk + fuera) * std::sin(28 * GON_TOMA_TRANSVERSALES_SIMULADA) + desplazamiento * std::sin(128 * GON_TOMA_TRANSVERSALES_SIMULADA); }
    double Y() const { return 4613450.0 + (pk + fuera) * std::cos(28 * GON_TOMA_TRANSVERSALES_SIMULADA) + desplazamiento * std::cos(128 * GON_TOMA_TRANSVERSALES_SIMULADA); }
};

// Section 20: three points on its line (the last 0.3 m off it, within the
// 0.5 m tolerance). Section 30: one on it, one 1.2 m off it (kept), one 2 m
// off (refused). Section 40: one 25 m right, beyond its 20 m width (kept), one
// on it.
const Suelo SUELOS[] = {
    {20, -8.0, 0.0, 713.104}, {20, 0.0, 0.0, 713.262}, {20, 7.5, 0.3, 713.050},
    {30, -5.0, 0.0, 713.311}, {30, 4.0, 1.2, 713.402}, {30, 9.0, -2.0, 713.500},
    {40, 25.0, 0.0, 713.915}, {40, -3.0, 0.0, 713.620},
};

struct EsperadaTomaTransversalesSimulada {
    double h, v, d;
};

// What the instrument on B1 shows towards a prism, at its resolution.
EsperadaTomaTransversalesSimulada LecturaEsperada(const Suelo& s)
{
    const double dx = s.X() - B1_TOMA_TRANSVERSALES_SIMULADA.x, dy = s.Y() - B1_TOMA_TRANSVERSALES_SIMULADA.y, dz = s.z + ALTURA_JALON_TOMA_TRANSVERSALES_SIMULADA - (B1_TOMA_TRANSVERSALES_SIMULADA.z + ALTURA_APARATO_TOMA_TRANSVERSALES_SIMULADA);
    double lectura = std::atan2(dx, dy) / GON_TOMA_TRANSVERSALES_SIMULADA - CORRECCION;
    while (lectura < 0)
        lectura += 400.0;
    const double plano = std::hypot(dx, dy);
    const double cenital = 100.0 - std::atan2(dz, plano) / GON_TOMA_TRANSVERSALES_SIMULADA;
    return {std::round(lectura * 1e4) / 1e4, std::round(cenital * 1e4) / 1e4, std::round(plano * 1e3) / 1e3};
}

std::string LineaLibreta(long numero, const Suelo& s, const char* codigo)
{
    const EsperadaTomaTransversalesSimulada e = LecturaEsperada(s);
    return FormatearTexto("P %ld %0.4lf %0.4lf %0.3lf %0.3lf %s\n", numero, e.h, e.v, e.d, ALTURA_JALON_TOMA_TRANSVERSALES_SIMULADA, codigo);
}

// A copy of the whole demo project in the test's folder, opened as the current
// project, with a new empty cross-section file "toma.tra" listed third.
std::string AbrirDemoCompleta(const std::string& carpeta)
{
    const std::string demo = carpeta + "demo/";
    platform::CreateFolder(demo);
    for (const char* f : {"demo.prj", "demo.bse", "demo.pun", "demo.eje", "demo.ras", "demo.res", "demo.lea",
                          "demo.bdc", "demo.smb", "demo.sup", "demo_proyecto.tra", "demo_terreno.tra", "ultBase.txt"})
        platform::CopyFileTo(SourceFolder() + "/resources/demo/" + f, demo + f, true);
    platform::ReplaceFileContents(demo + "toma.tra", "");
    AbrirProyecto((demo + "demo.prj").c_str());
    AsignarRutaProyecto((demo + "toma.tra").c_str(), TIPO_TRANSVERSAL);
    return demo;
}

class TomaTransversalesSimulada : public EquipoSimulado {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        ASSERT_NO_FATAL_FAILURE(Arrancar(B1_TOMA_TRANSVERSALES_SIMULADA, ALTURA_APARATO_TOMA_TRANSVERSALES_SIMULADA, 400.0 - CORRECCION));
        {
            auto bloqueo = simulador.Bloquear();
            for (const Suelo& s : SUELOS)
                simulador.Modelo().sitio.push_back({"S", s.X(), s.Y(), s.z + ALTURA_JALON_TOMA_TRANSVERSALES_SIMULADA});
        }
        demo = AbrirDemoCompleta(carpeta);
        FicheroTransversalActual[0] = '\0';
        UltimosValoresTomaTransversales = ValoresTomaTransversales{};
        // The station as the demo's field book and last station file leave
        // it, its orientation with the correction they hold.
        EstacionarYOrientarConLibreta({"B1",
                                       Punto3D{B1_TOMA_TRANSVERSALES_SIMULADA.x, B1_TOMA_TRANSVERSALES_SIMULADA.y,
                                               B1_TOMA_TRANSVERSALES_SIMULADA.z},
                                       ALTURA_APARATO_TOMA_TRANSVERSALES_SIMULADA,
                                       ALTURA_JALON_TOMA_TRANSVERSALES_SIMULADA, CORRECCION});
        dialogos.Allow(IDD_LEYENDO, [](DialogDriver&) {});
    }

    void TearDown() override
    {
        FicheroTransversalActual[0] = '\0';
        ProyectoActual[0] = '\0';
        EquipoSimulado::TearDown();
    }

    void Apuntar(int i)
    {
        auto bloqueo = simulador.Bloquear();
        simulador.Modelo().ApuntarA(simulador.Modelo().sitio[i]);
    }

    static void Pulsar(DialogDriver& d, int bitmap)
    {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        CBrenzCAD& cad = dlg.Dibujo();
        CRect rect;
        cad.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        const int opcion = cad.MenuActual()->BuscarOpcion(bitmap);
        ASSERT_GE(opcion, 0) << "no option " << bitmap;
        d.ClickAt(rect.left + 24 * opcion + 12, rect.top + 12);
    }

    // A point measured from the drawing window's option; waited for until it
    // is recorded, or until the question about it was answered.
    void Medir(DialogDriver& d, int i, bool registrado = true)
    {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        const long numero = dlg.SiguienteNumero();
        const std::size_t preguntas = cuadros.Texts().size();
        Apuntar(i);
        Pulsar(d, BMP_TT_MEDIR);
        if (registrado)
            EXPECT_TRUE(d.WaitUntil([&] { return dlg.SiguienteNumero() == numero + 1; }, 20000)) << "point " << i;
        else
            EXPECT_TRUE(d.WaitUntil([&] { return cuadros.Texts().size() > preguntas; }, 20000)) << "point " << i;
        d.WaitUntil([] { return false; }, 100);
    }

    // The next section from the drawing window's option, waited for until it is loaded.
    void Siguiente(DialogDriver& d, double pk)
    {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        Pulsar(d, BMP_TT_SECCION_SIGUIENTE);
        const std::string estado = FormatearTexto("%s %0.3lf", LeeMensaje(1, 1, 76), pk);
        EXPECT_TRUE(d.WaitUntil([&] { return std::string(dlg.TextoEstado()).rfind(estado, 0) == 0; }, 20000)) << pk;
    }

    // The view brought to the section, 60 m across, as the crew would zoom to it.
    static void Acercar(DialogDriver& d, double pk)
    {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        const Suelo izquierda{pk, -30, 0, 0}, derecha{pk, 30, 0, 0};
        platform::RunOnUiThread(
            [&] {
                dlg.Dibujo().ZoomVentana(Punto3D{izquierda.X() - 10, izquierda.Y() - 10, 0},
                                         Punto3D{derecha.X() + 10, derecha.Y() + 10, 0});
                dlg.Dibujo().Redibujar();
            },
            true);
        d.WaitUntil([] { return false; }, 200);
    }

    // The survey of the demo road into `tra`, at the sections of `pks`
    // (20 m each side), as its data entry prepares it.
    void PrepararToma(CTomarTransversalesDLG& dlg, const std::string& tra, std::initializer_list<double> pks)
    {
        Vector<DatosTra_t> secciones(8);
        for (double pk : pks)
            secciones.Anadir(DatosTra_t{pk, -20, 20});
        ASSERT_EQ(dlg.Preparar((demo + "demo.eje").c_str(), tra.c_str(), (demo + "demo.pun").c_str(), secciones, 0.5,
                               0, "", 10, 10),
                  1);
    }

    std::string demo;
};

TEST_F(TomaTransversalesSimulada, ThreeSectionsSurveyedOnAndOffTheirLinesIntoTheThreeFiles)
{
    const std::string puntosAntes = ProyectoPrueba::Leer(demo + "demo.pun");
    const std::string libretaAntes = ProyectoPrueba::Leer(demo + "demo.lea");
    const std::string fuera = std::string(LeeMensaje(1, 8, 92)) + LeeMensaje(1, 8, 94);
    const std::string ancho = std::string(LeeMensaje(1, 8, 93)) + LeeMensaje(1, 8, 94);
    dialogos.SetTimeout(60000);

    dialogos.Expect(IDD_TOMAR_TRANSVERSALES_DATOS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TTD_PK_INICIAL), "0.00000000");
        EXPECT_EQ(d.Text(IDC_TTD_PK_FINAL), "460.00000000");
        EXPECT_EQ(d.Text(IDC_TTD_INTERVALO), "10.0");
        EXPECT_EQ(d.Text(IDC_TTD_TOLERANCIA), "0.500");
        EXPECT_EQ(d.Text(IDC_TTD_EJE), platform::Cp1252ToUtf8(FormatearTexto(LeeMensaje(1, 8, 103), "demo").c_str()));
        EXPECT_EQ(d.Items(IDC_TTD_TRANSVERSAL), (std::vector<std::string>{"demo_proyecto", "demo_terreno", "toma"}));
        d.Select(IDC_TTD_TRANSVERSAL, std::string("toma"));
        d.SetText(IDC_TTD_PK_INICIAL, "20");
        d.SetText(IDC_TTD_PK_FINAL, "40");
        d.SaveScreen("toma_transversales_datos");
        AceptarTitulo(d);
        CancelarTitulo(d);
    });
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        RecordarLinea(d);
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
        EXPECT_EQ(platform::Utf8ToCp1252(d.Text(IDC_TT_ESTADO)),
                  FormatearTexto("%s 20.000\n%s", LeeMensaje(1, 1, 76), LeeMensaje(1, 8, 86)));
        for (int i = 0; i < 3; i++)
            Medir(d, i);
        EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), 3);
        Acercar(d, 20);
        d.SaveScreen("toma_transversales_seccion_20", 1);

        Siguiente(d, 30.0);
        EXPECT_DOUBLE_EQ(dlg.Seccion().pk, 30.0);
        Medir(d, 3);
        cuadros.answers = {IDYES};
        Medir(d, 4);
        cuadros.answers = {IDNO};
        Medir(d, 5, false);
        EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), 2) << "the refused point is not recorded";
        Acercar(d, 30);
        d.SaveScreen("toma_transversales_seccion_30", 1);

        Siguiente(d, 40.0);
        EXPECT_DOUBLE_EQ(dlg.Seccion().pk, 40.0);
        cuadros.answers = {IDYES};
        Medir(d, 6);
        Medir(d, 7);
        Acercar(d, 40);
        d.SaveScreen("toma_transversales_seccion_40", 1);
        AceptarTitulo(d);
    });

    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        TomarTransversales(&menu, 0);
        d.End(IDOK);
    });
    menu.DoModal();
    EXPECT_EQ(cuadros.Texts(), (std::vector<std::string>{fuera, fuera, ancho}));

    // The points file: the demo's points, then the seven taken, each section a
    // line of its own begun by the file and the section and ended by the mark.
    Vector<Pun_t> puntos(128);
    ASSERT_TRUE(LeerFicheroPuntos(puntos, (demo + "demo.pun").c_str()));
    ASSERT_EQ(puntos.NumElementos(), 21 + 7);
    EXPECT_EQ(ProyectoPrueba::Leer(demo + "demo.pun").substr(0, puntosAntes.size()), puntosAntes);
    const int medidos[] = {0, 1, 2, 3, 4, 6, 7};
    const char* const codigos[] = {"TRA I,toma,Sección 20", "TRA", "TRA F",
                                   "TRA I,toma,Sección 30", "TRA F",
                                   "TRA I,toma,Sección 40", "TRA F"};
    const char* const enLibreta[] = {"TRA I,toma,Sección 20", "TRA", "TRA",
                                     "TRA I,toma,Sección 30", "TRA",
                                     "TRA I,toma,Sección 40", "TRA"};
    std::string libreta;
    for (int k = 0; k < 7; k++) {
        const Pun_t& p = puntos[21 + k];
        const Suelo& s = SUELOS[medidos[k]];
        EXPECT_EQ(std::string(p.nombre), std::to_string(22 + k));
        EXPECT_STREQ(p.codigo, codigos[k]) << p.nombre;
        EXPECT_NEAR(p.x, s.X(), 0.002) << p.nombre;
        EXPECT_NEAR(p.y, s.Y(), 0.002) << p.nombre;
        EXPECT_NEAR(p.z, s.z, 0.002) << p.nombre;
        libreta += LineaLibreta(22 + k, s, enLibreta[k]);
    }

    // The field book: one "P" observation per point recorded.
    EXPECT_EQ(ProyectoPrueba::Leer(demo + "demo.lea"), libretaAntes + libreta);

    // The cross-section file: the three sections at their chainages, each
    // point at its offset along the section line and its height.
    Transversal toma;
    ASSERT_EQ(toma.Leer((demo + "toma.tra").c_str()), 7);
    const int orden[] = {0, 1, 2, 3, 4, 7, 6};  // by chainage, then offset
    for (int k = 0; k < 7; k++) {
        const Suelo& s = SUELOS[orden[k]];
        EXPECT_DOUBLE_EQ(toma.puntos[k].pk, s.pk) << k;
        EXPECT_NEAR(toma.puntos[k].desplazamiento, s.desplazamiento, 0.002) << k;
        EXPECT_NEAR(toma.puntos[k].cota, s.z, 0.002) << k;
    }
    EXPECT_EQ(std::string(FicheroTransversalActual), demo + "toma.tra");
}


// With a code asked at each point: a code holding a comma is refused and asked
// again; the next point offers the last code. The codes ride on the section's
// line in the points file and in the field book.
TEST_F(TomaTransversalesSimulada, CodesAskedAtEachPointAndACommaRefused)
{
    const std::string libretaAntes = ProyectoPrueba::Leer(demo + "demo.lea");
    dialogos.SetTimeout(60000);
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES_DATOS, [&](DialogDriver& d) {
        d.Select(IDC_TTD_TRANSVERSAL, std::string("toma"));
        d.SetText(IDC_TTD_PK_INICIAL, "20");
        d.SetText(IDC_TTD_PK_FINAL, "20");
        d.Click(IDC_TTD_PEDIR_CODIGO);
        AceptarTitulo(d);
        CancelarTitulo(d);
    });
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CTomarTransversalesDLG&>(d.Dialog());
        RecordarLinea(d);
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
        const auto codigo = [&](const char* texto, const char* ofrecido) {
            dialogos.Expect(IDD_DATO, [=](DialogDriver& dato) {
                EXPECT_EQ(dato.Text(IDC_DATO_VALOR), ofrecido);
                dato.SetText(IDC_DATO_VALOR, texto);
                AceptarTitulo(dato);
            });
        };
        codigo("BORDE,EJE", "");
        codigo("BORDE", "");  // the refused code is not offered again
        Medir(d, 0);
        codigo("EJE", "BORDE");
        Medir(d, 1);
        AceptarTitulo(d);
    });
    CMenuInicioDlg menu;
    menu.FijarTitulo("Ostrel");
    dialogos.Expect(IDD_MENU_INICIO, [&](DialogDriver& d) {
        TomarTransversales(&menu, 0);
        d.End(IDOK);
    });
    menu.DoModal();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{LeeMensaje(1, 8, 97)});

    Vector<Pun_t> puntos(128);
    ASSERT_TRUE(LeerFicheroPuntos(puntos, (demo + "demo.pun").c_str()));
    ASSERT_EQ(puntos.NumElementos(), 23);
    EXPECT_STREQ(puntos[21].codigo, "TRA I,toma,Sección 20,BORDE");
    EXPECT_STREQ(puntos[22].codigo, "TRA F, EJE");
    EXPECT_EQ(ProyectoPrueba::Leer(demo + "demo.lea"), libretaAntes + LineaLibreta(22, SUELOS[0], "TRA I,toma,Sección 20,BORDE")
                                                         + LineaLibreta(23, SUELOS[1], "TRA,EJE"));
    Transversal toma;
    ASSERT_EQ(toma.Leer((demo + "toma.tra").c_str()), 2);
    EXPECT_STREQ(toma.puntos[0].codigo, "BORDE");
    EXPECT_STREQ(toma.puntos[1].codigo, "EJE");
}

// The section a save replaces is the one shown: one the file holds a hair's
// breadth off the list's chainage is read and kept beside the point measured;
// one the disk would not give at opening is never written over with this
// visit's point, and the user is told which file was not read.
TEST_F(TomaTransversalesSimulada, ASectionTheFileHoldsIsKeptWhenAPointIsAdded)
{
    const std::string cercana = "  20.000    9.000  713.000 MURO\n"
                                "  20.0004   -5.000  713.100 BORDE\n  20.0004    0.000  713.200 EJE\n"
                                "  30.000   -4.000  713.300 BORDE\n";
    const struct {
        const char* caso;
        bool fallaLectura;
        std::string estado;  // the status text's second line once loaded, when not the count
        std::string despues;
    } casos[] = {
        // All three kept, at the millimetre the file's lines hold.
        {"read whole", false, "",
         "  20.000   -8.000  713.104 \n  20.000    9.000  713.000 MURO\n  20.000   -5.000  713.100 BORDE\n"
         "  20.000    0.000  713.200 EJE\n  30.000   -4.000  713.300 BORDE\n"},
        {"read failed at opening", true, LeeMensaje(1, 8, 113), cercana},
    };
    dialogos.SetTimeout(60000);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cuadros.shown.clear();
        platform::ReplaceFileContents(demo + "toma.tra", cercana);
        const std::string puntosAntes = ProyectoPrueba::Leer(demo + "demo.pun");
        CTomarTransversalesDLG dlg;
        ASSERT_NO_FATAL_FAILURE(PrepararToma(dlg, demo + "toma.tra", {20.0}));
        std::unique_ptr<FalloLectura> fallo;
        if (c.fallaLectura)
            fallo = std::make_unique<FalloLectura>(demo + "toma.tra");
        dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
            fallo.reset();  // the disk answers again
            const std::string segunda = !c.estado.empty() ? c.estado : FormatearTexto(LeeMensaje(1, 8, 88), 3);
            EXPECT_EQ(platform::Utf8ToCp1252(d.Text(IDC_TT_ESTADO)),
                      FormatearTexto("%s 20.000\n%s", LeeMensaje(1, 1, 76), segunda.c_str()));
            EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), c.fallaLectura ? 0 : 3);
            if (c.fallaLectura)
                d.SaveScreen("toma_transversales_seccion_no_leida", 1);
            Medir(d, 0);
            AceptarTitulo(d);
        });
        dlg.DoModal();

        EXPECT_EQ(ProyectoPrueba::Leer(demo + "toma.tra"), c.despues);
        const std::vector<std::string> avisos =
            c.fallaLectura ? std::vector<std::string>{FormatearTexto(LeeMensaje(2, 8, 113), (demo + "toma.tra").c_str())}
                           : std::vector<std::string>{};
        EXPECT_EQ(cuadros.Texts(), avisos);
        // The point measured is recorded in the points file all the same.
        EXPECT_GT(ProyectoPrueba::Leer(demo + "demo.pun").size(), puntosAntes.size());
    }
}

// The last point number is still given to a section point; past it nothing
// is measured: the crew is told, and the points file, the field book and the
// section keep what they had. A name past the point numbers is none.
TEST_F(TomaTransversalesSimulada, NoPointIsMeasuredPastTheLastPointNumber)
{
    const std::string pun = demo + "demo.pun";
    platform::ReplaceFileContents(pun, ProyectoPrueba::Leer(pun) + "2147483645 1.000 2.000 3.000 X \n"
                                                                   "9223372036854775806 1.000 2.000 3.000 X \n");
    const std::string aviso = FormatearMensaje(0, 4, 263, NUMERO_PUNTO_MAXIMO);
    dialogos.SetTimeout(60000);
    CTomarTransversalesDLG dlg;
    ASSERT_NO_FATAL_FAILURE(PrepararToma(dlg, demo + "toma.tra", {20.0}));
    EXPECT_EQ(dlg.SiguienteNumero(), 2147483646);
    std::string puntos, libreta;
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
        Apuntar(0);
        Pulsar(d, BMP_TT_MEDIR);
        EXPECT_TRUE(d.WaitUntil([&] { return dlg.SiguienteNumero() == 0; }, 20000));
        d.WaitUntil([] { return false; }, 100);
        EXPECT_STREQ(dlg.UltimoPunto().nombre, "2147483646");
        puntos = ProyectoPrueba::Leer(pun);
        libreta = ProyectoPrueba::Leer(demo + "demo.lea");
        Apuntar(1);
        Pulsar(d, BMP_TT_MEDIR);
        EXPECT_TRUE(d.WaitUntil([&] { return !cuadros.Texts().empty(); }, 20000));
        EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), 1);
        AceptarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{aviso});
    EXPECT_EQ(ProyectoPrueba::Leer(pun), puntos);
    EXPECT_NE(puntos.find("\n2147483646 "), std::string::npos);
    EXPECT_EQ(ProyectoPrueba::Leer(demo + "demo.lea"), libreta);
}

// A points file or field book that cannot be read when the survey starts is
// told, and it gives no number: one counted on from the part read could be
// a name it holds. While it still cannot be read nothing is measured and the
// file is named; the points file, the field book and the section keep what
// they had. Once it reads, the point goes after its greatest number.
TEST_F(TomaTransversalesSimulada, NoPointIsMeasuredWhileThePointsFileOrFieldBookCannotBeRead)
{
    const std::string pun = demo + "demo.pun", lea = demo + "demo.lea";
    const std::string puntos = ProyectoPrueba::Leer(pun), libreta = ProyectoPrueba::Leer(lea);
    const struct {
        const char* por;
        std::string falla;
        int sinLeer;
        std::string alEmpezar, alMedir;
    } casos[] = {
        {"the points file", pun, NUMERO_PUNTO_SIN_LEER, LeeMensaje(1, 7, 4), FormatearMensaje(0, 4, 264, pun.c_str())},
        {"the field book", lea, NUMERO_PUNTO_LIBRETA_SIN_LEER, FormatearMensaje(0, 4, 265, lea.c_str()),
         FormatearMensaje(0, 4, 265, lea.c_str())},
    };
    dialogos.SetTimeout(60000);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        platform::ReplaceFileContents(pun, puntos);
        platform::ReplaceFileContents(lea, libreta);
        platform::ReplaceFileContents(demo + "toma.tra", "");
        cuadros.shown.clear();
        CTomarTransversalesDLG dlg;
        {
            FalloLectura fallo(c.falla);
            ASSERT_NO_FATAL_FAILURE(PrepararToma(dlg, demo + "toma.tra", {20.0}));
        }
        EXPECT_EQ(dlg.SiguienteNumero(), c.sinLeer);
        EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.alEmpezar});
        cuadros.shown.clear();
        dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
            {
                FalloLectura fallo(c.falla);
                Medir(d, 0, false);
            }
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.alMedir});
            EXPECT_EQ(ProyectoPrueba::Leer(pun), puntos);
            EXPECT_EQ(ProyectoPrueba::Leer(lea), libreta);
            EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), 0);
            Apuntar(0);
            Pulsar(d, BMP_TT_MEDIR);
            EXPECT_TRUE(d.WaitUntil([&] { return dlg.SiguienteNumero() == 23; }, 20000));
            EXPECT_STREQ(dlg.UltimoPunto().nombre, "22");
            AceptarTitulo(d);
        });
        dlg.DoModal();
        EXPECT_EQ(cuadros.Texts().size(), 1u);
        const std::string ahora = ProyectoPrueba::Leer(pun);
        ASSERT_EQ(ahora.substr(0, puntos.size()), puntos);
        EXPECT_EQ(ahora.substr(puntos.size(), 3), "22 ");
        const std::string libretaAhora = ProyectoPrueba::Leer(lea);
        ASSERT_EQ(libretaAhora.substr(0, libreta.size()), libreta);
        EXPECT_EQ(libretaAhora.substr(libreta.size(), 5), "P 22 ");
    }
}

// Points the survey's readers pass over still hold their numbers: one on a
// points line that does not read, one the field book notes with no point of
// its number in the points file, one on a field-book line that does not
// read. The survey numbers past them, and the point measured goes into both
// files under that number.
TEST_F(TomaTransversalesSimulada, NoNumberOfALineNotReadOrOfTheFieldBookIsGivenAgain)
{
    const std::string pun = demo + "demo.pun", lea = demo + "demo.lea";
    const std::string puntosDemo = ProyectoPrueba::Leer(pun), libretaDemo = ProyectoPrueba::Leer(lea);
    const struct {
        const char* por;
        std::string puntos, libreta;
        int siguiente;
    } casos[] = {
        {"a points line that does not read", "30 abc 2.000 3.000 X\n", "", 31},
        {"a point of the field book alone", "", "P 26 100.0000 100.0000 10.000 1.800 X\n", 27},
        {"a field-book point line that does not read", "", "P 40 abc 100.0000 10.000 1.800 X\n", 41},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.por);
        platform::ReplaceFileContents(pun, puntosDemo + c.puntos);
        platform::ReplaceFileContents(lea, libretaDemo + c.libreta);
        CTomarTransversalesDLG dlg;
        ASSERT_NO_FATAL_FAILURE(PrepararToma(dlg, demo + "toma.tra", {20.0}));
        EXPECT_EQ(dlg.SiguienteNumero(), c.siguiente);
    }
    // The last case measured: point 41 in both files.
    dialogos.SetTimeout(60000);
    CTomarTransversalesDLG dlg;
    ASSERT_NO_FATAL_FAILURE(PrepararToma(dlg, demo + "toma.tra", {20.0}));
    dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
        Medir(d, 0);
        AceptarTitulo(d);
    });
    dlg.DoModal();
    EXPECT_TRUE(cuadros.Texts().empty()) << cuadros.Texts().front();
    const std::string puntos = ProyectoPrueba::Leer(pun), libreta = ProyectoPrueba::Leer(lea);
    ASSERT_EQ(puntos.substr(0, puntosDemo.size()), puntosDemo);
    EXPECT_EQ(puntos.substr(puntosDemo.size(), 3), "41 ");
    const std::string antes = libretaDemo + casos[2].libreta;
    ASSERT_EQ(libreta.substr(0, antes.size()), antes);
    EXPECT_NE(libreta.find("\nP 41 ", antes.size() - 1), std::string::npos) << libreta.substr(antes.size());
}

// Another program writes the cross-section file while the crew is on
// section 20. A change to another section needs no word: the section is
// spliced into the file as it is now. A change to section 20 itself is
// written over only when the crew gives it up.
TEST_F(TomaTransversalesSimulada, ASectionChangedFromOutsideIsWrittenOverOnlyAtTheCrewsWord)
{
    const std::string borde20 = "  20.000   -5.000  713.100 BORDE\n", muro20 = "  20.000    9.000  713.000 MURO\n",
                      fuera20 = "  20.000    9.000  713.000 FUERA\n", borde30 = "  30.000   -4.000  713.300 BORDE\n",
                      fuera30 = "  30.000   -4.000  713.300 FUERA\n", medida = "  20.000   -8.000  713.104 \n";
    const std::string leida = borde20 + muro20 + borde30;
    const struct {
        const char* caso;
        std::string deFuera;
        int respuesta;  // to the question on the changed section; 0: none asked
        std::string despues;
    } casos[] = {
        {"another section changed", borde20 + muro20 + fuera30, 0, medida + borde20 + muro20 + fuera30},
        {"this section changed, kept", borde20 + fuera20 + borde30, IDYES, borde20 + fuera20 + borde30},
        {"this section changed, given up", borde20 + fuera20 + borde30, IDNO, medida + leida},
    };
    dialogos.SetTimeout(60000);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cuadros.shown.clear();
        cuadros.answers.clear();
        if (c.respuesta != 0)
            cuadros.answers = {c.respuesta};
        const std::string tra = demo + "toma.tra";
        platform::ReplaceFileContents(tra, leida);
        CTomarTransversalesDLG dlg;
        ASSERT_NO_FATAL_FAILURE(PrepararToma(dlg, tra, {20.0}));
        dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
            platform::ReplaceFileContents(tra, c.deFuera);
            Medir(d, 0);
            AceptarTitulo(d);
        });
        dlg.DoModal();

        EXPECT_EQ(ProyectoPrueba::Leer(tra), c.despues);
        const std::vector<std::string> preguntas =
            c.respuesta != 0 ? std::vector<std::string>{FormatearMensaje(2, 8, 210, tra.c_str())}
                             : std::vector<std::string>{};
        EXPECT_EQ(cuadros.Texts(), preguntas);
    }
}

// The files whose name ends so refuse every temporary file, as a full disk
// does while the survey's other files still fit.
const char* extensionLlena = nullptr;
bool ExtensionLlena(const char* paso, const std::string& ruta)
{
    const std::string fin = extensionLlena ? extensionLlena : "";
    return fin.empty() || std::string(paso) != "create" || ruta.size() < fin.size() ||
           ruta.compare(ruta.size() - fin.size(), fin.size(), fin) != 0;
}

// A section the cross-section file cannot take keeps the survey at it: the
// next section and OK are refused (the writer's message naming the file),
// the section's points kept, until the disk takes the file. The file's
// index is only a cache: one the disk refuses fails nothing.
TEST_F(TomaTransversalesSimulada, ASectionTheFileCannotTakeKeepsTheSurveyAtIt)
{
    const std::string tra = demo + "toma.tra";
    const std::string medida = "  20.000   -8.000  713.104 \n  20.000   -0.000  713.262 \n";
    const std::string puntosAntes = ProyectoPrueba::Leer(demo + "demo.pun");
    const struct {
        const char* caso;
        const char* llena;
        bool rechazada;
    } casos[] = {
        {"the cross-section file refused", ".tra", true},
        {"only its index refused", ".bin", false},
    };
    dialogos.SetTimeout(60000);
    platform::SetFileFaultHook(ExtensionLlena);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cuadros.shown.clear();
        platform::ReplaceFileContents(tra, "");
        platform::ReplaceFileContents(demo + "demo.pun", puntosAntes);
        CTomarTransversalesDLG dlg;
        ASSERT_NO_FATAL_FAILURE(PrepararToma(dlg, tra, {20.0, 30.0}));
        dialogos.Expect(IDD_TOMAR_TRANSVERSALES, [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 20000));
            Medir(d, 0);
            Medir(d, 1);
            extensionLlena = c.llena;
            if (c.rechazada) {
                const std::string puntosMedidos = ProyectoPrueba::Leer(demo + "demo.pun");
                Pulsar(d, BMP_TT_SECCION_SIGUIENTE);
                ASSERT_TRUE(d.WaitUntil([&] { return cuadros.Texts().size() == 1; }, 20000));
                d.WaitUntil([] { return false; }, 200);
                EXPECT_EQ(dlg.Seccion().pk, 20.0) << "the survey stays at its section";
                EXPECT_EQ(dlg.PuntosSeccion().NumElementos(), 2);
                EXPECT_EQ(ProyectoPrueba::Leer(demo + "demo.pun"), puntosMedidos)
                    << "the section's line of points is not ended while the survey stays on it";
                AceptarTitulo(d);
                ASSERT_TRUE(platform::IsModalRunning(d.Dialog())) << "OK refused too";
                EXPECT_EQ(ProyectoPrueba::Leer(tra), "");
                extensionLlena = nullptr;
            }
            Siguiente(d, 30.0);
            EXPECT_EQ(ProyectoPrueba::Leer(tra), medida);
            Vector<Pun_t> puntos(64);
            ASSERT_TRUE(LeerFicheroPuntos(puntos, (demo + "demo.pun").c_str()));
            EXPECT_STREQ(puntos[puntos.NumElementos() - 1].codigo, "TRA F") << "the line ends as the survey moves on";
            AceptarTitulo(d);
        });
        dlg.DoModal();
        extensionLlena = nullptr;

        const std::string aviso = FormatearMensaje(2, 8, 110, tra.c_str());
        const std::vector<std::string> avisos(c.rechazada ? 2 : 0, aviso);
        EXPECT_EQ(cuadros.Texts(), avisos);
        EXPECT_EQ(ProyectoPrueba::Leer(tra), medida);
        Transversal leida;
        Vector<perfilpk_t> puntos;
        ASSERT_EQ(leida.LeerIndice(tra.c_str()), 1);
        EXPECT_EQ(leida.LeerSeccionesEnPk(puntos, tra.c_str(), 20.0), 1) << "the index read is the file's";
    }
    platform::SetFileFaultHook(nullptr);
}

} // namespace
} // namespace ostrel::testing
