#pragma once
// The computations from the field book, run through the harness: the
// program's default settings without the curvature and refraction term, so
// that a test's values can be worked out by hand, angles in gon, the
// program's catalogues, message boxes recorded and dialogs scripted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/Configuracion.h"
#include "app/Unidades.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/app/Catalogos.h"
#include "tests/app/MessageBoxRecorder.h"

namespace ostrel::testing {

class EntornoCalculoLibreta : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::strcpy(RutaConfiguracion, (std::string(PrivateFolder()) + "config.ini").c_str());
        CrearConfiguracionPorDefecto();
        CargarConfiguracion(&ConfiguracionActual);
        ConfiguracionActual.CoefEsfericidad = 0;
        ConfiguracionActual.mostrarBarraEstado = 0;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        dialogos.SetTimeout(20000);
    }

    CatalogosDelPrograma catalogos;
    MessageBoxRecorder cuadros;
    ScriptedDialogs dialogos;
};

} // namespace ostrel::testing
