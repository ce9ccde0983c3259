// The record editors show a file's numbers rounded to their fields: a record
// the user did not change is left in the file exactly as it was, whatever
// its decimals, whether it is left by moving or by OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Configuracion.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "datamgmt/CEditarLonDlg.h"
#include "datamgmt/CEditarPeralteDLG.h"
#include "datamgmt/CEditarRasDLG.h"
#include "datamgmt/legacy/CEditarTraDLG.h"
#include "tests/datamgmt/EntornoEditores.h"

using ostrel::testing::AceptarTitulo;
using ostrel::testing::DialogDriver;
using ostrel::testing::DialogScript;
using Filas = std::vector<std::string>;

namespace {

// Vertex 180 holds its values to five and six decimals; the fields show three.
const char* const RASANTE = "0.000 712.500 0.000 0.000 0.000\n"
                            "180.00045 716.10012 3000.12345 51.00211 0.434123\n"
                            "380.000 713.300 0.000 0.000 0.000\n";

struct EditoresSinCambios : ostrel::testing::EntornoEditores {
    EditoresSinCambios()
    {
        Configuracion_t configuracion;
        EXPECT_TRUE(CargarConfiguracion(&configuracion));
        configuracion.TipoAcuerdo = 1;
        EXPECT_TRUE(GuardarConfiguracion(configuracion));
    }
    // The editor of each kind on its file, on its first record.
    template <class D>
    void Abrir(int plantilla, const char* nombre, DialogScript guion)
    {
        D editor;
        Editar(editor, plantilla, nombre, 0, 3, std::move(guion));
    }
};

TEST_F(EditoresSinCambios, ARecordLeftAsShownKeepsItsDecimals)
{
    struct Caso {
        const char* editor;
        const char* nombre;
        const char* contenido;
        std::function<void(EditoresSinCambios&, DialogScript)> abrir;
    };
    const Caso casos[] = {
        {"vertical alignment", "obra.ras", RASANTE,
         [](EditoresSinCambios& e, DialogScript g) { e.Abrir<CEditarRasDLG>(IDD_EDITAR_RASANTE, "obra.ras", g); }},
        {"superelevation", "obra.per", "100.00045 2.12345 -1.500006\n200.000 3.000 -3.000\n",
         [](EditoresSinCambios& e, DialogScript g) {
             e.Abrir<CEditarPeralteDLG>(IDD_EDITAR_PERALTES, "obra.per", g);
         }},
        {"longitudinal profile", "obra.lon", "100.00045 50.00067 A\n200.000 51.000 B\n",
         [](EditoresSinCambios& e, DialogScript g) {
             e.Abrir<CEditarLonDlg>(IDD_EDITAR_LONGITUDINAL, "obra.lon", g);
         }},
        {"bases", "obra.bse", "B1 1000.00045 2000.00067 100.00089 1.00000012 CLAVO\nB2 10.000 20.000 1.000 1.00000000 X\n",
         [](EditoresSinCambios& e, DialogScript g) { e.Abrir<CEditarBaseDLG>(IDD_EDITAR_BASE, "obra.bse", g); }},
        {"cross sections", "obra.tra", "100.00045 -5.123456 50.000067 BORDE\n100.00045 0.000004 50.500123 EJE\n",
         [](EditoresSinCambios& e, DialogScript g) {
             e.Abrir<CEditarTraDLG>(IDD_EDITAR_TRANSVERSAL, "obra.tra", g);
         }},
    };
    // Every way of leaving the first record without changing it (some
    // editors open on the last record).
    const struct {
        const char* como;
        std::function<void(DialogDriver&)> salir;
    } salidas[] = {
        {"moving on and back, then OK",
         [](DialogDriver& d) {
             d.Click(IDC_EDR_PRIMERO);
             d.Click(IDC_EDR_SIGUIENTE);
             d.Click(IDC_EDR_ANTERIOR);
             AceptarTitulo(d);
         }},
        {"OK on it",
         [](DialogDriver& d) {
             d.Click(IDC_EDR_PRIMERO);
             AceptarTitulo(d);
         }},
        {"the last record, then OK",
         [](DialogDriver& d) {
             d.Click(IDC_EDR_PRIMERO);
             d.Click(IDC_EDR_ULTIMO);
             AceptarTitulo(d);
         }},
    };
    for (const Caso& c : casos) {
        for (const auto& s : salidas) {
            SCOPED_TRACE(std::string(c.editor) + ", " + s.como);
            Fichero(c.nombre, c.contenido);
            cuadros.shown.clear();
            c.abrir(*this, [&](DialogDriver& d) { s.salir(d); });
            EXPECT_EQ(Contenido(c.nombre), c.contenido);
            EXPECT_EQ(cuadros.Texts(), Filas{});
        }
    }
}

} // namespace
