/*
 * Checks the message catalogues, text files whose lines hold a group, a number and a quoted text.
 * A lookup loads its catalogue when needed and returns a pointer into a small set of reused
 * buffers, while a copy writes into the caller's buffer and stays silent on a miss. Bad lines stop
 * a load with a message box, and a missing file ends the program. Each test writes its catalogue
 * before the first lookup, except where absence is the point or the delivered files are used.
 */
#include "app/Mensajes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "Catalogos.h"
#include "MessageBoxRecorder.h"

namespace {

using namespace ostrel::testing;

// Catalogue numbers: the tests use texts of their own catalogues.
constexpr int COMUN = 0, GPS = 1, EST = 2, TUNEL = 3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds one catalogue line, so Linea(4, 2, "dos") gives 4,2,"dos" and a line feed. The text goes
// in as it is, with no escaping of quotes or backslashes.
std::string Linea(int g, int n, const std::string& texto)
{
    return std::to_string(g) + "," + std::to_string(n) + ",\"" + texto + "\"\n";
}

TEST(Catalogos, GroupsTakeConsecutiveSlotsInFileOrder)
{
    CarpetaCatalogos carpeta;
    std::string fichero;
    for (int n = 1; n <= 50; n++)
        fichero += Linea(0, n, "cero " + std::to_string(n));
    for (int n = 1; n <= 3; n++)
        fichero += Linea(5, n, "cinco " + std::to_string(n));
    carpeta.Escribir("GPS.MSG", fichero);
    MessageBoxRecorder cajas;

    ASSERT_EQ(CargaMensajes(GPS), 1);
    EXPECT_STREQ(LeeMensaje(GPS, 5, 2), "cinco 2");
    EXPECT_STREQ(LeeMensaje(GPS, 0, 50), "cero 50");
    EXPECT_EQ(NumeroGrupos(GPS), 2);
    // Positions count from 1 and follow the file, so position 2 is group 5, and a position past
    // the last group gives -1.
    EXPECT_EQ(GrupoEnPosicion(GPS, 1), 0);
    EXPECT_EQ(GrupoEnPosicion(GPS, 2), 5);
    EXPECT_EQ(GrupoEnPosicion(GPS, 3), -1);
    EXPECT_EQ(NumeroMensajesGrupo(GPS, 0), 50);
    EXPECT_EQ(NumeroMensajesGrupo(GPS, 5), 3);
    // A group that is not in the catalogue counts as empty, without a message box.
    EXPECT_EQ(NumeroMensajesGrupo(GPS, 7), 0);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
}

TEST(Catalogos, MissingTextsAreReportedAndAnsweredWithAPlaceholder)
{
    CarpetaCatalogos carpeta;
    carpeta.Escribir("TUNEL.MSG", Linea(4, 1, "uno") + Linea(4, 2, "dos") + Linea(4, 5, "cinco") +
                                      Linea(6, 1, "seis uno") + Linea(6, 2, "seis dos"));
    MessageBoxRecorder cajas;

    EXPECT_STREQ(LeeMensaje(TUNEL, 4, 3), "[3,4,3]");      // gap inside the group
    // Groups sit one after another, so the place after 4,5 is taken by 6,1. The entry exists but
    // belongs to another group, hence "not found" and not the "invalid index" of the gap at 4,3.
    EXPECT_STREQ(LeeMensaje(TUNEL, 4, 6), "[3,4,6]");      // lands on group 6's first text
    EXPECT_STREQ(LeeMensaje(TUNEL, 9, 1), "[3,9,1]");      // group absent from the file
    EXPECT_STREQ(LeeMensaje(TUNEL, 250, 1), "[3,250,1]");  // group out of range
    EXPECT_STREQ(LeeMensaje(TUNEL, 4, 0), "[3,4,0]");
    // A good lookup among the failures adds no box, so the list below holds just the five misses
    // in call order.
    EXPECT_STREQ(LeeMensaje(TUNEL, 4, 5), "cinco");
    EXPECT_THAT(cajas.Texts(),
                ElementsAre("Invalid message index (3,4,3)", "Message (3,4,6) not found",
                            "Invalid message index (3,9,1)", "Invalid message index (3,250,1)",
                            "Invalid message index (3,4,0)"));
}

TEST(Catalogos, SixteenLookupsReuseTheFirstBuffer)
{
    CarpetaCatalogos carpeta;
    std::string fichero;
    for (int n = 1; n <= 16; n++)
        fichero += Linea(1, n, "texto " + std::to_string(n));
    carpeta.Escribir("COMUN.MSG", fichero);

    // Holds addresses, not texts, so its size is the number of different buffers handed out.
    std::set<const char*> buffers;
    const char* primero = LeeMensaje(COMUN, 1, 1);
    buffers.insert(primero);
    for (int n = 2; n <= 15; n++)
        buffers.insert(LeeMensaje(COMUN, 1, n));
    EXPECT_EQ(buffers.size(), 15u);
    EXPECT_STREQ(primero, "texto 1");  // still valid after 14 more lookups
    // The buffers go round in a ring of 15: the sixteenth lookup returns the first address and
    // overwrites its text. A pointer kept across more than 14 further lookups on the same thread
    // therefore shows another message.
    EXPECT_EQ(LeeMensaje(COMUN, 1, 16), primero);
    EXPECT_STREQ(primero, "texto 16");
}

// A worker's lookups (a status line's poller) leave the texts that another
// thread holds as they were.
TEST(Catalogos, AnotherThreadsLookupsLeaveTheTextsHeldHere)
{
    CarpetaCatalogos carpeta;
    std::string fichero;
    for (int n = 1; n <= 16; n++)
        fichero += Linea(1, n, "texto " + std::to_string(n));
    carpeta.Escribir("COMUN.MSG", fichero);

    const char* primero = LeeMensaje(COMUN, 1, 1);
    // Thirty lookups go twice round the 15 buffers. If the threads shared them, primero would now
    // read "texto 16"; the join makes sure that all of them are done before the check.
    std::thread([] {
        for (int i = 0; i < 30; i++)
            LeeMensaje(COMUN, 1, 16);
    }).join();
    EXPECT_STREQ(primero, "texto 1");
}

TEST(Catalogos, TextIsCutAndEscapedAsWritten)
{
    struct Caso {
        const char* linea;
        const char* esperado;
        const char* por_que;
    } casos[] = {
        {"1,1,\"a\\tb\"\n", "a\tb", "tab escape"},
        {"1,1,\"a\\\\b\\nc\\bd\"\n", "a\\b\nc\bd", "backslash, line feed and backspace"},
        {"1,1,\"a\\qb\\n\"\n", "a\\qb\\n", "an unknown escape stops the processing"},
        {"1,1,\"sin cierre\n", "sin cierre\n", "no closing quote keeps the line break"},
        {"1,1,\"a\\\"b\"\n", "a\\", "a quote always ends the text"},
        {"1,1,\"fin\\\n", "fin\\\n", "backslash before the line break stays"},
        {"1,1,\"\"\"comillas\"\n", "comillas", "leading quotes are skipped"},
        {"1,1,\"uno, dos\"\r\n", "uno, dos", "commas in the text, CR LF line end"},
        {"  1 , 1 ,\"blancos\"\n", "blancos", "blanks around the numbers"},
        {"\xEF\xBB\xBF" "1,1,\"marca\"\n", "marca", "a UTF-8 byte-order mark before the first line"},
        {"1,1,\"mac\"\r", "mac", "an old Mac line end"},
    };
    for (const auto& c : casos) {
        CarpetaCatalogos carpeta;
        carpeta.Escribir("EST.MSG", c.linea);
        MessageBoxRecorder cajas;
        EXPECT_EQ(CargaMensajes(EST), 1) << c.por_que;
        // Starts empty because a miss leaves the buffer alone, so a text that was not loaded shows
        // up as a difference.
        char texto[256] = "";
        CopiaMensaje(texto, EST, 1, 1);
        EXPECT_STREQ(texto, c.esperado) << c.por_que;
        EXPECT_THAT(cajas.Texts(), IsEmpty()) << c.por_que;
    }
}

TEST(Catalogos, BadLinesStopTheLoadWithTheirDiagnostic)
{
    const std::string buenas = Linea(1, 1, "uno") + Linea(1, 2, "dos") + "12,\n" + "\n" + Linea(2, 1, "otro") +
                               Linea(2, 2, "más");
    struct Caso {
        // The case with a null character passes its length of 10, since the string would otherwise
        // end at the null. Number 2997 is refused although it is below 3001: groups 1 and 2
        // already take four slots, and 4 + 2997 = 3001.
        std::string mala;
        std::string diagnostico;
        bool ultima = false;  // the bad line is the file's last, without a line break
    } casos[] = {
        {Linea(200, 1, "grupo"), "Invalid group code at line 7 in EST.MSG"},
        {Linea(-1, 1, "grupo"), "Invalid group code at line 7 in EST.MSG"},
        {Linea(3, 0, "número"), "Invalid message number at line 7 in EST.MSG"},
        {Linea(3, 3001, "número"), "Invalid message number at line 7 in EST.MSG"},
        // A number near 2^31 once overflowed the range check and crashed.
        {Linea(3, 2147483647, "número"), "Invalid message number at line 7 in EST.MSG"},
        {Linea(3, 2997, "número"), "Invalid message number at line 7 in EST.MSG"},
        {"3,99999999999999999999,\"x\"\n", "Invalid message number at line 7 in EST.MSG"},
        {"abc,1,\"x\"\n", "Invalid group code at line 7 in EST.MSG"},
        {"7abc,1,\"x\"\n", "Invalid group code at line 7 in EST.MSG"},
        {"3,uno,\"x\"\n", "Invalid message number at line 7 in EST.MSG"},
        {std::string("3,1,\"a\0b\"\n", 10), "Wrong format at line 7 in EST.MSG"},
        {"13,1,", "Wrong format at line 7 in EST.MSG", true},
        {"3,1,\n", "Wrong format at line 7"},
        {"3,1 sin segunda coma\n", "Wrong format at line 7 in EST.MSG"},
        {"3,1,\"\"", "Wrong format at line 7", true},
        {Linea(3, 1, std::string(180, 'x')), "Message (2,3,1) too long"},
        {Linea(3, 1, std::string(300, 'x')), "Wrong format at line 7 in EST.MSG"},
    };
    for (const auto& c : casos) {
        CarpetaCatalogos carpeta;
        // Unless the bad line has to be the last, a valid line of group 4 follows it, to show
        // whether reading went on.
        carpeta.Escribir("EST.MSG", buenas + c.mala + (c.ultima ? "" : Linea(4, 1, "después")));
        MessageBoxRecorder cajas;
        EXPECT_EQ(CargaMensajes(EST), 0) << c.diagnostico;
        EXPECT_THAT(cajas.Texts(), ElementsAre(c.diagnostico));
        EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK));
        char texto[256] = "sin cambio";
        // What was read before the bad line remains available even though the load returned 0.
        EXPECT_STREQ(CopiaMensaje(texto, EST, 2, 2), "más") << c.diagnostico;
        char despues[256] = "sin cambio";
        // The buffer keeps its earlier text because 4,1 was never reached.
        EXPECT_STREQ(CopiaMensaje(despues, EST, 4, 1), "sin cambio") << "the load stopped";
    }
}

TEST(Catalogos, TextsUpTo179CharactersLoad)
{
    CarpetaCatalogos carpeta;
    // The longest text accepted: 179 characters load, while 180 give "too long" in the test above.
    carpeta.Escribir("EST.MSG", Linea(3, 1, std::string(179, 'x')));
    EXPECT_EQ(CargaMensajes(EST), 1);
    EXPECT_EQ(std::string(LeeMensaje(EST, 3, 1)).size(), 179u);
}

TEST(Catalogos, ARepeatedNumberReplacesTheText)
{
    CarpetaCatalogos carpeta;
    carpeta.Escribir("COMUN.MSG", Linea(2, 1, "viejo") + Linea(2, 1, "nuevo"));
    // The later line wins, so the order of lines matters when a number is repeated.
    EXPECT_STREQ(LeeMensaje(COMUN, 2, 1), "nuevo");
}

TEST(Catalogos, AMissingCatalogueEndsTheProgram)
{
    CarpetaCatalogos carpeta;
    MessageBoxRecorder cajas;
    // The exit arrives as an exception, which keeps the test process alive to read the code and
    // the message. The death test that follows checks the real exit.
    try {
        LeeMensaje(GPS, 0, 1);
        FAIL() << "the program should have ended";
    } catch (const SalidaPrograma& salida) {
        EXPECT_EQ(salida.codigo, 1);
    }
    EXPECT_THAT(cajas.Texts(), ElementsAre("ERROR FATAL: Archivo " + carpeta.carpeta + "GPS.MSG no encontrado"));
}

TEST(CatalogosDeathTest, AMissingCatalogueEndsTheProcessWithCode1)
{
    CarpetaCatalogos carpeta;
    // With no handler the process really ends, so the lookup runs inside EXPECT_EXIT, which uses a
    // child process and examines its exit code.
    ostrel::platform::SetExitHandler(nullptr);
    MessageBoxRecorder cajas;
    EXPECT_EXIT(LeeMensaje(GPS, 0, 1), ::testing::ExitedWithCode(1), "");
}

TEST(Catalogos, ASilentCopyShowsNothingAndLeavesTheBufferOnAMiss)
{
    CarpetaCatalogos carpeta;
    carpeta.Escribir("COMUN.MSG", Linea(0, 1, "uno") + Linea(1, 1, "otro grupo"));
    MessageBoxRecorder cajas;
    char texto[256] = "previo";
    // Group 0 has one message, and the next entry is 1,1. The copy must neither return that
    // neighbour's text nor touch the buffer.
    EXPECT_STREQ(CopiaMensaje(texto, COMUN, 0, 2), "previo");
    EXPECT_STREQ(CopiaMensaje(texto, COMUN, 0, 1), "uno");
    EXPECT_THAT(cajas.Texts(), IsEmpty());
}

TEST(Catalogos, ALookupAfterFreeingLoadsTheCatalogueAgain)
{
    CarpetaCatalogos carpeta;
    carpeta.Escribir("COMUN.MSG", Linea(0, 1, "uno"));
    EXPECT_STREQ(LeeMensaje(COMUN, 0, 1), "uno");
    LiberaFicheroMensajes(0);
    // Asking for the number of groups does not load the file again, so 0 shows that the catalogue
    // was dropped.
    EXPECT_EQ(NumeroGrupos(COMUN), 0);
    // The new text tells a fresh read of the file from an answer still held in memory.
    carpeta.Escribir("COMUN.MSG", Linea(0, 1, "recargado"));
    EXPECT_STREQ(LeeMensaje(COMUN, 0, 1), "recargado");
}

TEST(Catalogos, TheDeliveredCataloguesLoadCleanly)
{
    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cajas;
    // Covers the four catalogue numbers, COMUN to TUNEL.
    for (int c = 0; c < 4; c++)
        EXPECT_EQ(CargaMensajes(c), 1) << c;
    EXPECT_THAT(cajas.Texts(), IsEmpty());
    // One known text confirms that the entries can be found as well as loaded.
    EXPECT_STREQ(LeeMensaje(EST, 9, 19), "Debe introducir un valor");
}

} // namespace
