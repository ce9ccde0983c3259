// The alignment editor through the harness: opening modes, lengths worked out
// from the chainages, entering, deleting, saving and leaving, what the file
// reads back, and the chainages after an edit against an integration of
// the road's curvature.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "alignment/CEditarEjeDLG.h"
#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "common/CBusquedaElemDLG.h"
#include "data/RegistrosFichero.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/testing/MessageBoxQueue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"
#include "road/TablaEje.h"
#include "tests/FocoTeclado.h"
#include "tests/alignment/EntornoTrazado.h"
#include "tests/alignment/RecorridoReferencia.h"
#include "tests/instrument/BotonesTitulo.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::CancelarTitulo;
using ostrel::testing::DialogDriver;

namespace {

struct EditarEjeDlgTest : ::testing::Test {
    ostrel::testing::ScriptedDialogs dialogos;
    ostrel::testing::MessageBoxQueue cuadros;
    int unidadAntes = UnidadAngulos;

    void SetUp() override
    {
        prueba::CargarCatalogosTrazado();
        prueba::AjustesEjePorDefecto();
        UnidadAngulos = 1;  // gon
    }
    void TearDown() override { UnidadAngulos = unidadAntes; }

    std::string Ruta(const char* nombre) const { return std::string(ostrel::testing::PrivateFolder()) + nombre; }

    // Straights at the given chainages along azimuth 100 from the origin.
    std::string FicheroRectas(const char* nombre, const std::vector<double>& pks)
    {
        std::vector<Eje_t> filas;
        for (double pk : pks) {
            Eje_t r;
            r.pk = pk;
            r.x = pk;
            r.azimut = 100.0;
            r.longitud = 999.0;  // not stored: the editor works it out
            filas.push_back(r);
        }
        const std::string ruta = Ruta(nombre);
        EXPECT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), filas.data(), static_cast<int>(filas.size())), 1);
        return ruta;
    }

    int Editar(const std::string& ruta, int indice, int modo, ostrel::testing::DialogScript guion)
    {
        CEditarEjeDLG dialogo;
        std::snprintf(dialogo.FicheroEje, sizeof dialogo.FicheroEje, "%s", ruta.c_str());
        dialogo.ElementoActual = indice;
        dialogo.Modo = modo;
        dialogos.Expect(IDD_EDITAR_EJE, std::move(guion));
        return static_cast<int>(dialogo.DoModal());
    }

    std::vector<Eje_t> Filas(const std::string& ruta)
    {
        std::vector<Eje_t> filas;
        const int n = ContarRegistros(ruta.c_str());
        for (int i = 0; i < n; ++i) {
            Eje_t r;
            EXPECT_EQ(LeerRegistro(ruta.c_str(), TIPO_EJE, &r, i), 1);
            filas.push_back(r);
        }
        return filas;
    }
};

using ostrel::testing::SalirDeCampo;

constexpr int CAMPOS[] = {IDC_EE_PK, IDC_EE_X, IDC_EE_Y, IDC_EE_AZIMUT, IDC_EE_PARAMETRO, IDC_EE_RADIO,
                          IDC_EE_LONGITUD};

TEST_F(EditarEjeDlgTest, NewFileStartsWithOneEditableZeroElement)
{
    const std::string ruta = Ruta("nuevo.eje");
    std::remove(ruta.c_str());
    cuadros.Answer(IDOK);   // length 0 refused
    cuadros.Answer(IDYES);  // leave without saving
    Editar(ruta, -1, 1, [&](DialogDriver& d) {
        for (int id : CAMPOS) {
            EXPECT_TRUE(d.Enabled(id)) << id;
            EXPECT_EQ(d.Text(id), id == IDC_EE_AZIMUT ? "0.000000" : "0.000") << id;
        }
        EXPECT_TRUE(d.Visible(IDC_EE_SIGUIENTE));
        for (int id : {IDC_EE_ANTERIOR, IDC_EE_PRIMERO, IDC_EE_ULTIMO, IDC_EE_BUSCAR, IDC_EE_BORRAR})
            EXPECT_FALSE(d.Visible(id)) << id;
        d.SaveScreen("editar_eje_nuevo");
        d.Click(IDC_EE_SIGUIENTE);
        EXPECT_FALSE(d.Visible(IDC_EE_ANTERIOR));  // nothing accepted
        CancelarTitulo(d);
    });
    ASSERT_EQ(cuadros.Shown().size(), 2u);
    EXPECT_EQ(cuadros.Shown()[0].text, LeeMensaje(0, 9, 69));
    EXPECT_EQ(cuadros.Shown()[1].text, LeeMensaje(0, 9, 100));
    EXPECT_EQ(cuadros.Shown()[1].defaultAnswer, IDNO) << "Return keeps the edits";
    EXPECT_EQ(ContarRegistros(ruta.c_str()), -1);  // nothing written
}

// A new alignment waits with the cursor in its first field, whether the file
// is new or empty: the keys typed are its chainage, and the element taken
// at OK starts there.
TEST_F(EditarEjeDlgTest, ANewAlignmentTakesTheKeysInItsFirstField)
{
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        bool vacio;  // an empty file rather than none
        int modo;
    };
    const Caso casos[] = {
        {"a new file", "nuevo.eje", false, 1},
        {"an empty file opened to edit", "vacio.eje", true, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Ruta(caso.fichero);
        std::remove(ruta.c_str());
        if (caso.vacio) {
            ASSERT_TRUE(ostrel::platform::ReplaceFileContents(ruta, ""));
        }
        cuadros.Answer(IDYES);  // save
        Editar(ruta, -1, caso.modo, [&](DialogDriver& d) {
            EXPECT_TRUE(ostrel::testing::EsperarFoco(d, IDC_EE_PK)) << "the cursor waits in the chainage";
            for (UINT tecla : {UINT{'1'}, UINT{'2'}, UINT{'0'}, UINT{VK_TAB}})
                d.PressKey(tecla);
            EXPECT_TRUE(ostrel::testing::EsperarFoco(d, IDC_EE_X)) << "Tab goes on to X";
            d.SetText(IDC_EE_LONGITUD, "50");
            AceptarTitulo(d);  // takes the element, then saves
        });
        const std::vector<Eje_t> filas = Filas(ruta);
        ASSERT_EQ(filas.size(), 2u);
        EXPECT_DOUBLE_EQ(filas[0].pk, 120.0);
        EXPECT_DOUBLE_EQ(filas[1].pk, 170.0) << "the next element starts 50 m on";
    }
}

TEST_F(EditarEjeDlgTest, LengthsComeFromTheChainages)
{
    const std::string ruta = FicheroRectas("tres.eje", {0.0, 100.0, 250.0});
    cuadros.Answer(IDYES);
    Editar(ruta, 0, 2, [&](DialogDriver& d) {
        // Index 0 with several records opens on the last element, with the
        // mask of the straight before it.
        EXPECT_EQ(d.Text(IDC_EE_PK), "250.000");
        EXPECT_EQ(d.Text(IDC_EE_LONGITUD), "0.000");
        EXPECT_FALSE(d.Enabled(IDC_EE_PK));
        EXPECT_FALSE(d.Enabled(IDC_EE_X));
        EXPECT_TRUE(d.Enabled(IDC_EE_AZIMUT));
        EXPECT_TRUE(d.Enabled(IDC_EE_ANTERIOR));
        d.Click(IDC_EE_PRIMERO);
        EXPECT_EQ(d.Text(IDC_EE_LONGITUD), "100.000");
        EXPECT_FALSE(d.Enabled(IDC_EE_ANTERIOR));
        d.Click(IDC_EE_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_EE_PK), "100.000");
        EXPECT_EQ(d.Text(IDC_EE_LONGITUD), "150.000");
        d.SaveScreen("editar_eje_recta");
        CancelarTitulo(d);
    });
    // Mode 3 stays on the first element; in radians the azimuth shows as such.
    UnidadAngulos = 2;
    Editar(ruta, 0, 3, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EE_PK), "0.000");
        EXPECT_EQ(d.Text(IDC_EE_AZIMUT), "1.570796");
        d.End(IDCANCEL);
    });
}

TEST_F(EditarEjeDlgTest, DeletingTheOnlyElementStartsAFreshOne)
{
    const std::string ruta = FicheroRectas("uno.eje", {10.0});
    cuadros.Answer(IDYES);  // delete
    Editar(ruta, -1, 2, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EE_PK), "10.000");
        d.Click(IDC_EE_BORRAR);
        EXPECT_EQ(d.Text(IDC_EE_PK), "0.000");
        d.SetText(IDC_EE_AZIMUT, "100");
        SalirDeCampo(d, IDC_EE_AZIMUT);
        d.SetText(IDC_EE_LONGITUD, "40");
        d.Click(IDC_EE_SIGUIENTE);
        // Accepted: element 0 shown again, then on to element 1.
        EXPECT_EQ(d.Text(IDC_EE_PK), "0.000");
        EXPECT_EQ(d.Text(IDC_EE_LONGITUD), "40.000");
        d.Click(IDC_EE_SIGUIENTE);
        EXPECT_EQ(d.Text(IDC_EE_PK), "40.000");
        EXPECT_EQ(d.Text(IDC_EE_X), "40.000");
        d.SaveScreen("editar_eje_borrado");
        d.End(IDCANCEL);
    });
    EXPECT_EQ(cuadros.Shown()[0].text, LeeMensaje(0, 4, 127));
    EXPECT_EQ(cuadros.Shown()[0].defaultAnswer, IDNO) << "Return keeps the element";
}

TEST_F(EditarEjeDlgTest, OkConfirmsTheElementAndSavesTheList)
{
    const std::string ruta = FicheroRectas("dos.eje", {0.0, 100.0});
    cuadros.Answer(IDYES);  // save
    Editar(ruta, -1, 2, [&](DialogDriver& d) {
        d.SetText(IDC_EE_LONGITUD, "50");
        AceptarTitulo(d);
    });
    ASSERT_EQ(cuadros.Shown().size(), 1u);
    EXPECT_EQ(cuadros.Shown()[0].text, LeeMensaje(0, 9, 102));
    const std::vector<Eje_t> filas = Filas(ruta);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_NEAR(filas[2].pk, 150.0, 1e-6);
    EXPECT_NEAR(filas[2].x, 150.0, 1e-6);
}

// Another program rewrites the alignment while the editor is open: the
// table is saved over it only when the user gives up that change.
TEST_F(EditarEjeDlgTest, ATableChangedFromOutsideIsSavedOnlyAtTheUsersWord)
{
    for (const bool conservar : {true, false}) {
        SCOPED_TRACE(conservar ? "kept" : "rewritten");
        std::string deFuera;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(FicheroRectas("otro.eje", {0.0, 100.0, 300.0}), deFuera));
        const std::string ruta = FicheroRectas("fuera.eje", {0.0, 100.0});
        const std::size_t vistos = cuadros.Shown().size();
        cuadros.Answer(IDYES);  // save
        cuadros.Answer(conservar ? IDYES : IDNO);
        Editar(ruta, -1, 2, [&](DialogDriver& d) {
            ostrel::platform::ReplaceFileContents(ruta, deFuera);
            d.SetText(IDC_EE_LONGITUD, "50");
            AceptarTitulo(d);
        });
        ASSERT_EQ(cuadros.Shown().size(), vistos + 2);
        EXPECT_EQ(cuadros.Shown()[vistos + 1].text, FormatearMensaje(2, 8, 210, ruta));
        const std::vector<Eje_t> filas = Filas(ruta);
        ASSERT_EQ(filas.size(), 3u);
        EXPECT_NEAR(filas[2].pk, conservar ? 300.0 : 150.0, 1e-6);
    }
}

// A write that fails is told by the writer, naming the file, and keeps the
// editor open with the alignment as edited: OK writes once the file can be
// written; Cancel asks, No by default, before leaving without it.
TEST_F(EditarEjeDlgTest, AFailedSaveKeepsTheEditorOpen)
{
    for (const bool salir : {false, true}) {
        SCOPED_TRACE(salir ? "left" : "written");
        const std::string ruta = FicheroRectas("fallo.eje", {0.0, 100.0});
        const std::string perdida = Ruta("no_hay_carpeta/dos.eje");
        const std::size_t vistos = cuadros.Shown().size();
        // Save, the failure, then leave (No, then Yes) or save again.
        const std::vector<int> respuestas =
            salir ? std::vector<int>{IDYES, IDOK, IDNO, IDYES} : std::vector<int>{IDYES, IDOK, IDYES};
        for (int respuesta : respuestas)
            cuadros.Answer(respuesta);
        Editar(ruta, -1, 2, [&](DialogDriver& d) {
            auto& editor = static_cast<CEditarEjeDLG&>(d.Dialog());
            // The folder goes away under the editor.
            std::snprintf(editor.FicheroEje, sizeof editor.FicheroEje, "%s", perdida.c_str());
            d.SetText(IDC_EE_LONGITUD, "50");
            AceptarTitulo(d);
            ASSERT_TRUE(ostrel::platform::IsModalRunning(d.Dialog())) << "the editor stays open";
            EXPECT_EQ(d.Text(IDC_EE_LONGITUD), "50.000") << "the element typed shown again";
            std::snprintf(editor.FicheroEje, sizeof editor.FicheroEje, "%s", ruta.c_str());
            ostrel::testing::AceptarDeNuevoOSalir(d, salir);
        });
        std::vector<ostrel::testing::ShownMessageBox> vistas = cuadros.Shown();
        vistas.erase(vistas.begin(), vistas.begin() + static_cast<std::ptrdiff_t>(vistos));
        ASSERT_EQ(vistas.size(), respuestas.size());
        EXPECT_EQ(vistas[1].text, FormatearMensaje(2, 8, 110, perdida.c_str()));
        EXPECT_EQ(vistas[2].text, LeeMensaje(0, 9, salir ? 100 : 102));
        const std::vector<Eje_t> filas = Filas(ruta);
        ASSERT_EQ(filas.size(), salir ? 2u : 3u);
        if (salir) {
            EXPECT_EQ(vistas[2].defaultAnswer, IDNO);
        } else {
            EXPECT_NEAR(filas[2].pk, 150.0, 1e-6);
        }
    }
}

// A straight of 100 m heading west from the origin, and the row at its end.
const char* const RECTA_OESTE = "0.000 0.000 0.000 300.0000 0.000 0.000\n"
                                "100.000 -100.000 0.000 300.0000 0.000 0.000\n";

// What is typed reaches the file only as the file's reader takes it back:
// a field past the reader's limit, or no number read whole, is refused as
// it is left with its warning and the cursor kept in it (the length, which
// has no handler of its own, at ">"); an element that would end past that
// limit, or a clothoid that fails its own check, is refused at ">" with the
// reason. OK, which leaves the field again (and warns again), then saves the
// alignment byte for byte as it was, and the file still reads; at the limit
// the value is taken.
TEST_F(EditarEjeDlgTest, OnlyValuesAndElementsTheFileReadsBackAreTaken)
{
    const std::string maximo = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), VALOR_MAXIMO_CAMPO);
    const std::string minimo = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), -VALOR_MAXIMO_CAMPO);
    const std::string noNumero = LeeMensaje(2, 9, 20);
    const std::string fuera = FormatearMensaje(0, 9, 79, VALOR_MAXIMO_CAMPO);
    const std::string invalida = LeeMensaje(0, 9, 80);
    const std::string guardar = LeeMensaje(0, 9, 102);
    using Tecleo = std::vector<std::pair<int, const char*>>;
    const struct {
        const char* que;
        int elemento;    // 0 the first, all fields free; 1 the one being entered
        Tecleo tecleo;   // each field typed, then left (the length only typed)
        std::vector<std::string> cuadros;
        int foco;        // the field that keeps the cursor, 0 none
        const char* fila0;  // row 0 afterwards, nullptr: the file as it was
    } casos[] = {
        {"X at the reader's limit", 0, {{IDC_EE_X, "1000000000"}}, {guardar}, 0,
         "0.000 1000000000.000 0.000 300.0000 0.000 0.000"},
        {"X just past it", 0, {{IDC_EE_X, "1000000000.001"}}, {maximo, maximo, guardar}, IDC_EE_X, nullptr},
        {"X of two thousand million", 0, {{IDC_EE_X, "2000000000"}}, {maximo, maximo, guardar}, IDC_EE_X, nullptr},
        {"Y past it below", 0, {{IDC_EE_Y, "-1000000000.001"}}, {minimo, minimo, guardar}, IDC_EE_Y, nullptr},
        {"chainage past it", 0, {{IDC_EE_PK, "1000000000.5"}}, {maximo, maximo, guardar}, IDC_EE_PK, nullptr},
        {"chainage at the limit, its straight ending 100 m past it", 0, {{IDC_EE_PK, "1000000000"}},
         {fuera, guardar}, 0, nullptr},
        {"length past it", 0, {{IDC_EE_LONGITUD, "1000000000.001"}}, {maximo, maximo, guardar}, IDC_EE_LONGITUD,
         nullptr},
        {"two minus signs", 0, {{IDC_EE_X, "--"}}, {noNumero, noNumero, guardar}, IDC_EE_X, nullptr},
        {"a letter o for a zero", 0, {{IDC_EE_Y, "1.8o"}}, {noNumero, noNumero, guardar}, IDC_EE_Y, nullptr},
        {"a decimal comma", 0, {{IDC_EE_AZIMUT, "1,8"}}, {noNumero, noNumero, guardar}, IDC_EE_AZIMUT, nullptr},
        {"a length of a decimal comma", 0, {{IDC_EE_LONGITUD, "1,8"}}, {noNumero, noNumero, guardar},
         IDC_EE_LONGITUD, nullptr},
        {"radius past it", 1, {{IDC_EE_RADIO, "-1000000000.001"}}, {minimo, minimo, guardar}, IDC_EE_RADIO, nullptr},
        {"parameter past it", 1, {{IDC_EE_PARAMETRO, "1000000000.001"}}, {maximo, maximo, guardar}, IDC_EE_PARAMETRO,
         nullptr},
        {"a clothoid A 100 to R 0.001 after the straight, 10000 km long", 1,
         {{IDC_EE_PARAMETRO, "100"}, {IDC_EE_RADIO, "0.001"}}, {invalida, guardar}, 0, nullptr},
    };
    const std::string ruta = Ruta("oeste.eje");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(ostrel::platform::ReplaceFileContents(ruta, RECTA_OESTE));
        std::string antes;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, antes));
        const std::size_t vistos = cuadros.Shown().size();
        for (const std::string& texto : c.cuadros)
            cuadros.Answer(texto == guardar ? IDYES : IDOK);
        Editar(ruta, c.elemento == 0 ? 0 : -1, c.elemento == 0 ? 3 : 2, [&](DialogDriver& d) {
            for (const auto& [id, texto] : c.tecleo) {
                d.SetText(id, texto);
                if (id != IDC_EE_LONGITUD)
                    SalirDeCampo(d, id);
            }
            if (c.foco == IDC_EE_LONGITUD)
                d.Click(IDC_EE_SIGUIENTE);
            if (c.foco != 0) {
                EXPECT_TRUE(ostrel::testing::EsperarFoco(d, c.foco)) << "the cursor stays in the field";
            }
            AceptarTitulo(d);
        });
        std::vector<std::string> textos;
        for (std::size_t k = vistos; k < cuadros.Shown().size(); ++k)
            textos.push_back(cuadros.Shown()[k].text);
        EXPECT_EQ(textos, c.cuadros);
        std::string despues;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, despues));
        const std::vector<Eje_t> filas = Filas(ruta);
        ASSERT_EQ(filas.size(), 2u) << "the file reads back";
        if (c.fila0 == nullptr) {
            EXPECT_EQ(despues, antes) << "byte for byte";
            continue;
        }
        Eje_t esperada;
        ASSERT_EQ(ParsearEje(&esperada, c.fila0), 1);
        EXPECT_DOUBLE_EQ(filas[0].x, esperada.x);
        EXPECT_DOUBLE_EQ(filas[1].x, esperada.x - 100.0) << "the straight ends 100 m west";
    }
}

// An azimuth out of its range is told with its limit as angles are shown:
// in the user's unit, four decimals, the largest shown one the field takes
// (399.9999 gon is 359.5959 in D.MMSS and 6.28318 radians).
TEST_F(EditarEjeDlgTest, AnAzimuthOutOfRangeIsToldWithTheAngleFormat)
{
    const std::string maximo = LeeMensaje(2, 9, 18), minimo = LeeMensaje(2, 9, 16);
    const struct {
        const char* que;
        int unidad;
        const char* tecleado;
        std::string aviso;
    } casos[] = {
        {"gon", 1, "400", maximo + "399.9999"},
        {"D.MMSS", 0, "360", maximo + "359.5959"},
        {"radians", 2, "6.2832", maximo + "6.2831"},
        {"below north", 1, "-0.0001", minimo + "0.0000"},
    };
    const std::string ruta = Ruta("oeste.eje");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(ostrel::platform::ReplaceFileContents(ruta, RECTA_OESTE));
        UnidadAngulos = c.unidad;
        const std::size_t vistos = cuadros.Shown().size();
        cuadros.Answer(IDOK);
        cuadros.Answer(IDOK);
        Editar(ruta, 0, 3, [&](DialogDriver& d) {
            d.SetText(IDC_EE_AZIMUT, c.tecleado);
            SalirDeCampo(d, IDC_EE_AZIMUT);
            d.Click(IDC_EE_SIGUIENTE);
            EXPECT_TRUE(ostrel::testing::EsperarFoco(d, IDC_EE_AZIMUT)) << "the cursor stays in the field";
            EXPECT_EQ(d.Text(IDC_EE_AZIMUT), c.tecleado);
            d.End(IDCANCEL);
        });
        std::vector<std::string> textos;
        for (std::size_t k = vistos; k < cuadros.Shown().size(); ++k)
            textos.push_back(cuadros.Shown()[k].text);
        EXPECT_EQ(textos, (std::vector<std::string>{LeeMensaje(0, 9, 65), c.aviso}));
    }
}

// An arc corrected in the middle of the alignment passes the check an
// entered one passes: a radius or length that takes it past half its
// circle is told and not taken; the fields show the arc as the file holds
// it, OK then saves nothing new and the file is as it was, byte for byte.
TEST_F(EditarEjeDlgTest, ACorrectedArcLongerThanHalfItsCircleIsRefused)
{
    // East 100 m from the origin, an arc of R 50 and 100 m turning right
    // (2 radians about (100, -50)), then 30 m straight on.
    const double giro = 2.0, azimut = 100.0 + giro * 200.0 / 3.14159265358979323846;
    std::vector<Eje_t> filas(4);
    filas[1].pk = 100.0;
    filas[2].pk = 200.0;
    filas[3].pk = 230.0;
    filas[0].azimut = filas[1].azimut = 100.0;
    filas[1].x = 100.0;
    filas[1].radio = 50.0;
    filas[2].x = 100.0 + 50.0 * std::sin(giro);
    filas[2].y = -50.0 + 50.0 * std::cos(giro);
    filas[3].x = filas[2].x + 30.0 * std::sin(azimut * 3.14159265358979323846 / 200.0);
    filas[3].y = filas[2].y + 30.0 * std::cos(azimut * 3.14159265358979323846 / 200.0);
    filas[2].azimut = filas[3].azimut = azimut;
    const std::string ruta = Ruta("arco.eje");
    const struct {
        const char* que;
        int campo;
        const char* texto;
    } casos[] = {
        {"a radius of 30, whose half circle is 94.248 m", IDC_EE_RADIO, "30"},
        {"a length of 160, past pi times 50", IDC_EE_LONGITUD, "160"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), filas.data(), 4), 1);
        std::string antes;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, antes));
        const std::size_t vistos = cuadros.Shown().size();
        cuadros.Answer(IDOK);   // the arc refused
        cuadros.Answer(IDYES);  // save
        Editar(ruta, 1, 3, [&](DialogDriver& d) {
            ASSERT_EQ(d.Text(IDC_EE_RADIO), "50.000");
            d.SetText(c.campo, c.texto);
            if (c.campo != IDC_EE_LONGITUD)
                SalirDeCampo(d, c.campo);
            d.Click(IDC_EE_SIGUIENTE);
            EXPECT_EQ(d.Text(IDC_EE_RADIO), "50.000") << "the arc as the list holds it";
            EXPECT_EQ(d.Text(IDC_EE_PK), "100.000") << "still on the arc";
            d.SetText(IDC_EE_LONGITUD, "100");
            AceptarTitulo(d);
        });
        std::vector<std::string> textos;
        for (std::size_t k = vistos; k < cuadros.Shown().size(); ++k)
            textos.push_back(cuadros.Shown()[k].text);
        EXPECT_EQ(textos, (std::vector<std::string>{LeeMensaje(0, 9, 70), LeeMensaje(0, 9, 102)}));
        std::string despues;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, despues));
        EXPECT_EQ(despues, antes);
    }
}

using prueba::FilasDeReferencia;
using prueba::Recorrer;
using prueba::Situacion;
using prueba::Tramo;

const Situacion INICIO{500000.0, 4000000.0, 50.0};
constexpr double PK_INICIO = 1010.0;

// The saved rows against the reference, row by row: each chainage the one
// before plus the element's length, each point and azimuth where the
// integration puts them.
void FilasComoReferencia(const std::string& ruta, const std::vector<Eje_t>& esperadas)
{
    const int n = ContarRegistros(ruta.c_str());
    ASSERT_EQ(n, static_cast<int>(esperadas.size()));
    for (int j = 0; j < n; ++j) {
        Eje_t f;
        ASSERT_EQ(LeerRegistro(ruta.c_str(), TIPO_EJE, &f, j), 1);
        SCOPED_TRACE("row " + std::to_string(j));
        EXPECT_NEAR(f.pk, esperadas[j].pk, 0.0005);
        EXPECT_NEAR(f.x, esperadas[j].x, 0.001);
        EXPECT_NEAR(f.y, esperadas[j].y, 0.001);
        EXPECT_NEAR(f.azimut, esperadas[j].azimut, 0.0001);
        EXPECT_NEAR(f.radio, esperadas[j].radio, 0.0005);
    }
}

// A point `d` metres along the reference: its chainage and offset on the
// saved file, as the alignment view finds them, and the point the file
// gives at that chainage, within `tolerancia` metres.
void ChainageComoReferencia(const std::string& ruta, Situacion inicio, double pk0, const std::vector<Tramo>& tramos,
                            double d, double tolerancia = 0.002)
{
    SCOPED_TRACE("at " + std::to_string(pk0 + d));
    const Situacion p = Recorrer(inicio, tramos, d);
    const Punto3D punto{p.x, p.y, 0.0};
    double pk = 0.0, desplazamiento = 0.0;
    ASSERT_EQ(CalcularPkDesplazamientoFichero(ruta.c_str(), &punto, &pk, &desplazamiento, 0), 1);
    EXPECT_NEAR(pk, pk0 + d, tolerancia);
    EXPECT_NEAR(desplazamiento, 0.0, tolerancia);
    Punto3D enPk;
    ASSERT_EQ(CalcularPuntoPkDesplazamientoFichero(&enPk, ruta.c_str(), pk0 + d, 0.0), 1);
    EXPECT_NEAR(std::hypot(enPk.x - p.x, enPk.y - p.y), 0.0, tolerancia);
}

// The same road turning the other way.
std::vector<Tramo> Espejo(std::vector<Tramo> tramos, double sentido)
{
    for (Tramo& t : tramos) {
        t.k0 *= sentido;
        t.k1 *= sentido;
    }
    return tramos;
}

std::vector<std::pair<double, double>> Espejo(std::vector<std::pair<double, double>> filas, double sentido)
{
    for (auto& f : filas)
        f.second *= sentido;
    return filas;
}

// An edit that rebuilds an exit clothoid (the radius of the arc before it
// made larger or smaller, the arc before it deleted) gives it the length its
// parameter and new start radius make, A*A/R to the straight, and moves
// every later element by it. The saved rows, their chainages and a chainage
// looked up on the saved file agree with a plain integration of the
// curvature along the elements, not with the element classes, turning
// right and left.
TEST_F(EditarEjeDlgTest, ChainagesFollowAClothoidRebuiltByAnEdit)
{
    // Straight, clothoid A 100 to R 200 (50 m), arc R 200, exit clothoid
    // A 100 to the straight (50 m), straight.
    const std::vector<Tramo> curva = {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 200, 1.0 / 200},
                                      {50, 1.0 / 200, 0}, {100, 0, 0}};
    const std::vector<std::pair<double, double>> filasCurva = {{0, 0}, {100, 200}, {0, 200}, {100, 0}, {0, 0}};
    const struct {
        const char* que;
        std::vector<Tramo> antes;
        std::vector<std::pair<double, double>> filasAntes;
        double radio;  // the arc's new radius; 0: the arc deleted
        std::vector<Tramo> despues;
        std::vector<std::pair<double, double>> filasDespues;
        int salida;  // the element of the rebuilt clothoid afterwards
        const char* longitudMostrada;  // after a deletion, the clothoid's
    } casos[] = {
        {"arc R 200 to 250: the exit clothoid 10000/250 = 40 m", curva, filasCurva, 250,
         {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 250, 1.0 / 250}, {40, 1.0 / 250, 0}, {100, 0, 0}},
         {{0, 0}, {100, 200}, {0, 250}, {100, 0}, {0, 0}}, 3, nullptr},
        {"arc R 200 to 160: the exit clothoid 10000/160 = 62.5 m", curva, filasCurva, 160,
         {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 160, 1.0 / 160}, {62.5, 1.0 / 160, 0}, {100, 0, 0}},
         {{0, 0}, {100, 200}, {0, 160}, {100, 0}, {0, 0}}, 3, nullptr},
        {"arc R 200 deleted after an entry to R 250: the exit from R 250 is 40 m",
         {{100, 0, 0}, {40, 0, 1.0 / 250}, {60, 1.0 / 200, 1.0 / 200}, {50, 1.0 / 200, 0}, {100, 0, 0}},
         {{0, 0}, {100, 250}, {0, 200}, {100, 0}, {0, 0}}, 0,
         {{100, 0, 0}, {40, 0, 1.0 / 250}, {40, 1.0 / 250, 0}, {100, 0, 0}},
         {{0, 0}, {100, 250}, {100, 0}, {0, 0}}, 2, "40.000"},
        {"arc R 200 deleted after an entry to R 160: the exit from R 160 is 62.5 m",
         {{100, 0, 0}, {62.5, 0, 1.0 / 160}, {60, 1.0 / 200, 1.0 / 200}, {50, 1.0 / 200, 0}, {100, 0, 0}},
         {{0, 0}, {100, 160}, {0, 200}, {100, 0}, {0, 0}}, 0,
         {{100, 0, 0}, {62.5, 0, 1.0 / 160}, {62.5, 1.0 / 160, 0}, {100, 0, 0}},
         {{0, 0}, {100, 160}, {100, 0}, {0, 0}}, 2, "62.500"},
    };
    for (const auto& c : casos) {
        for (const double s : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(c.que) + (s > 0 ? ", turning right" : ", turning left"));
            const std::vector<Tramo> despues = Espejo(c.despues, s);
            const std::string ruta = Ruta("prueba.eje");
            const std::vector<Eje_t> inicial =
                FilasDeReferencia(INICIO, PK_INICIO, Espejo(c.antes, s), Espejo(c.filasAntes, s));
            ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), inicial.data(), static_cast<int>(inicial.size())), 1);

            if (c.radio == 0.0)
                cuadros.Answer(IDYES);  // delete
            cuadros.Answer(IDYES);      // save
            // Opened on the arc.
            Editar(ruta, 2, 3, [&](DialogDriver& d) {
                if (c.radio != 0.0) {
                    d.SetText(IDC_EE_RADIO, FormatearTexto("%0.0lf", s * c.radio).c_str());
                    SalirDeCampo(d, IDC_EE_RADIO);
                } else {
                    d.Click(IDC_EE_BORRAR);
                    EXPECT_EQ(d.Text(IDC_EE_LONGITUD), c.longitudMostrada) << "the exit clothoid's new length";
                }
                AceptarTitulo(d);
            });
            EXPECT_EQ(cuadros.Pending(), 0u);

            FilasComoReferencia(ruta, FilasDeReferencia(INICIO, PK_INICIO, despues, Espejo(c.filasDespues, s)));
            // A point 20 m into the rebuilt clothoid and one 30 m into the
            // element after it.
            double salida = 0.0;
            for (int k = 0; k < c.salida; ++k)
                salida += despues[k].longitud;
            for (const double d : {salida + 20.0, salida + despues[c.salida].longitud + 30.0})
                ChainageComoReferencia(ruta, INICIO, PK_INICIO, despues, d);
        }
    }
}

// The demo road's arc (its third element: chainage 170, R 250, 90 m) made
// R 200 and R 300 in the editor: the exit clothoid A 111.803 runs from the
// new radius to the straight, A*A/R long (62.4996 and 41.6664 m instead of
// 50), and the straight after it, with the road's end, moves on by the
// difference. Rows and chainages as the integration of the curvature from
// the arc's start gives them.
TEST_F(EditarEjeDlgTest, TheDemoArcMadeSmallerOrLargerMovesTheRoadOnByItsExitClothoid)
{
    const double a2 = 111.803 * 111.803;
    const Situacion arco{356253.868, 4613603.066, 34.3662};
    const struct {
        const char* radio;
        double r;
        const char* pkFinal;  // the road's end, as saved
    } casos[] = {
        {"200", 200.0, "472.500"},
        {"300", 300.0, "451.666"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("R ") + c.radio);
        const std::string ruta = Ruta("demo.eje");
        std::filesystem::copy_file(std::string(ostrel::testing::SourceFolder()) + "/resources/demo/demo.eje", ruta,
                                   std::filesystem::copy_options::overwrite_existing);
        const std::vector<Eje_t> originales = Filas(ruta);
        ASSERT_EQ(originales.size(), 6u);
        cuadros.Answer(IDYES);  // save
        Editar(ruta, 2, 3, [&](DialogDriver& d) {
            ASSERT_EQ(d.Text(IDC_EE_PK), "170.000");
            d.SetText(IDC_EE_RADIO, c.radio);
            SalirDeCampo(d, IDC_EE_RADIO);
            AceptarTitulo(d);
        });
        // Arc, exit clothoid, the last straight (150 m).
        const std::vector<Tramo> tramos = {{90, 1.0 / c.r, 1.0 / c.r}, {a2 / c.r, 1.0 / c.r, 0}, {150, 0, 0}};
        std::vector<Eje_t> esperadas = FilasDeReferencia(arco, 170.0, tramos, {{0, c.r}, {111.803, 0}, {0, 0}});
        esperadas.insert(esperadas.begin(), originales.begin(), originales.begin() + 2);  // the straight and entry stay
        FilasComoReferencia(ruta, esperadas);
        EXPECT_EQ(FormatearTexto("%0.3lf", Filas(ruta).back().pk), c.pkFinal);
        // 20 m into the exit clothoid, and 100 m into the last straight.
        ChainageComoReferencia(ruta, arco, 170.0, tramos, 90.0 + 20.0);
        ChainageComoReferencia(ruta, arco, 170.0, tramos, 90.0 + a2 / c.r + 100.0);
    }
}

// Every file of a folder with its contents.
std::map<std::string, std::string> Contenido(const std::string& carpeta)
{
    std::map<std::string, std::string> ficheros;
    for (const auto& f : std::filesystem::directory_iterator(carpeta)) {
        std::ostringstream texto;
        if (f.is_regular_file())
            texto << std::ifstream(f.path()).rdbuf();
        ficheros[f.path().filename().string()] = texto.str();
    }
    return ficheros;
}

// An exit clothoid cut short ends on the curve where it stops, of radius
// A*A / (A*A/R - L), and a clothoid after it leaves that curve: the saved
// row of the cut clothoid carries that radius, so the file reads back the
// road the editor built. Typed in the editor after a straight, an entry
// clothoid A 100 to R 200 (50 m) and an arc of R 200 (60 m), turning right
// and left; every row, and a point in the middle and near the end of each
// element after the arc, against the integration of the curvature.
TEST_F(EditarEjeDlgTest, AClothoidCutShortIsSavedAsItIsBuilt)
{
    struct Tecleo {
        double a, r, l;  // parameter, radius, length as typed
    };
    const std::vector<Tramo> hastaArco = {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 200, 1.0 / 200}};
    const std::vector<std::pair<double, double>> filasHastaArco = {{0, 0}, {100, 200}, {0, 200}};
    // Curvature of the exit clothoid A 100 from R 200 after 20 and 30 m.
    const double k20 = 1.0 / 200 - 20.0 / 10000, k30 = 1.0 / 200 - 30.0 / 10000;
    const struct {
        const char* que;
        std::vector<Tecleo> tecleo;  // after the arc; OK confirms the last
        std::vector<Tramo> tramos;
        std::vector<std::pair<double, double>> filas;  // each row's parameter and radius
    } casos[] = {
        {"cut at 30 m (R 500), then an arc of R 500",
         {{100, 0, 30}, {0, 500, 40}, {0, 0, 100}},
         {{30, 1.0 / 200, k30}, {40, k30, k30}, {100, 0, 0}},
         {{100, 500}, {0, 500}, {0, 0}}},
        {"cut at 30 m, then the straight",
         {{100, 0, 30}, {0, 0, 100}},
         {{30, 1.0 / 200, k30}, {100, 0, 0}},
         {{100, 500}, {0, 0}}},
        {"cut at 20 m (R 333.333), then an entry clothoid from there to R 250 (10 m), its arc and exit",
         {{100, 0, 20}, {100, 250, 40}, {0, 250, 30}, {100, 0, 40}, {0, 0, 100}},
         {{20, 1.0 / 200, k20}, {10, k20, 1.0 / 250}, {30, 1.0 / 250, 1.0 / 250}, {40, 1.0 / 250, 0},
          {100, 0, 0}},
         {{100, 1.0 / k20}, {100, 250}, {0, 250}, {100, 0}, {0, 0}}},
        {"cut at 30 m, then a clothoid turning the other way, from the straight to R 200 (50 m)",
         {{100, 0, 30}, {100, -200, 50}, {0, -200, 30}, {100, 0, 50}, {0, 0, 100}},
         {{30, 1.0 / 200, k30}, {50, 0, -1.0 / 200}, {30, -1.0 / 200, -1.0 / 200}, {50, -1.0 / 200, 0},
          {100, 0, 0}},
         {{100, 500}, {100, -200}, {0, -200}, {100, 0}, {0, 0}}},
        {"as before: a clothoid between two arcs, from R 200 on to R 125 (30 m)",
         {{100, 125, 80}, {0, 125, 40}, {100, 0, 80}, {0, 0, 100}},
         {{30, 1.0 / 200, 1.0 / 125}, {40, 1.0 / 125, 1.0 / 125}, {80, 1.0 / 125, 0}, {100, 0, 0}},
         {{100, 125}, {0, 125}, {100, 0}, {0, 0}}},
        {"as before: the exit clothoid to the straight (50 m)",
         {{100, 0, 50}, {0, 0, 100}},
         {{50, 1.0 / 200, 0}, {100, 0, 0}},
         {{100, 0}, {0, 0}}},
    };
    for (const auto& c : casos) {
        for (const double s : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(c.que) + (s > 0 ? ", turning right" : ", turning left"));
            const std::string ruta = Ruta("recortada.eje");
            const std::vector<Eje_t> inicial =
                FilasDeReferencia(INICIO, PK_INICIO, Espejo(hastaArco, s), Espejo(filasHastaArco, s));
            ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), inicial.data(), static_cast<int>(inicial.size())), 1);

            const std::size_t vistos = cuadros.Shown().size();
            cuadros.Answer(IDYES);  // save
            // Opened on the last element, the one being entered after the arc.
            Editar(ruta, -1, 2, [&](DialogDriver& d) {
                for (std::size_t k = 0; k < c.tecleo.size(); ++k) {
                    const Tecleo& t = c.tecleo[k];
                    d.SetText(IDC_EE_PARAMETRO, FormatearTexto("%0.3lf", t.a).c_str());
                    SalirDeCampo(d, IDC_EE_PARAMETRO);
                    d.SetText(IDC_EE_RADIO, FormatearTexto("%0.3lf", s * t.r).c_str());
                    SalirDeCampo(d, IDC_EE_RADIO);
                    d.SetText(IDC_EE_LONGITUD, FormatearTexto("%0.3lf", t.l).c_str());
                    if (k + 1 < c.tecleo.size())
                        d.Click(IDC_EE_SIGUIENTE);
                }
                AceptarTitulo(d);
            });
            ASSERT_EQ(cuadros.Shown().size(), vistos + 1) << cuadros.Shown().back().text;
            EXPECT_EQ(cuadros.Shown().back().text, LeeMensaje(0, 9, 102));

            std::vector<Tramo> tramos = hastaArco;
            tramos.insert(tramos.end(), c.tramos.begin(), c.tramos.end());
            tramos = Espejo(tramos, s);
            std::vector<std::pair<double, double>> filas = filasHastaArco;
            filas.insert(filas.end(), c.filas.begin(), c.filas.end());
            FilasComoReferencia(ruta, FilasDeReferencia(INICIO, PK_INICIO, tramos, Espejo(filas, s)));
            double inicio = 0.0;
            for (std::size_t k = 0; k < tramos.size(); ++k) {
                if (k >= hastaArco.size()) {
                    ChainageComoReferencia(ruta, INICIO, PK_INICIO, tramos, inicio + tramos[k].longitud / 2.0, 0.001);
                    ChainageComoReferencia(ruta, INICIO, PK_INICIO, tramos, inicio + tramos[k].longitud - 1.0, 0.001);
                }
                inicio += tramos[k].longitud;
            }
        }
    }
}

// Clothoids that read back right are saved as they were: the demo road,
// and an exit clothoid 5 mm short of A*A/R (the file's millimetres), which
// still runs to the straight. Opened and saved unedited, byte for byte.
TEST_F(EditarEjeDlgTest, ClothoidsThatReadBackRightAreSavedAsTheyWere)
{
    const std::string demo = Ruta("demo.eje");
    std::filesystem::copy_file(std::string(ostrel::testing::SourceFolder()) + "/resources/demo/demo.eje", demo,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string corta = Ruta("salida_corta.eje");
    const std::vector<Eje_t> filas = FilasDeReferencia(
        INICIO, PK_INICIO,
        {{100, 0, 0}, {50, 0, 1.0 / 200}, {60, 1.0 / 200, 1.0 / 200}, {49.995, 1.0 / 200, 0}, {100, 0, 0}},
        {{0, 0}, {100, 200}, {0, 200}, {100, 0}, {0, 0}});
    ASSERT_EQ(EscribirFicheroEjeTabla(corta.c_str(), filas.data(), static_cast<int>(filas.size())), 1);
    for (const std::string& ruta : {demo, corta}) {
        SCOPED_TRACE(ruta);
        std::string antes;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, antes));
        cuadros.Answer(IDOK);   // the element being entered has no length yet
        cuadros.Answer(IDYES);  // save
        Editar(ruta, -1, 2, [&](DialogDriver& d) { AceptarTitulo(d); });
        EXPECT_EQ(cuadros.Shown().back().text, LeeMensaje(0, 9, 102));
        std::string despues;
        ASSERT_TRUE(ostrel::platform::ReadFileContents(ruta, despues));
        EXPECT_EQ(despues, antes);
    }
}

// Declining to save before a search leaves the file behind the list being
// edited: the search lists that list, and the element found, picked or by
// its chainage, is the element shown and edited. The folder is left as it
// was, a file of the user's of any name included.
TEST_F(EditarEjeDlgTest, TheSearchFindsTheElementOfTheListBeingEdited)
{
    const struct {
        const char* que;
        bool tecleado;
    } casos[] = {
        {"a row picked", false},
        {"a chainage searched", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string carpeta = ostrel::testing::PrivateFolder();
        const std::string ruta = carpeta + "dos.eje";
        {
            std::vector<Eje_t> filas(2);
            filas[1].pk = filas[1].x = 100.0;
            for (Eje_t& f : filas)
                f.azimut = 100.0;
            ASSERT_EQ(EscribirFicheroEjeTabla(ruta.c_str(), filas.data(), 2), 1);
        }
        ASSERT_TRUE(std::ofstream(ruta + ".busqueda") << "notas de campo\n");
        const auto antes = Contenido(carpeta);
        const std::size_t vistos = cuadros.Shown().size();
        cuadros.Answer(IDNO);   // no saving before the search
        cuadros.Answer(IDYES);  // leave without saving
        dialogos.Expect(IDD_BUSQUEDA_ELEMENTOS, [&](DialogDriver& d) {
            EXPECT_EQ(Contenido(carpeta), antes);
            EXPECT_EQ(d.Items(IDC_BE_LISTA), (std::vector<std::string>{"0.000", "100.000", "150.000"}));
            if (c.tecleado) {
                d.SetText(IDC_BE_CLAVE, "149");
                d.Click(IDC_BE_BUSCAR);
            } else {
                d.Select(IDC_BE_LISTA, "150.000");
                AceptarTitulo(d);
            }
        });
        Editar(ruta, -1, 2, [&](DialogDriver& d) {
            // The last element confirmed with a length: the list goes on to
            // a third element, which the file does not hold.
            d.SetText(IDC_EE_LONGITUD, "50");
            d.Click(IDC_EE_SIGUIENTE);
            d.Click(IDC_EE_PRIMERO);
            EXPECT_EQ(d.Text(IDC_EE_PK), "0.000");
            d.Click(IDC_EE_BUSCAR);
            EXPECT_EQ(d.Text(IDC_EE_PK), "150.000");
            EXPECT_EQ(d.Text(IDC_EE_X), "150.000");
            EXPECT_TRUE(d.Enabled(IDC_EE_ANTERIOR));
            d.SaveScreen("editar_eje_busqueda");
            CancelarTitulo(d);
        });
        EXPECT_EQ(Contenido(carpeta), antes);
        ASSERT_EQ(cuadros.Shown().size(), vistos + 2);
        EXPECT_EQ(cuadros.Shown()[vistos].text, LeeMensaje(0, 9, 102));
    }
}

} // namespace
