#pragma once
// Set-up shared by the road and road-data tests: the program's own
// catalogues, a configuration file with a chosen vertical-curve mode, and the
// error boxes shown meanwhile.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/CarpetasPrograma.h"
#include "app/Mensajes.h"
#include "platform/MessageBox.h"
#include "platform/testing/TestEnvironment.h"
#include "app/Configuracion.h"
#include "tests/TestFolders.h"

namespace prueba {

// The catalogues as delivered in resources/msg, so that every text the code
// asks for must exist there.
inline void CargarCatalogos()
{
    std::strcpy(CarpetaMensajes, (ostrel::testing::SourceFolder() + "/resources/msg/").c_str());
    for (int c = 0; c < 4; ++c)
        CargaMensajes(c);
}

// Writes a configuration record whose TipoAcuerdo is `tipo` and points the
// program at it.
inline void UsarConfiguracion(int tipo)
{
    static std::string ruta = std::string(ostrel::testing::PrivateFolder()) + "config.ini";
    Configuracion_t configuracion;
    InicializarConfiguracion(&configuracion);
    configuracion.TipoAcuerdo = tipo;
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::fwrite(&configuracion, sizeof configuracion, 1, f);
    std::fclose(f);
    std::strcpy(RutaConfiguracion, ruta.c_str());
}

inline void QuitarConfiguracion()
{
    std::remove(RutaConfiguracion);
}

// Answers every box with OK and keeps its text, while it lives.
class MensajesError {
public:
    MensajesError()
    {
        ostrel::platform::SetMessageBoxResponder([this](const ostrel::platform::MessageBoxRequest& r) {
            textos_.push_back(r.text);
            return IDOK;
        });
    }
    ~MensajesError() { ostrel::platform::SetMessageBoxResponder(nullptr); }
    const std::vector<std::string>& Mostrados() const { return textos_; }

private:
    std::vector<std::string> textos_;
};

} // namespace prueba
