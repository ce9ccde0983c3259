// The data-management listings and editors that read a data file when they
// open and write it back when they close, with that read failing half-way
// through the file (the disk answers again at once) and the user then making
// a change that would be written: the file stays byte for byte, and the user
// is told which file could not be read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "alignment/CEditarEjeDLG.h"
#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoCompletoDlg.h"
#include "datamgmt/CListadoLevPos.h"
#include "datamgmt/CListadoLongitudinal.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "datamgmt/CListadoTransversal.h"
#include "datamgmt/COpCodPunDlg.h"
#include "datamgmt/legacy/CEditarTraDLG.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/FalloLectura.h"
#include "tests/datamgmt/EntornoListados.h"
#include "tests/datamgmt/LibretaEjemplo.h"
#include "tests/instrument/BotonesTitulo.h"

namespace ostrel::testing {
namespace lecturas_fallidas {

// A cross-section file of `n` sections of two points: long enough for the
// half that reads to hold whole sections.
std::string Secciones(int n)
{
    std::string texto;
    for (int i = 0; i < n; ++i)
        texto += FormatearTexto("%8.3lf   -5.000  100.000 BD\n%8.3lf    0.000  100.200 EJE\n", 10.0 * i, 10.0 * i);
    return texto;
}

struct LecturasFallidas : EntornoListados {
    ScriptedDialogs dialogos;

    // A listing built on `fichero` while its read fails, then changed and saved as
    // its users do: `cambiar` is what the grid would report.
    template <class Listado>
    std::function<void(FalloLectura&, const std::string&)> Listar(std::function<void(Listado&)> cambiar)
    {
        return [cambiar](FalloLectura& fallo, const std::string& ruta) {
            Listado listado(ruta.c_str());
            fallo.Terminar();
            cambiar(listado);
            listado.Modificado = 1;
            EXPECT_EQ(listado.GuardarFichero(), 0) << "nothing written";
        };
    }
};

TEST_F(LecturasFallidas, AFileNotReadWholeIsNeverWrittenBack)
{
    struct Caso {
        const char* por;
        const char* nombre;
        std::string contenido;
        std::function<void(FalloLectura&, const std::string&)> usar;
    };
    const Caso casos[] = {
        {"bases listing, a base added", "obra.bse",
         "B1 100.000 200.000 10.000 1.00000000 uno\nB2 150.000 200.000 11.000 1.00000000 dos\n",
         Listar<CListadoBases>([](CListadoBases& l) {
             l.AnadirRegistro();
             l.ModificarCampo(0, 0, "B9");
         })},
        {"points listing, a point added", "obra.pun", "1 10.000 20.000 1.000 BORDE\n2 11.000 21.000 1.100 EJE\n",
         Listar<CListadoPuntos>([](CListadoPuntos& l) {
             l.AnadirRegistro();
             l.ModificarCampo(0, 0, "9");
         })},
        {"profile listing, a record added", "obra.lon", "0.000 100.000 inicio\n50.000 101.250 cuneta\n",
         Listar<CListadoLongitudinal>([](CListadoLongitudinal& l) {
             l.AnadirRegistro();
             l.ModificarCampo(0, 2, "nuevo");
         })},
        {"superelevation listing, a record added", "obra.per", "0.000 -2.000 -2.000\n100.000 4.000 -4.000\n",
         Listar<CListadoPeraltes>([](CListadoPeraltes& l) { l.AnadirRegistro(); })},
        {"cross-section listing, a point added", "obra.tra",
         "  10.000   -5.000  100.000 BD\n  10.000    0.000  100.200 EJE\n",
         Listar<CListadoTransversal>([](CListadoTransversal& l) {
             l.AnadirRegistro();
             l.ModificarCampo(0, 3, "EJE");
         })},
        {"codes library listing, a code added", "obra.bdc", "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n",
         [](FalloLectura& fallo, const std::string&) {
             CListadoCodigos listado;
             fallo.Terminar();
             listado.AnadirRegistro();
             listado.ModificarCampo(0, 0, "NUEVO");
             listado.ModificarCampo(0, 2, "CAPA");
             listado.Modificado = 1;
             EXPECT_EQ(listado.GuardarFichero(), 0) << "nothing written";
         }},
        {"field-book listing, a set-up's height changed", "obra.lea", LIBRETA_EJEMPLO,
         [](FalloLectura& fallo, const std::string& ruta) {
             CListadoLevPos listado(ruta.c_str());
             listado.Cargar(VISTA_ESTACIONES, 0);
             fallo.Terminar();
             listado.ModificarCampo(0, 1, "1.700");
             EXPECT_EQ(listado.GuardarFichero(), 1) << "nothing to write";
         }},
        {"full listing of points, accepted", "obra.pun", "1 10.000 20.000 1.000 BORDE\n",
         [this](FalloLectura& fallo, const std::string& ruta) {
             dialogos.Expect(IDD_LISTADO_COMPLETO, [&fallo](DialogDriver& d) {
                 fallo.Terminar();
                 AceptarTitulo(d);
             });
             CListadoCompletoDlg dialogo;
             dialogo.FijarFichero(LISTADO_PUNTOS, ruta.c_str());
             EXPECT_EQ(dialogo.DoModal(), IDOK);
         }},
        {"codes library editor, accepted", "obra.bdc", "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n",
         [this](FalloLectura& fallo, const std::string&) {
             dialogos.Expect(IDD_OP_COD_PUN, [&fallo](DialogDriver& d) {
                 fallo.Terminar();
                 d.SetText(IDC_BDC_CODIGO, "POZO");
                 AceptarTitulo(d);  // the code taken into the list
                 AceptarTitulo(d);
             });
             COpCodPunDlg dialogo;
             EXPECT_EQ(dialogo.DoModal(), IDOK);
         }},
        {"alignment editor, accepted with the question to save answered yes", "obra.eje",
         "0.000 1000.000 2000.000 50.0000 0.000 0.000\n100.000 1070.711 2070.711 50.0000 0.000 0.000\n",
         [this](FalloLectura& fallo, const std::string& ruta) {
             cuadros.answers = {IDYES, IDYES, IDYES};
             dialogos.Expect(IDD_EDITAR_EJE, [&fallo](DialogDriver& d) {
                 fallo.Terminar();
                 AceptarTitulo(d);
             });
             CEditarEjeDLG dialogo;
             std::snprintf(dialogo.FicheroEje, sizeof dialogo.FicheroEje, "%s", ruta.c_str());
             dialogo.Modo = 2;
             dialogo.DoModal();
         }},
        {"cross-section editor: it ends before anything is edited", "obra.tra", Secciones(200),
         [this](FalloLectura& fallo, const std::string& ruta) {
             dialogos.Allow(IDD_EDITAR_TRANSVERSAL, [&fallo](DialogDriver& d) {
                 fallo.Terminar();
                 AceptarTitulo(d);
             });
             CEditarTraDLG editor;
             std::snprintf(editor.RutaFichero, sizeof editor.RutaFichero, "%s", ruta.c_str());
             editor.ModoApertura = 2;
             EXPECT_EQ(editor.DoModal(), -2000);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.por);
        const std::string ruta = Fichero(c.nombre, c.contenido);
        cuadros.shown.clear();
        cuadros.answers.clear();
        {
            FalloLectura fallo(ruta);
            c.usar(fallo, ruta);
        }
        EXPECT_EQ(Contenido(c.nombre), c.contenido);
        // Told first, when the file was read; the alignment editor's own
        // check of the element being typed may follow.
        const std::vector<std::string> textos = cuadros.Texts();
        EXPECT_EQ(textos.empty() ? "" : textos[0], FormatearMensaje(2, 8, 113, ruta.c_str()));
    }
}

} // namespace lecturas_fallidas
} // namespace ostrel::testing
