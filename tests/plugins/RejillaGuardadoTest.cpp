// What the grid hands its listing to write: only rows the file's reader takes
// back (a row without the name or code the reader needs is refused at OK and
// the user removes it or completes it), and nothing at all from a listing
// whose file could not be read whole (it opens for reading only).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/CListadoLevPos.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoTransversal.h"
#include "tests/FalloLectura.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace rejilla_guardado {

using namespace tabvix;

// Two records, as in the other three constants below, so a row added in the grid becomes the
// third: number 3 in the question built by Pregunta, index 2 in the driver's list.
const char* const BASES = "B1 1.000 2.000 3.000 1.00000000 uno\nB2 4.000 5.000 6.000 1.00000000 dos\n";
// BORDE stands before ARBOL here on purpose of the comparison: the expected results below list
// ARBOL first, so the codes cannot be compared in the order of the file's lines.
const char* const CODIGOS = "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n";
const char* const PUNTOS = "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n";
const char* const PERALTES = "10.000 2.000 -2.000\n20.000 1.500 -1.500\n";

// The expected question is spelled out here instead of being fetched with FormatearMensaje, so a
// change to its wording fails the test. The row number counts from 1 as the user sees it, while
// the driver's list indexes count from 0.
std::string Pregunta(int fila, const char* campo)
{
    return "La fila " + std::to_string(fila) + " no se puede guardar: el campo \"" + campo +
           "\" está vacío.\n\n¿Quitar la fila? Responda No para completarla.";
}

// The records of each file as its listing reads them back, names joined.
template <class Listado>
std::string NombresLeidos(const std::string& ruta)
{
    // A new listing is built from the path, so the names come from what was written to disk and
    // not from the records still held by the listing that saved it.
    Listado listado(ruta.c_str());
    std::string nombres;
    // The comma goes in only once something has been collected, so two records give "B1,B2" and an
    // empty file gives an empty string.
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        nombres += std::string(nombres.empty() ? "" : ",") + listado.Registros[i].nombre;
    return nombres;
}

// The path is ignored because CListadoCodigos is built without one. The parameter stays so that
// the function fits the pointer type of Caso::leer.
std::string CodigosLeidos(const std::string&)
{
    CListadoCodigos listado;
    std::string codigos;
    // Code and layer are joined with a slash, as in "POZO/REDES", because the cases check the
    // layer that was filled in as well as the code.
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        codigos += std::string(codigos.empty() ? "" : ",") + listado.Registros[i].codigo + "/" +
                   listado.Registros[i].capa;
    return codigos;
}

// Points need a reader of their own: their names are asked of the container with Nombre(i), while
// NombresLeidos takes a nombre field from the record.
std::string PuntosLeidos(const std::string& ruta)
{
    CListadoPuntos listado(ruta.c_str());
    std::string nombres;
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        nombres += std::string(nombres.empty() ? "" : ",") + listado.Registros.Nombre(i);
    return nombres;
}

// Superelevation rows have no name to compare, so they are told apart by pk, printed with three
// decimals: a typed "30" is expected back as "30.000".
std::string PeraltesLeidos(const std::string& ruta)
{
    CListadoPeraltes listado(ruta.c_str());
    std::string pks;
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        pks += std::string(pks.empty() ? "" : ",") + TextoNumero(listado.Registros[i].pk, 3);
    return pks;
}

// Mostrar runs the script that the test queued beforehand with dialogos.Expect. GuardarFichero is
// then called whatever happened in the grid, so the read-only tests can also show that a save
// request leaves the file alone.
template <class Listado>
void MostrarYGuardar(const std::string& ruta)
{
    Listado listado(ruta.c_str());
    listado.Mostrar(0);
    listado.GuardarFichero();
}

// Same sequence as MostrarYGuardar for the listing that takes no path; the unused parameter lets
// it stand in the same table column as the template's instances.
void MostrarYGuardarCodigos(const std::string&)
{
    CListadoCodigos listado;
    listado.Mostrar(0);
    listado.GuardarFichero();
}

// Table-driven: a case adds a row to a two-record file, types into it or leaves it as it is,
// closes the grid, saves, and then compares both the messages shown and the file read back.
TEST_F(Rejilla, ARowIsWrittenOnlyAsALineThatReadsBack)
{
    // Forty letters, the length that the expected refusal message quotes next to 32.
    const std::string nombre40(40, 'N');
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        const char* antes;
        std::vector<int> respuestas;                   // to the questions, in order
        std::function<void(DialogDriver&)> enLaRejilla;  // after Añadir
        // Plain function pointers are enough for showing and reading, since neither captures
        // anything; the script above is a std::function because one case captures nombre40.
        void (*mostrar)(const std::string&);
        std::string (*leer)(const std::string&);
        // Compared as a whole list, so a missing message, an extra one or a different order fails
        // the case.
        std::vector<std::string> avisos;
        std::string leido;  // the file read back
    } casos[] = {
        {"a nameless base, removed", "obra.bse", BASES, {IDYES}, [](DialogDriver&) {},
         MostrarYGuardar<CListadoBases>, NombresLeidos<CListadoBases>, {Pregunta(3, "Nombre")}, "B1,B2"},
        {"a base whose long name was refused, then completed", "obra.bse", BASES, {IDNO},
         [&nombre40](DialogDriver& d) {
             // The long name is refused, which leaves the new row without a name. That is why the
             // close that follows still asks about row 3.
             d.SetText(IDC_TEXTO_CELDA, nombre40);
             d.PressKey(VK_RETURN);
             d.ClickCaptionButton(0);  // asked; No: back to the name
             EXPECT_TRUE(EnfocadoEn(IDC_TEXTO_CELDA));
             // Index 2 is the added row: answering No has to leave it selected, so that the name
             // typed next lands on it and not on B1 or B2.
             EXPECT_EQ(d.Selected(IDC_LISTA), 2);
             d.SetText(IDC_TEXTO_CELDA, "B9");
             // The row is complete now but the grid is still open; the click that closes it is the
             // one the loop makes after this script returns.
             d.PressKey(VK_RETURN);
         },
         MostrarYGuardar<CListadoBases>, NombresLeidos<CListadoBases>,
         {FormatearMensaje(2, 8, 159, 40, 32), Pregunta(3, "Nombre")}, "B1,B2,B9"},
        {"a code typed without a layer takes its name as layer", "obra.bdc", CODIGOS, {},
         [](DialogDriver& d) {
             d.SetText(IDC_TEXTO_CELDA, "ARQUETA");
             d.PressKey(VK_RETURN);
             // Only the code was typed: the third field repeats it as the layer, and the type and
             // the number are already filled in. The row is still last here, while the saved file
             // reads back with ARQUETA between ARBOL and BORDE.
             EXPECT_EQ(d.Items(IDC_LISTA)[2], "ARQUETA|Punto|ARQUETA|0|");
         },
         MostrarYGuardarCodigos, CodigosLeidos, {}, "ARBOL/VEGETACION,ARQUETA/ARQUETA,BORDE/BORDES"},
        {"a code row left empty, removed", "obra.bdc", CODIGOS, {IDYES}, [](DialogDriver&) {},
         MostrarYGuardarCodigos, CodigosLeidos, {Pregunta(3, "Código")}, "ARBOL/VEGETACION,BORDE/BORDES"},
        {"a code given a layer of its own", "obra.bdc", CODIGOS, {},
         [](DialogDriver& d) {
             // The layer (column 2) is typed before the code (column 0), so the case proves that
             // entering the code does not replace a layer already there.
             Escribir(d, 2, 2, "REDES");
             Escribir(d, 2, 0, "POZO");
         },
         MostrarYGuardarCodigos, CodigosLeidos, {}, "ARBOL/VEGETACION,BORDE/BORDES,POZO/REDES"},
        {"a nameless point, removed", "obra.pun", PUNTOS, {IDYES}, [](DialogDriver&) {},
         MostrarYGuardar<CListadoPuntos>, PuntosLeidos, {Pregunta(3, "Nombre")}, "1,2"},
        {"a point with its name", "obra.pun", PUNTOS, {},
         [](DialogDriver& d) {
             d.SetText(IDC_TEXTO_CELDA, "9");
             d.PressKey(VK_RETURN);
         },
         MostrarYGuardar<CListadoPuntos>, PuntosLeidos, {}, "1,2,9"},
        {"a superelevation row shows and keeps its slopes", "obra.per", PERALTES, {},
         [](DialogDriver& d) {
             // A new row starts with zeros and not with blanks, so it has no empty field to be
             // asked about; the script only replaces the first value.
             EXPECT_EQ(d.Items(IDC_LISTA)[2], "0.000|0.000|0.000");
             d.SetText(IDC_TEXTO_CELDA, "30");
             d.PressKey(VK_RETURN);
         },
         MostrarYGuardar<CListadoPeraltes>, PeraltesLeidos, {}, "10.000,20.000,30.000"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero(caso.fichero, caso.antes);
        // The codes listing reads the symbols file too, so an empty one is put in place to give
        // the cases the same start.
        Fichero("obra.smb", "");
        // The recorder is shared by the cases: the boxes of the previous one are dropped, and the
        // answers are replaced by this case's, before anything is shown.
        cuadros.shown.clear();
        cuadros.answers.assign(caso.respuestas.begin(), caso.respuestas.end());
        // The script has to be queued before caso.mostrar is called, because the grid is modal and
        // the call does not come back until it is closed. Capturing by reference is sound, as the
        // script runs within this iteration.
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            d.Click(IDC_ANADIR);
            ASSERT_TRUE(EsperarFoco(d, IDC_TEXTO_CELDA)) << "a new row starts in its first cell";
            caso.enLaRejilla(d);
            // A row still without its name or code is asked about at this click. With IDYES queued
            // the row is removed and the grid closes; in the case answered No, the script has
            // already completed the row.
            d.ClickCaptionButton(0);
        });
        caso.mostrar(ruta);
        EXPECT_EQ(cuadros.Texts(), caso.avisos);
        for (std::size_t i = 0; i < cuadros.shown.size(); ++i) {
            // MB_TYPEMASK leaves only the button set of the box type, without icon or
            // default-button flags. Boxes that are not Yes/No, which have no such choice to check,
            // are passed over.
            if ((cuadros.shown[i].type & MB_TYPEMASK) == MB_YESNO) {
                EXPECT_EQ(cuadros.DefaultAnswer(i), IDNO) << "Return keeps the row to complete";
            }
        }
        EXPECT_EQ(caso.leer(ruta), caso.leido);
    }
}

// A listing of a file it could not read whole shows what it read and takes
// nothing: no row added, deleted or typed into, no special button or title
// menu. The user was told when the file was read; the file stays as it was.
TEST_F(Rejilla, AListingOfAFileNotReadWholeTakesNoEdits)
{
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        std::string antes;
        // A std::function here, since several cases capture the fixture or the field book's path
        // to build their listing.
        std::function<void()> mostrar;
    };
    const std::string libreta = Ruta("obra.lea");
    const Caso casos[] = {
        {"points", "obra.pun", "1 10.000 20.000 1.000 BORDE\n2 11.000 21.000 1.100 EJE\n",
         [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); }},
        {"bases", "obra.bse", BASES, [this] { MostrarYGuardar<CListadoBases>(Ruta("obra.bse")); }},
        {"codes library", "obra.bdc", CODIGOS, [] { MostrarYGuardarCodigos(""); }},
        {"codes library whose symbols could not be read: its codes shown", "obra.smb",
         "ARBOL, T, Ostrel Simbolos\nBORDE, U, Ostrel Simbolos\n", [] { MostrarYGuardarCodigos(""); }},
        {"longitudinal profile", "obra.lon", "0.000 100.000 inicio\n50.000 101.250 cuneta\n",
         [this] { MostrarYGuardar<CListadoLongitudinal>(Ruta("obra.lon")); }},
        {"superelevation", "obra.per", PERALTES, [this] { MostrarYGuardar<CListadoPeraltes>(Ruta("obra.per")); }},
        {"cross sections", "obra.tra", "  10.000   -5.000  100.000 BD\n  10.000    0.000  100.200 EJE\n",
         [this] { MostrarYGuardar<CListadoTransversal>(Ruta("obra.tra")); }},
        {"field-book set-ups", "obra.lea", LIBRETA_EJEMPLO,
         [libreta] {
             // The field book needs one step more than the other listings: Cargar picks the view,
             // set-ups or readings, and has to come before Mostrar.
             CListadoLevPos listado(libreta.c_str());
             listado.Cargar(VISTA_ESTACIONES, 0);
             listado.Mostrar(0);
             listado.GuardarFichero();
         }},
        {"field-book readings", "obra.lea", LIBRETA_EJEMPLO,
         [libreta] {
             CListadoLevPos listado(libreta.c_str());
             listado.Cargar(VISTA_LECTURAS, 0);
             listado.Mostrar(0);
         }},
    };
    // Numbers the saved screens across the cases, so that one case's picture does not overwrite
    // another's.
    int pantalla = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        // Written before the case's own file, in that order: the symbols case needs a sound codes
        // library to list, and the codes case then writes its own text over this one.
        Fichero("obra.bdc", CODIGOS);
        const std::string ruta = Fichero(caso.fichero, caso.antes);
        cuadros.shown.clear();
        // The fault is in place before the listing is built, so it strikes while the file is being
        // read. The script ends it once the grid is up; from then on the file can be read and
        // written normally, and its staying unchanged is due to the listing.
        FalloLectura fallo(ruta);
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            fallo.Terminar();
            EXPECT_FALSE(d.Enabled(IDC_ANADIR));
            EXPECT_FALSE(d.Enabled(IDC_BORRAR));
            EXPECT_FALSE(d.Visible(IDC_BOTON_EXTRA));
            // How many rows were read before the failure depends on the file, possibly none, and a
            // cell can only be selected when there is a row.
            if (!d.Items(IDC_LISTA).empty()) {
                d.SelectCell(IDC_LISTA, 0, 0);
                EXPECT_FALSE(d.Enabled(IDC_TEXTO_CELDA));
                EXPECT_FALSE(d.Enabled(IDC_APLICAR));
            }
            d.SaveScreen("rejilla_solo_lectura_" + std::to_string(++pantalla), 2);
            d.ClickCaptionButton(0);
        });
        caso.mostrar();
        EXPECT_EQ(Contenido(caso.fichero), caso.antes);
        // Stops the test here when nothing was shown, because the next line takes the first
        // message. Only that one is compared; further messages are not checked.
        ASSERT_FALSE(cuadros.Texts().empty());
        EXPECT_EQ(cuadros.Texts()[0], FormatearMensaje(2, 8, 113, ruta.c_str()));
    }
}

// A record line the file's reader passed over (a number that is none, a
// field missing; in a points file also a line too long, damaged by a NUL
// byte, or of words among the points) would be dropped, or left behind
// unseen, by a listing that writes what it read: such a listing opens for
// reading only and names the file and the line. Lines no reader takes for a
// record (comments, headings, blank lines, other text of a field book) leave
// it editable.
TEST_F(Rejilla, AListingOfAFileWithALineNotReadTakesNoEdits)
{
    using namespace std::string_literals;
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        std::string antes;
        int linea;  // the line named, 0: the file reads whole
        std::function<void()> mostrar;
        std::string aviso = {};  // for several lines: the one message that names them
    };
    // Both paths are worked out before any file is written, because the expected messages in the
    // table below quote them.
    const std::string libreta = Ruta("obra.lea");
    const std::string puntos = Ruta("obra.pun");
    // Shared by the field-book cases. It holds its own copy of the path and asks for a save after
    // closing, so an unwanted write would show in the file comparison.
    const auto levantamiento = [libreta] {
        CListadoLevPos listado(libreta.c_str());
        listado.Cargar(VISTA_LECTURAS, 0);
        listado.Mostrar(0);
        listado.GuardarFichero();
    };
    const Caso casos[] = {
        {"points, a coordinate that is no number", "obra.pun",
         "1 10.000 20.000 1.000 BORDE\n2 11.000 abc 1.100 EJE\n3 12.000 22.000 1.200 EJE\n", 2,
         [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); }},
        {"points under a comment and a heading", "obra.pun", "* obra norte 2024\nNOMBRE X Y Z\n" + std::string(PUNTOS),
         0, [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); }},
        {"points, a line of 10,000 characters", "obra.pun",
         std::string(PUNTOS) + "3 3.000 3.000 3.000 " + std::string(10000, 'X') + "\n4 4.000 4.000 4.000 D\n", 3,
         [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); }},
        {"points, a NUL byte in a name", "obra.pun", "1 1.000 1.000 1.000 A\nP\0 2.000 2.000 2.000 B\n"s,
         2, [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); }},
        {"points, a NUL byte in point 7's code", "obra.pun",
         "1 1 1 1 A\n2 2 2 2 A\n3 3 3 3 A\n4 4 4 4 A\n5 5 5 5 A\n6 6 6 6 A\n" + "7 7 7 7 BOR\0DE\n"s, 7,
         [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); }},
        {"points, a line of words among the points", "obra.pun", std::string(PUNTOS) + "esto no es un punto\n", 3,
         [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); }},
        {"points, a long line, a NUL byte and words: each named", "obra.pun",
         std::string(PUNTOS) + "3 3.000 3.000 3.000 C\n4 4.000 4.000 4.000 " + std::string(10000, 'X') +
             "\n5 5.000 5.000\0 5.000 E\nla estaci\xf3n se movi\xf3\n6 6.000 6.000 6.000 F\n"s,
         4, [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); },
         FormatearMensaje(2, 8, 300, "4, 5 y 6", puntos.c_str())},
        {"points, more lines passed over than are named", "obra.pun",
         std::string(PUNTOS) + [] {
             std::string palabras;
             for (int i = 0; i < 7; ++i)
                 palabras += "sin cifras\n";
             return palabras;
         }() + "10 7.000 7.000 7.000 G\n",
         3,
         [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.pun")); },
         FormatearMensaje(2, 8, 301, 7, puntos.c_str(), "3, 4, 5, 6 y 7")},
        {"exchange points under a spreadsheet's heading", "obra.csv", "Nombre,X,Y,Z,Codigo\n1,1.000,1.000,1.000,A\n",
         0, [this] { MostrarYGuardar<CListadoPuntos>(Ruta("obra.csv")); }},
        {"bases, an elevation missing", "obra.bse", std::string(BASES) + "B3 7.000 8.000\n", 3,
         [this] { MostrarYGuardar<CListadoBases>(Ruta("obra.bse")); }},
        {"codes library, a code without its layer", "obra.bdc",
         std::string(CODIGOS) + "ARQUETA\t  0\tP\t\t  0\t\t0.000\n", 3, [] { MostrarYGuardarCodigos(""); }},
        {"codes library with a blank line", "obra.bdc", "BORDE 1 L BORDES 3 x\n\nARBOL 2 P VEGETACION 0 x\n", 0,
         [] { MostrarYGuardarCodigos(""); }},
        {"symbols, a line without its fields", "obra.smb", "ARBOL, T, Ostrel Simbolos\nBORDE\n", 2,
         [] { MostrarYGuardarCodigos(""); }},
        {"longitudinal profile", "obra.lon", "0.000 100.000 inicio\n50.000 1O1.250 cuneta\n", 2,
         [this] { MostrarYGuardar<CListadoLongitudinal>(Ruta("obra.lon")); }},
        {"superelevation", "obra.per", std::string(PERALTES) + "30.000 1,5 -1.500\n", 3,
         [this] { MostrarYGuardar<CListadoPeraltes>(Ruta("obra.per")); }},
        {"cross sections", "obra.tra", "  10.000   -5.000  100.000 BD\n  10.000   zz  100.200 EJE\n", 2,
         [this] { MostrarYGuardar<CListadoTransversal>(Ruta("obra.tra")); }},
        {"field book, a point reading with a direction that is no number", "obra.lea",
         std::string(LIBRETA_EJEMPLO) + "P 4 abc 99.0000 10.000 1.500 X\n", 12, levantamiento},
        {"field book with a line of other text", "obra.lea", "Obra norte 2024\n" + std::string(LIBRETA_EJEMPLO), 0,
         levantamiento},
        // Several lines passed over: every kind names them all in one box.
        {"bases, two lines: each named", "obra.bse", std::string(BASES) + "B3 7.000 8.000\nB4 x 1.000 1.000\n", 3,
         [this] { MostrarYGuardar<CListadoBases>(Ruta("obra.bse")); },
         FormatearMensaje(2, 8, 300, "3 y 4", Ruta("obra.bse").c_str())},
        {"bases, more lines passed over than are named", "obra.bse",
         std::string(BASES) + [] {
             std::string malas;
             for (int i = 0; i < 6; ++i)
                 malas += "B9 sin coordenadas\n";
             return malas;
         }() + "B8 1.000 1.000 1.000 1.00000000 ocho\n",
         3, [this] { MostrarYGuardar<CListadoBases>(Ruta("obra.bse")); },
         FormatearMensaje(2, 8, 301, 6, Ruta("obra.bse").c_str(), "3, 4, 5, 6 y 7")},
        {"codes library, two lines: each named", "obra.bdc",
         "ARQUETA\t  0\tP\t\t  0\t\t0.000\n" + std::string(CODIGOS) + "POZO x P RED 1 y\n", 1,
         [] { MostrarYGuardarCodigos(""); }, FormatearMensaje(2, 8, 300, "1 y 4", Ruta("obra.bdc").c_str())},
        {"symbols, two lines: each named", "obra.smb", "BORDE\nARBOL, T, Ostrel Simbolos\nPOZO\n", 1,
         [] { MostrarYGuardarCodigos(""); }, FormatearMensaje(2, 8, 300, "1 y 3", Ruta("obra.smb").c_str())},
        {"longitudinal profile, two lines: each named", "obra.lon",
         "0.000 100.000 inicio\n50.000 1O1.250 cuneta\n60.000 102.000 eje\n70.000 l03.000 pozo\n", 2,
         [this] { MostrarYGuardar<CListadoLongitudinal>(Ruta("obra.lon")); },
         FormatearMensaje(2, 8, 300, "2 y 4", Ruta("obra.lon").c_str())},
        {"superelevation, two lines: each named", "obra.per", "5.000 x 1.000\n" + std::string(PERALTES) +
         "30.000 1,5 -1.500\n", 1, [this] { MostrarYGuardar<CListadoPeraltes>(Ruta("obra.per")); },
         FormatearMensaje(2, 8, 300, "1 y 4", Ruta("obra.per").c_str())},
        {"cross sections, two lines: each named", "obra.tra",
         "  10.000   -5.000  100.000 BD\n  10.000   zz  100.200 EJE\n  10.000   5.000  1OO.1 BI\n", 2,
         [this] { MostrarYGuardar<CListadoTransversal>(Ruta("obra.tra")); },
         FormatearMensaje(2, 8, 300, "2 y 3", Ruta("obra.tra").c_str())},
        {"field book, two readings: each named", "obra.lea",
         std::string(LIBRETA_EJEMPLO) + "P 4 abc 99.0000 10.000 1.500 X\nP 5 1.0000 99.0000 1O.000 1.500 X\n", 12,
         levantamiento, FormatearMensaje(2, 8, 300, "12 y 13", libreta.c_str())},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        // Both files are put back for each case: a bad line left in the library or the symbols by
        // an earlier case would otherwise add its message to a later one. The case's own file
        // comes last and may replace either.
        Fichero("obra.bdc", CODIGOS);
        Fichero("obra.smb", "");
        const std::string ruta = Fichero(caso.fichero, caso.antes);
        cuadros.shown.clear();
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            // Adding takes a file read whole and is never offered for the field book. The
            // std::string makes this a comparison of text and not of two pointers.
            EXPECT_EQ(d.Enabled(IDC_ANADIR), caso.linea == 0 && std::string(caso.fichero) != "obra.lea");
            // Deleting depends on the file having been read whole and on there being a row, with
            // no exception for the field book.
            EXPECT_EQ(d.Enabled(IDC_BORRAR), caso.linea == 0 && !d.Items(IDC_LISTA).empty());
            d.ClickCaptionButton(0);
        });
        caso.mostrar();
        // This holds for the files read whole as well: closing without an edit and then saving
        // must leave headings, comments and blank lines exactly as they were.
        EXPECT_EQ(Contenido(caso.fichero), caso.antes);
        const std::string aviso =
            caso.aviso.empty() ? FormatearMensaje(2, 8, 146, caso.linea, ruta.c_str()) : caso.aviso;
        EXPECT_EQ(cuadros.Texts(), caso.linea == 0 ? std::vector<std::string>{} : std::vector<std::string>{aviso});
    }
}

// The full listing of a points file not read whole, or with a line its
// reader passed over: no button edits it, and the user is told why.
TEST_F(Rejilla, AFullListingOfAFileNotReadWholeOffersNoEdit)
{
    struct Caso {
        const char* etiqueta;
        std::string puntos;
        bool fallaLectura;
        // Zero means something else than in the previous test: there the file reads whole, here
        // the reading itself fails.
        int linea;               // the line named, 0: the read failed
        std::string aviso = {};  // for several lines: the one message that names them
    };
    const std::string puntos = Ruta("obra.pun");
    const Caso casos[] = {
        {"the read fails half-way", "1 10.000 20.000 1.000 BORDE\n2 11.000 21.000 1.100 EJE\n", true, 0},
        {"a coordinate that is no number", "1 10.000 20.000 1.000 BORDE\n2 11.000 abc 1.100 EJE\n", false, 2},
        {"two coordinates that are no numbers", "1 10.000 x 1.000 BORDE\n2 11.000 21.000 1.100 EJE\n3 1 y 1 C\n",
         false, 1, FormatearMensaje(2, 8, 300, "1 y 3", puntos.c_str())},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero("obra.pun", caso.puntos);
        cuadros.shown.clear();
        // Optional because only the first case breaks the reading. It is declared outside the
        // script so that the fault lasts from before the dialog is built until the script ends it.
        std::optional<FalloLectura> fallo;
        if (caso.fallaLectura)
            fallo.emplace(ruta);
        dialogos.Expect(IDD_LISTADO_COMPLETO, [&](DialogDriver& d) {
            if (fallo)
                fallo->Terminar();
            // The id is added to the failure text, since the three checks share one line and could
            // not be told apart otherwise.
            for (int id : {IDC_LC_INSERTAR, IDC_LC_EDITAR, IDC_LC_BORRAR})
                EXPECT_FALSE(d.Enabled(id)) << id;
            AceptarTitulo(d);
        });
        CListadoCompletoDlg dialogo;
        // The kind of listing and the path have to be set before DoModal, which shows the dialog
        // and runs the queued script; closing from the title bar must count as OK.
        dialogo.FijarFichero(LISTADO_PUNTOS, ruta.c_str());
        EXPECT_EQ(dialogo.DoModal(), IDOK);
        EXPECT_EQ(Contenido("obra.pun"), caso.puntos);
        ASSERT_FALSE(cuadros.Texts().empty());
        EXPECT_EQ(cuadros.Texts()[0], !caso.aviso.empty() ? caso.aviso
                                      : caso.linea        ? FormatearMensaje(2, 8, 146, caso.linea, ruta.c_str())
                                                          : FormatearMensaje(2, 8, 113, ruta.c_str()));
    }
}

} // namespace rejilla_guardado
} // namespace ostrel::testing
