// The point input's drawing window: the project's points and bases loaded,
// the information option touched, a point designated, and what comes back.
#include <gtest/gtest.h>

#include <string>

#include "app/Configuracion.h"
#include "cad/BitmapsMenuCAD.h"
#include "cad/CCadDlg.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "stakeout/CadLeerPunto.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"
#include "tests/instrument/BotonesTitulo.h"
#include "tests/stakeout/ProyectoPrueba.h"

namespace ostrel::testing {
namespace {

class CadLeerPunto : public ::testing::Test {
protected:
    CadLeerPunto()
    {
        std::snprintf(RutaConfiguracion, sizeof RutaConfiguracion, "%sconfig.ini", proyecto.carpeta.c_str());
        CrearConfiguracionPorDefecto();
        ConfiguracionActual.mostrarBarraEstado = 0;
        // The project's codes library: without one every load says so.
        const std::string biblioteca = proyecto.carpeta + "obra.bdc";
        platform::ReplaceFileContents(biblioteca, "POZO\t  3\tP\tPOZOS\t  5\t\tpozo\n");
        AsignarRutaProyecto(biblioteca.c_str(), TIPO_CODIGOS);
        CBrenzCAD::OlvidarVisibilidadCapas();
        CBrenzCAD::BorrarVistaEstatica(1);
    }
    ~CadLeerPunto() override
    {
        RutaConfiguracion[0] = '\0';
        CBrenzCAD::BorrarVistaEstatica(1);
    }

    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    ScriptedDialogs dialogos;
    ProyectoPrueba proyecto{"17 100.000 200.000 10.000 BORDE,ARBOL \nA12 110.500 210.250 11.000 POZO \n",
                            "B1 130.000 190.000 51.000 0.99980000 clavo\n"};
};

TEST_F(CadLeerPunto, TheDesignatedPointComesBackWithItsNameCodeAndCoordinates)
{
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        CBrenzCAD& cad = dlg.Dibujo();
        const int info = cad.MenuPrincipal().BuscarOpcion(BMP_INFO);
        cad.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, 24 * info + 12, 12);
        Punto3D p;
        cad.MundoAPantalla(&p, Punto3D{110.5, 210.25, 0});
        cad.ReenviarBotonPulsado(BOTON_IZQUIERDO_PULSADO, static_cast<int>(p.x) - 4,
                                 static_cast<int>(p.y) + cad.AltoMenu() + 3);
        AceptarTitulo(d);
    });
    ElementoDesignado_t elemento{};
    ASSERT_EQ(DesignarElementoCad(&elemento), DESIGNACION_HECHA);
    EXPECT_STREQ(elemento.nombre, "A12");
    EXPECT_STREQ(elemento.valor, "POZO");
    EXPECT_DOUBLE_EQ(elemento.x, 110.5);
    EXPECT_DOUBLE_EQ(elemento.y, 210.25);
    EXPECT_DOUBLE_EQ(elemento.z, 11.0);
    EXPECT_NE(std::string(elemento.informacion).find(LeeMensaje(0, 4, 134)), std::string::npos);

    // Closed without designating, or cancelled.
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        AceptarTitulo(d);
    });
    EXPECT_EQ(DesignarElementoCad(&elemento), DESIGNACION_VACIA);
    dialogos.Expect(IDD_LEYENDO, [](DialogDriver&) {});
    dialogos.Expect(IDD_CAD, [&](DialogDriver& d) {
        auto& dlg = dynamic_cast<CCadDlg&>(d.Dialog());
        ASSERT_TRUE(d.WaitUntil([&] { return !dlg.EstaDibujando(); }, 8000));
        CancelarTitulo(d);
    });
    EXPECT_EQ(DesignarElementoCad(&elemento), DESIGNACION_CANCELADA);
    EXPECT_TRUE(cuadros.shown.empty());
}

} // namespace
} // namespace ostrel::testing
