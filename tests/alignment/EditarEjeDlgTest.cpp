// The alignment editor through the harness: opening modes, lengths worked out
// from the chainages, entering, deleting, saving and leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "alignment/CEditarEjeDLG.h"
#include "app/CuadrosMensaje.h"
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

// The user leaves an edit field: the notification its dialog gets (an
// offscreen window is never active, so moving the focus sends none).
void SalirDeCampo(DialogDriver& d, int id)
{
    d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
}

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
