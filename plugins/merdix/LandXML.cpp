#include "plugins/merdix/LandXML.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include <tinyxml.h>

#include "compartido/CamposNumericos.h"
#include "compartido/LineasTexto.h"
#include "platform/TextLines.h"
#include "plugins/common/Texto.h"

namespace merdix {

namespace {

// The code a point of a cross-section file keeps.
constexpr std::size_t LARGO_CODIGO_SECCION = 256;

struct Vertice {
    double pk = 0.0;
    double cota = 0.0;
    double longitud = 0.0;  // of the parabola centred on it; 0 none
};

// Where a refusal lies: the element's line in the document.
std::string EnLinea(const TiXmlElement* e)
{
    return "Línea " + std::to_string(e->Row()) + " del documento: ";
}

// The numbers of an element's text, blank-separated, each read whole as the
// program reads its files; false, with `aviso` naming the element's line,
// when a word is not such a number.
bool Numeros(const TiXmlElement* e, std::vector<double>& numeros, std::string& aviso)
{
    numeros.clear();
    std::istringstream palabras(e->GetText() ? e->GetText() : "");
    std::string palabra;
    while (palabras >> palabra) {
        double valor;
        if (!LeerCampoReal(palabra, valor)) {
            aviso = EnLinea(e) + conversion::MotivoNoNumero(std::string("un valor de ") + e->Value(), palabra);
            return false;
        }
        numeros.push_back(valor);
    }
    return true;
}

// A number attribute, read whole and within `maximo`: false when it is
// missing (`aviso` left empty) or, with `aviso` naming the element's line,
// not such a number.
bool Atributo(const TiXmlElement* e, const char* nombre, double& valor, std::string& aviso,
              double maximo = VALOR_MAXIMO_CAMPO)
{
    const char* texto = e->Attribute(nombre);
    if (texto == nullptr)
        return false;
    const std::string_view campo = SinBlancos(texto);
    if (LeerCampoReal(campo, valor, maximo))
        return true;
    aviso = EnLinea(e) + conversion::MotivoNoNumero(std::string("el atributo ") + nombre + " de " + e->Value(), campo);
    return false;
}

// The first Alignment of a metric document; nullptr otherwise.
const TiXmlElement* PrimerEje(const TiXmlDocument& documento)
{
    const TiXmlElement* raiz = documento.RootElement();
    if (raiz == nullptr || std::string(raiz->Value()) != "LandXML")
        return nullptr;
    if (const TiXmlElement* unidades = raiz->FirstChildElement("Units")) {
        const TiXmlElement* metrico = unidades->FirstChildElement("Metric");
        const char* longitud = metrico ? metrico->Attribute("linearUnit") : nullptr;
        if (metrico == nullptr || (longitud && std::string(longitud) != "meter"))
            return nullptr;
    }
    const TiXmlElement* ejes = raiz->FirstChildElement("Alignments");
    return ejes ? ejes->FirstChildElement("Alignment") : nullptr;
}

const TiXmlElement* Buscar(const std::string& xml, TiXmlDocument& documento)
{
    // TinyXML steps over a UTF-8 lead byte's whole sequence even where the
    // text ends inside it, up to three bytes past the end: the zeros after
    // the text stop it there.
    const std::string texto = xml + std::string(3, '\0');
    documento.Parse(texto.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return documento.Error() ? nullptr : PrimerEje(documento);
}

bool LeerVertices(const TiXmlElement* perfil, std::vector<Vertice>& vertices, std::string& aviso)
{
    for (const TiXmlElement* e = perfil->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string tipo = e->Value();
        if (tipo == "CircCurve" || tipo == "UnsymParaCurve")
            return false;
        if (tipo != "PVI" && tipo != "ParaCurve")
            continue;
        std::vector<double> numeros;
        Vertice v;
        if (!Numeros(e, numeros, aviso) || numeros.size() != 2)
            return false;
        v.pk = numeros[0];
        v.cota = numeros[1];
        if (tipo == "ParaCurve" && (!Atributo(e, "length", v.longitud, aviso) || v.longitud < 0))
            return false;
        if (!vertices.empty() && v.pk <= vertices.back().pk)
            return false;
        vertices.push_back(v);
    }
    return vertices.size() >= 2 && vertices.front().longitud == 0 && vertices.back().longitud == 0;
}


// The alignment table's rows: the start of each element and the end.
struct Fila {
    double pk = 0.0;
    double x = 0.0;  // easting
    double y = 0.0;  // northing
    double azimut = 0.0;  // gon, clockwise from north
    double parametro = 0.0;
    double radio = 0.0;  // signed: > 0 turning right
};

constexpr double GON_POR_RADIAN = 200.0 / 3.14159265358979323846;
// Gap allowed between an element's end and the next one's start, metres.
constexpr double TOLERANCIA_CONTINUIDAD = 0.005;

// A point child "northing easting [elevation]", as LandXML orders them.
bool Punto(const TiXmlElement* elemento, const char* nombre, double& x, double& y, std::string& aviso)
{
    const TiXmlElement* e = elemento->FirstChildElement(nombre);
    std::vector<double> numeros;
    if (e == nullptr || !Numeros(e, numeros, aviso) || numeros.size() < 2 || numeros.size() > 3)
        return false;
    y = numeros[0];
    x = numeros[1];
    return true;
}

double Azimut(double x1, double y1, double x2, double y2)
{
    const double az = std::atan2(x2 - x1, y2 - y1) * GON_POR_RADIAN;
    return az < 0 ? az + 400.0 : az;
}

double Normalizar(double gon)
{
    gon = std::fmod(gon, 400.0);
    return gon < 0 ? gon + 400.0 : gon;
}

// A radius attribute: its value, 0 for a straight's (no curvature). A
// straight is "INF", or a radius past any the alignment table holds, as
// writers give an endless one a number ("1e+15"); only a number that is no
// finite double at all is refused.
bool Radio(const TiXmlElement* e, const char* atributo, double& radio, std::string& aviso)
{
    const char* texto = e->Attribute(atributo);
    if (texto != nullptr && std::string(texto) == "INF") {
        radio = 0.0;
        return true;
    }
    double valor = 0.0;
    if (!Atributo(e, atributo, valor, aviso, std::numeric_limits<double>::max()) || !(valor > 0))
        return false;
    radio = valor > VALOR_MAXIMO_CAMPO ? 0.0 : valor;
    return true;
}

// +1 clockwise (turning right), -1 counter-clockwise, 0 not said.
int Giro(const TiXmlElement* e)
{
    const char* rot = e->Attribute("rot");
    const std::string giro = rot ? rot : "";
    return giro == "cw" ? 1 : giro == "ccw" ? -1 : 0;
}

double Curvatura(double radio)
{
    return radio == 0.0 ? 0.0 : 1.0 / radio;
}

// One element of the horizontal geometry as the row of its start; its
// length and the end's point and azimuth through `fin`.
bool LeerElemento(const TiXmlElement* e, const Fila* anterior, Fila& fila, Fila& fin, double& longitud,
                  std::string& aviso)
{
    const std::string tipo = e->Value();
    if (!Punto(e, "Start", fila.x, fila.y, aviso) || !Punto(e, "End", fin.x, fin.y, aviso))
        return false;
    if (tipo == "Line") {
        longitud = std::hypot(fin.x - fila.x, fin.y - fila.y);
        fila.azimut = fin.azimut = Azimut(fila.x, fila.y, fin.x, fin.y);
        return longitud > 0;
    }
    const int giro = Giro(e);
    double cx, cy, radio;
    if (tipo == "Curve") {
        // A circular curve's radius is a number: what a spiral takes for a
        // straight is none here.
        if (giro == 0 || !Punto(e, "Center", cx, cy, aviso) || !Atributo(e, "radius", radio, aviso) || !(radio > 0))
            return false;
        const double inicio = Azimut(cx, cy, fila.x, fila.y);
        const double barrido = Normalizar(giro * (Azimut(cx, cy, fin.x, fin.y) - inicio));
        longitud = barrido / GON_POR_RADIAN * radio;
        fila.azimut = Normalizar(inicio + giro * 100.0);
        fila.radio = giro * radio;
        fin.azimut = Normalizar(fila.azimut + giro * barrido);
        return longitud > 0;
    }
    if (tipo == "Spiral") {
        const char* clase = e->Attribute("spiType");
        double radioInicio, radioFin, px, py;
        if (giro == 0 || (clase && std::string(clase) != "clothoid") || !Punto(e, "PI", px, py, aviso)
            || !Radio(e, "radiusStart", radioInicio, aviso) || !Radio(e, "radiusEnd", radioFin, aviso)
            || !Atributo(e, "length", longitud, aviso) || !(longitud > 0))
            return false;
        const double cambio = std::fabs(Curvatura(radioFin) - Curvatura(radioInicio));
        if (cambio == 0.0)
            return false;
        // The table takes a clothoid's start radius from the row before.
        const double previo = anterior ? anterior->radio : 0.0;
        if (std::fabs(previo - giro * radioInicio) > 0.001 * std::max(1.0, radioInicio))
            return false;
        fila.azimut = Azimut(fila.x, fila.y, px, py);
        fila.parametro = std::sqrt(longitud / cambio);
        fila.radio = giro * radioFin;
        // A clothoid turns by L (k1 + k2) / 2.
        const double giroTotal = longitud * (Curvatura(radioInicio) + Curvatura(radioFin)) / 2 * GON_POR_RADIAN;
        fin.azimut = Normalizar(fila.azimut + giro * giroTotal);
        return true;
    }
    return false;
}

} // namespace

bool EjeLandXML(const std::string& xml, std::string& eje, std::string& aviso)
{
    aviso.clear();
    TiXmlDocument documento;
    const TiXmlElement* alineacion = Buscar(xml, documento);
    const TiXmlElement* geometria = alineacion ? alineacion->FirstChildElement("CoordGeom") : nullptr;
    if (geometria == nullptr)
        return false;
    std::vector<Fila> filas;
    Fila fin;
    // Without a start chainage the alignment starts at 0.
    double pk = 0.0;
    if (alineacion->Attribute("staStart") != nullptr && !Atributo(alineacion, "staStart", pk, aviso))
        return false;
    for (const TiXmlElement* e = geometria->FirstChildElement(); e; e = e->NextSiblingElement()) {
        Fila fila;
        Fila finElemento;
        double longitud = 0.0;
        if (!LeerElemento(e, filas.empty() ? nullptr : &filas.back(), fila, finElemento, longitud, aviso))
            return false;
        if (!filas.empty() && std::hypot(fila.x - fin.x, fila.y - fin.y) > TOLERANCIA_CONTINUIDAD)
            return false;
        fila.pk = pk;
        pk += longitud;
        filas.push_back(fila);
        fin = finElemento;
    }
    if (filas.empty())
        return false;
    // The end of the alignment closes the table as a straight's start.
    fin.pk = pk;
    filas.push_back(fin);
    // A start chainage that is no number, or values too large for the
    // lengths and chainages worked out from them, give no table.
    for (const Fila& f : filas)
        for (double v : {f.pk, f.x, f.y, f.azimut, f.parametro, f.radio})
            if (!std::isfinite(v))
                return false;

    eje.clear();
    for (const Fila& f : filas) {
        char linea[1024];
        std::snprintf(linea, sizeof linea, "%14.3lf\t%13.3lf\t%13.3lf\t%10.4lf\t%10.3lf\t%9.3lf\n", f.pk, f.x, f.y,
                      f.azimut, f.parametro, f.radio);
        eje += linea;
    }
    return true;
}

bool RasanteLandXML(const std::string& xml, std::string& rasante, std::string& aviso)
{
    aviso.clear();
    TiXmlDocument documento;
    const TiXmlElement* eje = Buscar(xml, documento);
    const TiXmlElement* perfil = eje ? eje->FirstChildElement("Profile") : nullptr;
    const TiXmlElement* alineacion = perfil ? perfil->FirstChildElement("ProfAlign") : nullptr;
    std::vector<Vertice> vertices;
    if (alineacion == nullptr || !LeerVertices(alineacion, vertices, aviso))
        return false;

    rasante.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertice& v = vertices[i];
        double kv = 0.0, tangente = 0.0, flecha = 0.0;
        if (v.longitud > 0) {
            const Vertice& a = vertices[i - 1];
            const Vertice& b = vertices[i + 1];
            // Grades as ratios; a parabola of length L between them has
            // Kv = L / |g2 - g1| and mid-ordinate L |g2 - g1| / 8.
            const double cambio = std::fabs((b.cota - v.cota) / (b.pk - v.pk) - (v.cota - a.cota) / (v.pk - a.pk));
            if (cambio > 0) {
                kv = v.longitud / cambio;
                tangente = v.longitud / 2;
                flecha = v.longitud * cambio / 8;
            }
            // Grades too steep for a number: no vertical alignment.
            if (!std::isfinite(kv) || !std::isfinite(flecha))
                return false;
        }
        char linea[1024];
        std::snprintf(linea, sizeof linea, "%0.3lf %0.3lf %0.3lf %0.3lf %0.3lf\n", v.pk, v.cota, kv, tangente, flecha);
        rasante += linea;
    }
    return true;
}

bool TransversalesLandXML(const std::string& xml, std::string& transversales, std::string& aviso)
{
    aviso.clear();
    TiXmlDocument documento;
    const TiXmlElement* eje = Buscar(xml, documento);
    const TiXmlElement* secciones = eje ? eje->FirstChildElement("CrossSects") : nullptr;
    if (secciones == nullptr)
        return false;
    transversales.clear();
    for (const TiXmlElement* s = secciones->FirstChildElement("CrossSect"); s; s = s->NextSiblingElement("CrossSect")) {
        double pk;
        if (!Atributo(s, "sta", pk, aviso))
            return false;
        for (const TiXmlElement* superficie = s->FirstChildElement("CrossSectSurf"); superficie;
             superficie = superficie->NextSiblingElement("CrossSectSurf")) {
            const char* nombre = superficie->Attribute("name");
            // The code is one word of the program's Windows-1252, never cut:
            // cut, two surfaces could become one.
            const std::string codigo = conversion::Sustituir(
                ostrel::platform::TrimBlanks(conversion::DeUtf8(nombre ? nombre : "")), " \t\r\n", '_');
            const std::string donde = EnLinea(superficie);
            if (codigo.size() > LARGO_CODIGO_SECCION) {
                aviso = donde + "el nombre de la superficie tiene " + std::to_string(codigo.size()) +
                        " caracteres y el código de un punto de sección admite " +
                        std::to_string(LARGO_CODIGO_SECCION);
                return false;
            }
            for (const TiXmlElement* lista = superficie->FirstChildElement("PntList2D"); lista;
                 lista = lista->NextSiblingElement("PntList2D")) {
                std::vector<double> numeros;
                if (!Numeros(lista, numeros, aviso) || numeros.size() % 2 != 0)
                    return false;
                for (std::size_t i = 0; i < numeros.size(); i += 2) {
                    char linea[1024];
                    std::snprintf(linea, sizeof linea, "%8.3lf %8.3lf %8.3lf ", pk, numeros[i], numeros[i + 1]);
                    // A longer line is no record to the program: its point would be lost.
                    if (std::strlen(linea) + codigo.size() > LONGITUD_MAXIMA_LINEA_REGISTRO) {
                        char punto[128];
                        std::snprintf(punto, sizeof punto, "el punto del PK %0.3lf a %0.3lf", pk, numeros[i]);
                        aviso = donde + punto + " con el nombre de su superficie no cabe en una línea del fichero de " +
                                "secciones (" + std::to_string(LONGITUD_MAXIMA_LINEA_REGISTRO) + " caracteres)";
                        return false;
                    }
                    transversales += linea + codigo + "\n";
                }
            }
        }
    }
    return !transversales.empty();
}

} // namespace merdix
