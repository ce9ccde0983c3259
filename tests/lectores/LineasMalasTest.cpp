// Readers that refuse a whole file at its first bad line (the alignment
// table, the vertical alignment, the renumbering of a cross-section file):
// with several bad lines the user is told once, of the first, and nothing of
// the file is used or changed, so no line is passed over unnamed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "data/FicheroRasante.h"
#include "data/NumeracionTransversales.h"
#include "geometria/Punto3D.h"
#include "road/TablaEje.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/data/FicherosPrueba.h"

using namespace ficheros_prueba;

TEST(LineasMalas, AFileRefusedAtItsFirstBadLineNamesThatLineOnce)
{
    ostrel::testing::CatalogosDelPrograma catalogos;
    // Lines 3, 4 and 6 are no records of their kind.
    const std::string eje = "0.000 0.000 0.000 100.0000 0.000 0.000\n"
                            "10.000 10.000 0.000 100.0000 0.000 0.000\n"
                            "20.000 x20 0.000 100.0000 0.000 0.000\n"
                            "30.000 30.000\n"
                            "40.000 40.000 0.000 100.0000 0.000 0.000\n"
                            "50.000 50.000 0.000 1OO.0000 0.000 0.000\n";
    const std::string rasante = "0.000 100.000 0.000 0.000 0.000\n"
                                "10.000 101.000 0.000 0.000 0.000\n"
                                "20.000 1o2.000 0.000 0.000 0.000\n"
                                "30.000 103.000\n"
                                "40.000 104.000 0.000 0.000 0.000\n"
                                "50.000 nan 0.000 0.000 0.000\n";
    const std::string secciones = "10.000 -5.000 100.000\n"
                                  "10.000 5.000 100.000\n"
                                  "10.000 x6 100.000 B\n"
                                  "20.000 -5.000\n"
                                  "20.000 5.000 100.000 A\n"
                                  "20.000 7.000 1OO.000 B\n";
    const struct {
        const char* que;
        const char* nombre;
        const std::string& contenido;
        std::function<int(const char*)> leer;
    } casos[] = {
        {"an alignment table into a list", "obra.eje", eje,
         [](const char* r) {
             Vector<Eje_t> filas;
             return LeerFicheroEje(filas, r);
         }},
        {"an alignment table into a table", "obra.eje", eje,
         [](const char* r) {
             Eje_t filas[7];
             return LeerEjeTabla(filas, r, 7);
         }},
        {"a point of the alignment, as the road stake-out asks", "obra.eje", eje,
         [](const char* r) {
             Punto3D punto;
             return CalcularPuntoPkDesplazamientoFichero(&punto, r, 5.0, 0.0);
         }},
        {"a vertical alignment", "obra.ras", rasante,
         [](const char* r) {
             Ras_t vertices[7];
             return LeerFicheroRasante(vertices, r, 7);
         }},
        {"the renumbering of a cross-section file", "obra.tra", secciones,
         [](const char* r) { return NumerarCodigosTransversales(r); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string ruta = Crear(c.nombre, c.contenido);
        ostrel::testing::MessageBoxRecorder cajas;
        EXPECT_EQ(c.leer(ruta.c_str()), 0) << "the file is refused";
        EXPECT_EQ(cajas.Texts(), std::vector<std::string>{FormatearMensaje(2, 8, 111, 3, ruta)});
        EXPECT_EQ(Contenido(ruta), c.contenido);
    }
}
