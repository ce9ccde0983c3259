// A number typed into a data dialog or a listing's cell is read whole or
// refused: "--", "1.8o" and "1,8" (the comma is no decimal mark here) are
// told with the field's warning, the cursor stays in that field (a cell
// shows its old text again), and nothing is computed or stored from them;
// the file is as it was, byte for byte. A valid number goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "datamgmt/CDibujarPuntosCapas.h"
#include "datamgmt/CEdicionListadoPuntoDlg.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "datamgmt/CEditarEstLevDlg.h"
#include "datamgmt/CEditarLevDlg.h"
#include "datamgmt/CEditarLonDlg.h"
#include "datamgmt/CEditarPeralteDLG.h"
#include "datamgmt/CEditarPosLevDlg.h"
#include "datamgmt/CEditarPunLevDlg.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoRasantes.h"
#include "datamgmt/CListadoResultados.h"
#include "datamgmt/CListadoTransversal.h"
#include "datamgmt/COpCodPunDlg.h"
#include "datamgmt/legacy/CDibujarTraNodoDLG.h"
#include "platform/Dialog.h"
#include "tests/FocoTeclado.h"
#include "tests/datamgmt/EntornoEditores.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
// Named: the test sources are built together, and their tables share names.
namespace numeros_escritos {

const char* const MALOS[] = {"--", "1.8o", "1,8"};

const char* const PUNTOS = "1 10.000 20.000 30.000 BORDE\n";
const char* const BASES = "B1 1000.000 2000.000 100.000 1.00000000 CLAVO\n"
                          "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n";
const char* const PERFIL = "10.000 100.000 EJE\n20.000 101.000 BORDE\n";
const char* const PERALTES = "100.000 2.000 -1.500\n200.000 3.000 -3.000\n";
const char* const LIBRETA = "\nS B1 1.500 0.000\nP 1 321.2345 101.1111 20.000 1.500 BORDE\n";
const char* const RESULTADOS = "12:00:00 1/ 1/2024\t1.0\t2.0\t3.0\tBORDE\tP 7\t1.0\t2.0\t3.0\t0.0\t0.0\t0.0\n";

struct NumerosEscritos : EntornoEditores {
    EstadoEstacion_t estacionAntes = EstadoEstacion;
    int unidadAntes = UnidadAngulos;

    NumerosEscritos()
    {
        UnidadAngulos = 1;
        // The zone asked after a base's X and Y were read.
        dialogos.Allow(IDD_DATO, [](DialogDriver& d) {
            d.SetText(IDC_DATO_VALOR, "30");
            AceptarTitulo(d);
        });
    }
    ~NumerosEscritos() override
    {
        EstadoEstacion = estacionAntes;
        UnidadAngulos = unidadAntes;
    }

    static Lev_t Lectura()
    {
        Lev_t l;
        InicializarLevantamiento(l);
        l.tipo = LEV_PUNTO;
        std::strcpy(l.nombre, "1");
        std::strcpy(l.estacion, "B1");
        l.horizontal = 100.0;
        l.vertical = 100.0;
        l.distancia = 20.0;
        l.alturaPrisma = 1.5;
        std::strcpy(l.codigo, "BORDE");
        return l;
    }

    // A record editor on `nombre`, browsing from its last record.
    template <class Editor>
    std::string Registros(int plantilla, const char* nombre, const char* contenido, DialogScript guion)
    {
        Fichero(nombre, contenido);
        Editor editor;
        Editar(editor, plantilla, nombre, -1, 2, std::move(guion));
        return Contenido(nombre);
    }

    // The full listing of `tipo` on `nombre`: its first row opened in the
    // record's editor (`guion`), then OK, which writes what was changed.
    std::string ListadoCompleto(int tipo, const char* nombre, const char* contenido, DialogScript guion)
    {
        Fichero(nombre, contenido);
        AsignarRutaProyecto(Ruta(nombre).c_str(), tipo == LISTADO_BASES ? 0 : 4);
        CListadoCompletoDlg dialogo;
        dialogo.FijarFichero(tipo, Ruta(nombre).c_str());
        dialogos.Expect(IDD_LISTADO_COMPLETO, [](DialogDriver& d) {
            d.DoubleClick(IDC_LC_LISTA, 0);
            AceptarTitulo(d);
        });
        dialogos.Expect(IDD_EDICION_LISTADO_PUNTO, std::move(guion));
        dialogo.DoModal();
        return Contenido(nombre);
    }
};

// What a flow leaves: the file it may write, or what its caller gets back.
using Abrir = std::function<std::string(NumerosEscritos&, DialogScript)>;

struct Caso {
    const char* etiqueta;
    int plantilla, campo;
    int otro;  // where the user goes on after typing (0: the field is alone)
    DialogScript pulsar;  // what reads the field
    std::vector<std::string> avisos;  // told for a text that is no number
    const char* valido;
    Abrir abrir;
    std::string antes, despues;  // left after a refusal, after the valid number
};

void Aceptar(DialogDriver& d) { AceptarTitulo(d); }

TEST_F(NumerosEscritos, ADialogFieldRefusesATextThatIsNoNumber)
{
    const std::string noNumero = LeeMensaje(2, 9, 20);
    const std::string basesUtm = "B1 1000.000 2000.000 100.000 1.00000000 CLAVO\n"
                                 "B2 500000.000 4500000.000 50.000 0.99960000 HITO\n";
    const Caso casos[] = {
        {"a listed point's X", IDD_EDICION_LISTADO_PUNTO, IDC_ELP_X, IDC_ELP_CODIGO, Aceptar, {noNumero}, "1.8",
         [](auto& t, DialogScript g) { return t.ListadoCompleto(LISTADO_PUNTOS, "obra.pun", PUNTOS, g); }, PUNTOS,
         "1 1.800 20.000 30.000 BORDE \n"},
        {"a listed base's scale factor", IDD_EDICION_LISTADO_PUNTO, IDC_ELP_FACTOR, IDC_ELP_CODIGO,
         Aceptar, {noNumero}, "1.05",
         [](auto& t, DialogScript g) { return t.ListadoCompleto(LISTADO_BASES, "obra.bse", BASES, g); }, BASES,
         "B1 1000.000 2000.000 100.000 1.05000000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n"},
        {"a listed base's X before its UTM factor", IDD_EDICION_LISTADO_PUNTO, IDC_ELP_X, IDC_ELP_CODIGO,
         [](DialogDriver& d) { d.Click(IDC_ELP_UTM); }, {noNumero}, "500000",
         [](auto& t, DialogScript g) {
             return t.ListadoCompleto(LISTADO_BASES, "obra.bse", BASES, [g](DialogDriver& d) {
                 d.SetText(IDC_ELP_Y, "4500000");
                 g(d);
             });
         },
         BASES,
         "B1 500000.000 4500000.000 100.000 0.99960000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n"},
        {"a base's X before its UTM factor", IDD_EDITAR_BASE, IDC_EBA_X, IDC_EBA_CODIGO,
         [](DialogDriver& d) { d.Click(IDC_EBA_UTM); }, {noNumero}, "500000",
         [](auto& t, DialogScript g) {
             return t.template Registros<CEditarBaseDLG>(IDD_EDITAR_BASE, "obra.bse", BASES, g);
         },
         BASES, basesUtm},
        {"the UTM zone of a base", IDD_DATO, IDC_DATO_VALOR, 0, Aceptar, {noNumero}, "30",
         [](auto& t, DialogScript g) {
             t.Fichero("obra.bse", BASES);
             t.dialogos.Expect(IDD_DATO, g);
             CEditarBaseDLG e;
             t.Editar(e, IDD_EDITAR_BASE, "obra.bse", -1, 2, [](DialogDriver& d) {
                 d.Click(IDC_EBA_UTM);
                 CancelarTitulo(d);
             });
             return t.Contenido("obra.bse");
         },
         BASES, basesUtm},
        {"the UTM zone of the bases listing", IDD_DATO, IDC_DATO_VALOR, 0, Aceptar, {noNumero, LeeMensaje(0, 3, 47)},
         "30",
         [](auto& t, DialogScript g) {
             t.Fichero("obra.bse", "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n");
             t.dialogos.Expect(IDD_DATO, g);
             t.tabvix.Guion("m;E|0|0");
             CListadoBases listado(t.Ruta("obra.bse").c_str());
             listado.Mostrar(0);
             listado.GuardarFichero();
             return t.Contenido("obra.bse");
         },
         "B2 500000.000 4500000.000 50.000 1.00000000 HITO\n", "B2 500000.000 4500000.000 50.000 0.99960000 HITO\n"},
        {"a chainage rewritten for the crown", IDD_EDITAR_PERALTES, IDC_EPE_PK, IDC_EPE_IZQUIERDO,
         [](DialogDriver& d) { d.Click(IDC_EPE_BOMBEO); }, {noNumero}, "150",
         [](auto& t, DialogScript g) {
             return t.template Registros<CEditarPeralteDLG>(IDD_EDITAR_PERALTES, "obra.per", PERALTES, g);
         },
         PERALTES, "100.000 2.000 -1.500\n150.000 -2.000 -2.000\n"},
        {"a profile's chainage", IDD_EDITAR_LONGITUDINAL, IDC_ELO_PK, IDC_ELO_CODIGO, Aceptar, {noNumero}, "15",
         [](auto& t, DialogScript g) {
             return t.template Registros<CEditarLonDlg>(IDD_EDITAR_LONGITUDINAL, "obra.lon", PERFIL, g);
         },
         PERFIL, "10.000 100.000 EJE\n15.000 101.000 BORDE\n"},
        {"a field-book reading's distance", IDD_EDITAR_LEV, IDC_EL_DISTANCIA, IDC_EL_CODIGO, Aceptar, {noNumero}, "25",
         [](auto& t, DialogScript g) {
             t.Fichero("obra.lea", LIBRETA);
             t.dialogos.Expect(IDD_EDITAR_LEV, g);
             CEditarLevDlg e;
             std::snprintf(e.RutaFichero, sizeof e.RutaFichero, "%s", t.Ruta("obra.lea").c_str());
             e.FijarRegistroInicial(1);
             e.DoModal();
             return t.Contenido("obra.lea");
         },
         LIBRETA, "\nS B1 1.500 0.000\nP 1 321.2345 101.1111 25.000 1.500 BORDE\n"},
        {"a point reading's pole height", IDD_EDITAR_PUN_LEV, IDC_EPL_ALTURA, IDC_EPL_CODIGO,
         Aceptar, {noNumero}, "1.8",
         [](auto& t, DialogScript g) {
             t.dialogos.Expect(IDD_EDITAR_PUN_LEV, g);
             CEditarPunLevDlg e;
             e.FijarLectura(t.Lectura());
             const int r = static_cast<int>(e.DoModal());
             return FormatearTexto("%d %0.3lf", r, e.Lectura.alturaPrisma);
         },
         "2 1.500", "1 1.800"},
        {"a set-up reading's horizontal angle", IDD_EDITAR_EST_LEV, IDC_EEL_HZ_DIRECTA, IDC_EEL_CODIGO,
         Aceptar, {noNumero}, "150",
         [](auto& t, DialogScript g) {
             t.dialogos.Expect(IDD_EDITAR_EST_LEV, g);
             CEditarEstLevDlg e;
             e.FijarLecturas(t.Lectura(), t.Lectura(), 0);
             const int r = static_cast<int>(e.DoModal());
             return FormatearTexto("%d %0.4lf", r, e.LecturaDirecta.horizontal);
         },
         "2 100.0000", "1 150.0000"},
        {"a set-up's instrument height", IDD_EDITAR_POS_LEV, IDC_PSL_ALTURA, IDC_PSL_CORRECCION,
         Aceptar, {noNumero}, "1.6",
         [](auto& t, DialogScript g) {
             t.dialogos.Expect(IDD_EDITAR_POS_LEV, g);
             CEditarPosLevDlg e;
             Lev_t s;
             InicializarLevantamiento(s);
             s.tipo = LEV_ESTACION;
             std::strcpy(s.nombre, "B1");
             s.horizontal = 1.5;
             e.FijarRegistro(s);
             const int r = static_cast<int>(e.DoModal());
             return FormatearTexto("%d %0.3lf", r, e.Registro.horizontal);
         },
         "2 1.500", "1 1.600"},
        {"a section point's offset", IDD_EDITAR_TRA_PUNTO, IDC_TN_DESPLAZAMIENTO, IDC_TN_CODIGO,
         Aceptar, {noNumero}, "-2.5",
         [](auto& t, DialogScript g) {
             t.dialogos.Expect(IDD_EDITAR_TRA_PUNTO, g);
             CDibujarTraNodoDLG e;
             e.FijarPunto(perfilpk_t{20.0, -3.5, 101.0, "BORDE"});
             const int r = static_cast<int>(e.DoModal());
             return FormatearTexto("%d %0.3lf", r, e.Desplazamiento);
         },
         "2 -3.500", "1 -2.500"},
        {"a code's colour", IDD_OP_COD_PUN, IDC_BDC_COLOR, IDC_BDC_CAPA, Aceptar, {"Número inválido"}, "5",
         [](auto& t, DialogScript g) {
             t.Fichero("obra.bdc", "BORDE 1 L BORDES 3 x\n");
             t.dialogos.Expect(IDD_OP_COD_PUN, g);
             COpCodPunDlg e;
             e.DoModal();
             return t.Contenido("obra.bdc");
         },
         "BORDE 1 L BORDES 3 x\n", "BORDE\t  1\tL\tBORDES\t  5\t\t0.000\n"},
        {"the size of the point symbols", IDD_DIBUJAR_PUNTOS_CAPAS, IDC_DPK_TAMANO, IDC_DPK_NUMERO,
         [](DialogDriver& d) { d.ClickCaptionButton(0); }, {noNumero}, "4",
         [](auto& t, DialogScript g) {
             t.dialogos.Expect(IDD_DIBUJAR_PUNTOS_CAPAS, g);
             CDibujarPuntosCapas e;
             e.FijarOpciones(0, 0, 0, 0, PUNTO_CRUZ, 2);
             const int r = static_cast<int>(e.DoModal());
             return FormatearTexto("%d %d", r, e.Opciones().tamano);
         },
         "2 2", "1 4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        for (const char* malo : MALOS) {
            SCOPED_TRACE(malo);
            cuadros.shown.clear();
            const std::string dejado = c.abrir(*this, [&](DialogDriver& d) {
                d.SetText(c.campo, malo);
                if (c.otro != 0)
                    Enfocar(d, c.otro);
                c.pulsar(d);
                EXPECT_TRUE(platform::IsModalRunning(d.Dialog())) << "the dialog stays on the field";
                EXPECT_TRUE(EsperarFoco(d, c.campo)) << "the cursor back in the field";
                EXPECT_EQ(d.Text(c.campo), malo) << "the text as typed";
                if (malo == MALOS[1])
                    d.SaveScreen("numero_rehusado_" + std::to_string(c.plantilla) + "_" + std::to_string(c.campo));
                d.End(IDCANCEL);
            });
            EXPECT_EQ(cuadros.Texts(), c.avisos);
            EXPECT_EQ(dejado, c.antes);
        }
        cuadros.shown.clear();
        const std::string dejado = c.abrir(*this, [&](DialogDriver& d) {
            d.SetText(c.campo, c.valido);
            c.pulsar(d);
            if (platform::IsModalRunning(d.Dialog()))
                AceptarTitulo(d);
        });
        EXPECT_TRUE(cuadros.Texts().empty()) << ::testing::PrintToString(cuadros.Texts());
        EXPECT_EQ(dejado, c.despues);
    }
}

// The listing of the file shown, then what the grid changed saved.
template <class Listado>
void MostrarYGuardar(const char* ruta)
{
    Listado listado(ruta);
    listado.Mostrar(0);
    listado.GuardarFichero();
}

// A cell of a listing: the plug-in's edit arrives as ModificarCampo. A text
// that is no number is told, the cell shows the record's text again, and
// the file the grid then saves is as it was.
TEST_F(NumerosEscritos, AGridCellRefusesATextThatIsNoNumber)
{
    const std::string noNumero = LeeMensaje(2, 9, 20);
    struct Celda {
        const char* etiqueta;
        const char* fichero;
        std::string contenido;
        int columna;
        const char* mostrado;  // the cell's text, shown again after a refusal
        std::string aviso;
        const char* valido;
        std::string despues;
        void (*listar)(const char* ruta);
    } celdas[] = {
        {"a point's X", "obra.pun", PUNTOS, 1, "10.000", noNumero, "1.8", "1 1.800 20.000 30.000 BORDE \n",
         MostrarYGuardar<CListadoPuntos>},
        {"a base's Y", "obra.bse", BASES, 2, "2000.000", noNumero, "2100",
         "B1 1000.000 2100.000 100.000 1.00000000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n",
         MostrarYGuardar<CListadoBases>},
        {"a base's scale factor", "obra.bse", BASES, 5, "1.0000000", noNumero, "0.9996",
         "B1 1000.000 2000.000 100.000 0.99960000 CLAVO\nB2 500000.000 4500000.000 50.000 1.00000000 HITO\n",
         MostrarYGuardar<CListadoBases>},
        {"a profile's elevation", "obra.lon", PERFIL, 1, "100.000", noNumero, "99.5",
         "10.000 99.500 EJE\n20.000 101.000 BORDE\n",
         MostrarYGuardar<CListadoLongitudinal>},
        {"a superelevation's chainage", "obra.per", PERALTES, 0, "100.000", noNumero, "50",
         "50.000 2.000 -1.500\n200.000 3.000 -3.000\n",
         MostrarYGuardar<CListadoPeraltes>},
        {"a section point's offset", "obra.tra", "10.000 -3.500 99.500 BORDE\n", 1, "-3.500", noNumero, "-4",
         "  10.000   -4.000   99.500 BORDE\n",
         MostrarYGuardar<CListadoTransversal>},
        // The two listings that never write take no such text either.
        {"a vertical alignment's elevation", "obra.ras", "0.000 100.000 0.000 0.000 0.000\n", 1, "100.000", noNumero,
         "101", "0.000 100.000 0.000 0.000 0.000\n",
         [](const char* r) {
             CListadoRasantes listado(r);
             listado.Mostrar(0);
         }},
        {"a staked point's X", "obra.res", RESULTADOS, 2, "1.000", noNumero, "1.5", RESULTADOS,
         MostrarYGuardar<CListadoResultados>},
        {"a code's colour", "obra.bdc", "BORDE 1 L BORDES 3 x\n", 3, "3", "Número inválido", "5",
         "BORDE\t  1\tL\tBORDES\t  5\tx\t0.000\n",
         [](const char*) {
             // The project's library, which the listing finds itself.
             CListadoCodigos listado;
             listado.Mostrar(0);
             listado.GuardarFichero();
         }},
    };
    for (const Celda& c : celdas) {
        SCOPED_TRACE(c.etiqueta);
        for (const char* malo : MALOS) {
            SCOPED_TRACE(malo);
            Fichero(c.fichero, c.contenido);
            cuadros.shown.clear();
            tabvix.Llamadas();
            tabvix.Guion("m;M|0|" + std::to_string(c.columna) + "|" + malo);
            c.listar(Ruta(c.fichero).c_str());
            EXPECT_EQ(cuadros.Texts(), std::vector<std::string>{c.aviso});
            const std::vector<std::string> llamadas = tabvix.Llamadas();
            const std::string devuelta = "ActualizarCelda(1," + std::to_string(c.columna) + "," + c.mostrado + ",)";
            EXPECT_NE(std::find(llamadas.begin(), llamadas.end(), devuelta), llamadas.end()) << "the old text back";
            EXPECT_EQ(Contenido(c.fichero), c.contenido);
        }
        Fichero(c.fichero, c.contenido);
        cuadros.shown.clear();
        tabvix.Guion("m;M|0|" + std::to_string(c.columna) + "|" + c.valido);
        c.listar(Ruta(c.fichero).c_str());
        EXPECT_TRUE(cuadros.Texts().empty()) << ::testing::PrintToString(cuadros.Texts());
        EXPECT_EQ(Contenido(c.fichero), c.despues);
    }
}

} // namespace numeros_escritos
} // namespace ostrel::testing
