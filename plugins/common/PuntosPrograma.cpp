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
    p.nombre = Sustituir(ostrel::platform::TrimBlanks(p.nombre), " ,\t\r\n", '_');
    p.codigo = ostrel::platform::TrimBlanks(Sustituir(p.codigo, "\t\r\n", ' '));
    p.marca = Sustituir(ostrel::platform::TrimBlanks(p.marca), " \t\r\n", '_');
    return p;
}

std::string MotivoRechazo(const PuntoPrograma& punto)
{
    // A text cut to its field would be another point's, or another code: two
    // names that differ past the 63rd character would become one. The words
    // name no text: the caller names the line, and a long name in a message
    // box shows only its start.
    const struct {
        const std::string& texto;
        std::size_t largo;
        const char* que;
    } textos[] = {
        {punto.nombre, LARGO_NOMBRE, "el nombre del punto"},
        {punto.codigo, LARGO_CODIGO, "la lista de códigos"},
        {punto.marca, LARGO_MARCA, "la marca"},
    };
    for (const auto& t : textos)
        if (t.texto.size() > t.largo)
            return std::string(t.que) + " tiene " + std::to_string(t.texto.size()) +
                   " caracteres y el fichero de puntos admite " + std::to_string(t.largo);
    CamposPunto campos;
    char linea[LONGITUD_FORMATO_PUNTO];
    ACampos(punto, campos);
    if (!FormatearLineaPunto(linea, campos))
        return "el punto no cabe en una línea del fichero de puntos (" + std::to_string(LONGITUD_MAXIMA_LINEA_REGISTRO) +
               " caracteres) o tiene una coordenada fuera del rango que admite";
    return "";
}

int NombresImportados::Anotar(const std::string& leido)
{
    ++cuenta;
    PuntoPrograma p;
    p.nombre = leido;
    const std::string limpio = ostrel::platform::TrimBlanks(leido);
    const auto [sitio, nuevo] = ajustados.try_emplace(PuntoAjustado(p).nombre, limpio, cuenta);
    return !nuevo && sitio->second.first != limpio ? sitio->second.second : 0;
}

std::string MotivoNombreUnido(const char* que, int otro)
{
    return std::string("el nombre del punto quedaría igual que el ") + que + " " + std::to_string(otro) +
           " (el fichero de puntos guarda los blancos y las comas de un nombre como '_')";
}

bool EscribirPuntosPrograma(const std::string& ruta, const std::vector<PuntoPrograma>& puntos)
{
    std::string texto;
    CamposPunto campos;
    char linea[LONGITUD_FORMATO_PUNTO];
    for (const PuntoPrograma& original : puntos) {
        // As the program writes a point; a point it cannot keep as it is
        // refuses the whole file (the importers have told the user why).
        const PuntoPrograma p = PuntoAjustado(original);
        if (!MotivoRechazo(p).empty())
            return false;
        ACampos(p, campos);
        if (!FormatearLineaPunto(linea, campos))
            return false;
        texto += linea;
    }
    return ostrel::platform::ReplaceFileContents(ruta, texto);
}

} // namespace conversion
