// Questions whose Yes deletes or overwrites what the user has: each is asked
// with No as its default button, so Return (the default answered here) keeps
// the data, and the file read back is the one there before.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "app/menus/ListadosMenu.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CEditarLonDlg.h"
#include "datamgmt/CEditarPuntoDLG.h"
#include "datamgmt/CGestionShapeDlg.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/COpEjeDlg.h"
#include "datamgmt/legacy/CEditarTraDLG.h"
#include "instrument/CInterInvDlg.h"
#include "survey/CLeaLeerEstDlg.h"
#include "tests/datamgmt/EntornoEditores.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/instrument/EleccionFichero.h"

namespace ostrel::testing {
namespace {

// B1 and B2 are the names that later cases try to replace, so changing them here would leave those
// cases without a question.
const char* const PUNTOS_PREGUNTAS = "1 10.000 20.000 30.000 BORDE\n2 11.000 21.000 31.000 ARBOL\n";
const char* const BASES_PREGUNTAS = "B1 100.000 200.000 10.000 1.00000000 uno\n"
                                    "B2 150.000 200.000 11.000 1.00000000 dos\n";

// Every box answered as Return answers it, and recorded.
class PulsarIntro {
public:
    PulsarIntro()
    {
        // The responder holds this object's address. That is why the destructor takes it away and
        // why copying is forbidden: the end of a copy would remove the responder while the
        // original still needs it.
        platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& r) {
            vistos.push_back(r);
            // The answer is worked out from the box's own flags, so a question whose default were
            // Yes would really go ahead and change the files.
            return platform::DefaultMessageBoxAnswer(r.type);
        });
    }
    ~PulsarIntro() { platform::SetMessageBoxResponder(nullptr); }
    PulsarIntro(const PulsarIntro&) = delete;
    PulsarIntro& operator=(const PulsarIntro&) = delete;

    std::vector<platform::MessageBoxRequest> vistos;
};

// Fixture with one small file of each kind that the flows can delete or overwrite. EscribirDatos
// puts them back before a case and Datos takes the picture that is compared afterwards.
struct PreguntasPorDefectoNo : EntornoEditores {
    PreguntasPorDefectoNo()
    {
        AsignarRutaProyecto(Ruta("obra.bse").c_str(), TIPO_BASES);
        AsignarRutaProyecto(Ruta("obra.lea").c_str(), TIPO_LEVANTAMIENTO);
        AsignarRutaProyecto(Ruta("obra.eje").c_str(), TIPO_EJE);
        // File choices are answered by a test function in place of the real dialog; a case sets
        // FicheroElegido to the file it wants chosen. The destructor undoes both.
        FijarDialogoFichero(ElegirFicheroPrueba);
    }
    // The project's files as each case starts.
    void EscribirDatos()
    {
        Fichero("obra.pun", PUNTOS_PREGUNTAS);
        Fichero("obra.bse", BASES_PREGUNTAS);
        Fichero("obra.lea", LIBRETA_EJEMPLO);
        Fichero("obra.lon", "100.000 50.000 A\n200.000 51.000 B\n");
        Fichero("obra.tra", "100.000 0.000 50.500 EJE\n200.000 0.000 51.000 EJE\n");
        Fichero("obra.eje", "0.000\t0.000\t0.000\t100.0000\t0.000\t0.000\n");
        // An empty file is enough, because the flow stops at the question and the shapefile only
        // has to be there still.
        Fichero("capa.shp", "");
    }
    ~PreguntasPorDefectoNo() override
    {
        FijarDialogoFichero(nullptr);
        FicheroElegido.clear();
    }

    // Every file of the project but `editado`, as the user's data stands.
    std::string Datos(const char* editado) const
    {
        // Names and contents are joined into one string, so a single comparison covers the lot. A
        // deleted file reads "(gone)", which tells it from one that was emptied. With a null
        // editado nothing is left out, and the null test comes first because strcmp must not
        // receive it.
        std::string datos;
        for (const char* f : {"obra.pun", "obra.bse", "obra.lea", "obra.lon", "obra.tra", "obra.eje", "capa.shp"})
            if (editado == nullptr || std::strcmp(f, editado) != 0)
                datos += std::string(f) + ":\n" + (platform::FileExists(Ruta(f)) ? Contenido(f) : "(gone)\n");
        return datos;
    }
};

TEST_F(PreguntasPorDefectoNo, ReturnKeepsTheData)
{
    // One flow that leads to a question. Cases that change no file leave editado out and have
    // their whole project compared.
    struct Caso {
        const char* donde;
        std::string pregunta;
        std::function<void()> preguntar;  // runs the flow through its question
        const char* editado = nullptr;    // a file the flow changes as the user asked
    };
    // Three of the editors below ask this same question, so they share its text.
    const std::string borrarRegistro = "Seguro que desea\neliminar el registro?";
    const Caso casos[] = {
        {"points editor, Borrar", LeeMensaje(0, 4, 127),
         [this] {
             CEditarPuntoDLG editor;
             std::snprintf(editor.RutaFichero, sizeof editor.RutaFichero, "%s", Ruta("obra.pun").c_str());
             editor.ModoApertura = 2;
             editor.TituloFichero = 1;
             dialogos.Expect(IDD_EDITAR_PUNTO, [](DialogDriver& d) {
                 // The box is answered within the click, so by the next line the question is over
                 // and the editor can be closed.
                 d.Click(IDC_EP_BORRAR);
                 CancelarTitulo(d);
             });
             editor.DoModal();
         }},
        {"field-book editor, Borrar", borrarRegistro,
         [this] {
             CEditarLevDlg editor;
             std::snprintf(editor.RutaFichero, sizeof editor.RutaFichero, "%s", Ruta("obra.lea").c_str());
             // Opens on a chosen record, so that Borrar has one to ask about.
             editor.FijarRegistroInicial(2);
             dialogos.Expect(IDD_EDITAR_LEV, [](DialogDriver& d) {
                 d.Click(IDC_EL_BORRAR);
                 d.End(IDCANCEL);
             });
             editor.DoModal();
         }},
        {"profile editor, Borrar", borrarRegistro,
         [this] {
             CEditarLonDlg editor;
             Editar(editor, IDD_EDITAR_LONGITUDINAL, "obra.lon", -1, 2, [](DialogDriver& d) {
                 d.Click(IDC_EDR_BORRAR);
                 CancelarTitulo(d);
             });
         }},
        {"cross-section editor, Borrar", borrarRegistro,
         [this] {
             CEditarTraDLG editor;
             Editar(editor, IDD_EDITAR_TRANSVERSAL, "obra.tra", 0, 2, [](DialogDriver& d) {
                 d.Click(IDC_EDR_BORRAR);
                 CancelarTitulo(d);
             });
         }},
        {"bases editor, points recomputed from a changed base", LeeMensaje(0, 4, 128),
         [this] {
             // The base's own change is what the user typed; the points stay.
             CEditarBaseDLG editor;
             Editar(editor, IDD_EDITAR_BASE, "obra.bse", -1, 2, [](DialogDriver& d) {
                 // Moves to the first base, B1, and takes its x from 100.000 to 101.000. Accepting
                 // then saves the base and asks about the points, which No leaves alone.
                 d.Click(IDC_EDR_PRIMERO);
                 d.SetText(IDC_EBA_X, "101.000");
                 AceptarTitulo(d);
             });
         },
         "obra.bse"},
        {"full listing of points, Borrar", LeeMensaje(0, 6, 23),
         [this] {
             CListadoCompletoDlg listado;
             listado.FijarFichero(LISTADO_PUNTOS, Ruta("obra.pun").c_str());
             dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
                 // A row has to be selected before Borrar, or there would be nothing to delete and
                 // no question.
                 d.SelectCell(IDC_LC_LISTA, 0, 0);
                 d.Click(IDC_LC_BORRAR);
                 AceptarTitulo(d);
             });
             listado.DoModal();
         }},
        {"full listing of bases, Borrar", LeeMensaje(0, 6, 24),
         [this] {
             CListadoCompletoDlg listado;
             listado.FijarFichero(LISTADO_BASES, Ruta("obra.bse").c_str());
             dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
                 d.SelectCell(IDC_LC_LISTA, 0, 0);
                 d.Click(IDC_LC_BORRAR);
                 AceptarTitulo(d);
             });
             listado.DoModal();
         }},
        {"full listing of set-ups, a set-up with its readings", LeeMensaje(2, 9, 100),
         [this] {
             CListadoCompletoDlg listado;
             listado.FijarFichero(LISTADO_ESTACIONES, Ruta("obra.lea").c_str());
             // Called before the dialog opens; this case presses IDC_LC_BORRAR_LECTURA, not the
             // IDC_LC_BORRAR of the two listings above.
             listado.ActivarBotonesExtra();
             dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
                 d.SelectCell(IDC_LC_LISTA, 0, 0);
                 d.Click(IDC_LC_BORRAR_LECTURA);
                 AceptarTitulo(d);
             });
             listado.DoModal();
         }},
        {"field-book grid of set-ups, a row deleted", LeeMensaje(2, 9, 100),
         [this] {
             // The grid takes its actions from a script queued beforehand, so no dialog is
             // expected in this case.
             tabvix.Guion("B|0");
             ListadoEstacionesLibreta();
         }},
        {"points grid, the selection deleted", LeeMensaje(0, 9, 91),
         [this] {
             // Here the grid's script leads to the selection dialog, where the points are marked
             // together and accepted; the question follows from that.
             tabvix.Guion("X");
             dialogos.Expect(IDD_SELECCIONAR_PUNTOS, [](DialogDriver& d) {
                 d.Click(IDC_SP_TODOS);
                 AceptarTitulo(d);
             });
             MostrarListadoPuntos();
         }},
        {"alignment files, Borrar Fichero", std::string(LeeMensaje(0, 3, 114)) + " " + Ruta("obra.eje") + "?",
         [this] {
             // The choice is set before the dialog opens, since the click on Borrar asks for the
             // file at once.
             FicheroElegido = Ruta("obra.eje");
             dialogos.Expect(IDD_OP_EJES, [](DialogDriver& d) {
                 d.Click(IDC_OP_BORRAR);
                 d.End(IDOK);
             });
             COpEjeDlg gestor;
             gestor.DoModal();
         }},
        {"shapefiles, Borrar", FormatearMensaje(1, 5, 166, Ruta("capa.shp")),
         [this] {
             FicheroElegido = Ruta("capa.shp");
             CGestionShapeDlg gestion;
             dialogos.Expect(IDD_GESTION_SHAPE, [&gestion](DialogDriver& d) {
                 // The deletion is called directly while the dialog is open, without going through
                 // a button.
                 gestion.BorrarShape();
                 AceptarTitulo(d);
             });
             gestion.DoModal();
         }},
        {"station readings, a base computed under a name the bases file holds",
         FormatearMensaje(2, 10, 67, 120.0, 20.0, 210.0, 10.0, 12.0, 2.0),
         [] {
             CLeaLeerEstDlg lectura;
             // The base stored as B1 is at 100, 200, 10, so the new values differ by 20, 10 and 2,
             // the differences the question quotes next to each coordinate. A refusal returns 0.
             EXPECT_EQ(lectura.GrabarBaseCalculada("B1", 120.0, 210.0, 12.0, "nueva"), 0);
         }},
        {"resection ending on a station named as a base",
         "¡ATENCIÓN!\nLa base existe en el fichero. Se reemplazarán sus coordenadas\n¿Desea continuar?",
         [this] {
             CInterInvDlg inversa;
             // B2 is already in the bases file, which is what brings up the question on accepting.
             std::strcpy(inversa.nombreEstacion, "B2");
             inversa.alturaAparato = 1.5;
             dialogos.Expect(IDD_INTER_INVERSA, [](DialogDriver& d) {
                 // The station as a calculation shows it in the result fields.
                 for (auto [id, texto] : {std::pair{IDC_II_X, "105.000"}, std::pair{IDC_II_Y, "205.000"},
                                          std::pair{IDC_II_Z, "12.000"}, std::pair{IDC_II_ESCALA, "1.0000000"},
                                          std::pair{IDC_II_CORRECCION, "0.0000"}})
                     d.Dialog().SetDlgItemText(id, texto);
                 // Accepting asks about replacing B2; the No answer must bring the user back to
                 // the open dialog, so the script then has to leave by its cancel button.
                 AceptarTitulo(d);
                 EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the resection stays open";
                 d.Click(IDC_II_CANCELAR);
             });
             inversa.DoModal();
         }},
    };
    // The station state is global and the flows may change it, so it is kept here and put back
    // after the loop.
    const EstadoEstacion_t estacionAntes = EstadoEstacion;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        // The order matters: files are written anew, their picture is taken, and the responder
        // comes last, so that it records nothing but the boxes of this flow.
        EscribirDatos();
        const std::string antes = Datos(c.editado);
        PulsarIntro intro;
        c.preguntar();
        // Stops the test here, because reading the first element of an empty vector is undefined
        // behaviour.
        ASSERT_FALSE(intro.vistos.empty()) << "no question asked";
        const platform::MessageBoxRequest& pregunta = intro.vistos[0];
        EXPECT_EQ(pregunta.text, c.pregunta);
        // The mask keeps the set of buttons and drops the bits for the icon and the default
        // button, which the next check looks at.
        EXPECT_EQ(pregunta.type & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(platform::DefaultMessageBoxAnswer(pregunta.type), IDNO);
        // A second box would mean that the flow went on after the No, or reported an error.
        EXPECT_EQ(intro.vistos.size(), 1u) << "nothing else to tell";
        EXPECT_EQ(Datos(c.editado), antes);
    }
    EstadoEstacion = estacionAntes;
}

} // namespace
} // namespace ostrel::testing
