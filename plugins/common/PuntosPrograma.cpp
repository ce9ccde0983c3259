#include "plugins/common/PuntosPrograma.h"

#include <cstring>

#include "compartido/LineaPuntos.h"
#include "platform/Files.h"
#include "platform/TextLines.h"
#include "plugins/common/Texto.h"

namespace conversion {

namespace {

constexpr std::size_t LARGO_NOMBRE = sizeof(CamposPunto::nombre) - 1;
constexpr std::size_t LARGO_CODIGO = sizeof(CamposPunto::codigo) - 1;
constexpr std::size_t LARGO_MARCA = sizeof(CamposPunto::marca) - 1;

PuntoPrograma DesdeCampos(const CamposPunto& c)
{
    PuntoPrograma p;
    p.nombre = c.nombre;
    p.x = c.x;
    p.y = c.y;
    p.z = c.z;
    p.codigo = c.codigo;
    p.marca = c.marca;
    return p;
}

void ACampos(const PuntoPrograma& p, CamposPunto& c)
{
    std::memset(&c, 0, sizeof c);
    p.nombre.copy(c.nombre, LARGO_NOMBRE);
    c.x = p.x;
    c.y = p.y;
    c.z = p.z;
    p.codigo.copy(c.codigo, LARGO_CODIGO);
    p.marca.copy(c.marca, LARGO_MARCA);
}

} // namespace

bool LeerPuntosPrograma(const std::string& ruta, std::vector<PuntoPrograma>& puntos)
{
    // The program's own reader: the same record lines, the same parser and
    // the same numbers, so a converter holds exactly the points the program does.
    std::string datos;
    if (!ostrel::platform::ReadFileContents(ruta, datos))
        return false;
    puntos.clear();
    LineasTexto lineas(datos);
    LineaTexto linea;
    char buffer[LONGITUD_BUFFER_REGISTRO];
    CamposPunto campos;
    while (lineas.Siguiente(linea)) {
        if (!EsLineaRegistro(linea))
            continue;
        CopiarLineaRegistro(buffer, linea);
        if (ParsearLineaPuntoFichero(campos, buffer, ruta.c_str()))
            puntos.push_back(DesdeCampos(campos));
    }
    return true;
}

PuntoPrograma PuntoAjustado(const PuntoPrograma& punto)
{
    PuntoPrograma p = punto;
    p.nombre = Sustituir(ostrel::platform::TrimBlanks(p.nombre), " ,\t\r\n", '_').substr(0, LARGO_NOMBRE);
    p.codigo = ostrel::platform::TrimBlanks(Sustituir(p.codigo, "\t\r\n", ' ')).substr(0, LARGO_CODIGO);
    p.marca = Sustituir(ostrel::platform::TrimBlanks(p.marca), " \t\r\n", '_').substr(0, LARGO_MARCA);
    return p;
}

bool EscribirPuntosPrograma(const std::string& ruta, const std::vector<PuntoPrograma>& puntos)
{
    std::string texto;
    CamposPunto campos;
    char linea[LONGITUD_FORMATO_PUNTO];
    for (const PuntoPrograma& original : puntos) {
        // As the program writes a point; a point whose line the program
        // would not read back (too long, say) refuses the whole file.
        ACampos(PuntoAjustado(original), campos);
        if (!FormatearLineaPunto(linea, campos))
            return false;
        texto += linea;
    }
    return ostrel::platform::ReplaceFileContents(ruta, texto);
}

} // namespace conversion
