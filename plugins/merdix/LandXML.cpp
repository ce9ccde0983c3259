#include "plugins/merdix/LandXML.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include <tinyxml.h>

#include "platform/TextLines.h"
#include "plugins/comun/Texto.h"

namespace merdix {

namespace {

struct Vertice {
    double pk = 0.0;
    double cota = 0.0;
    double longitud = 0.0;  // of the parabola centred on it; 0 none
};

// The numbers of an element's text, blank-separated; false when any word
// is not a number.
bool Numeros(const TiXmlElement* e, std::vector<double>& numeros)
{
    numeros.clear();
    std::istringstream palabras(e->GetText() ? e->GetText() : "");
    std::string palabra;
    while (palabras >> palabra) {
        double valor;
        if (!conversion::LeerNumero(palabra, valor))
            return false;
        numeros.push_back(valor);
    }
    return true;
}

// The first Alignment of a metric document; nullptr otherwise.
const TiXmlElement* PrimerEje(const TiXmlDocument& documento)
{
    const TiXmlElement* raiz = documento.RootElement();
    if (raiz == nullptr || std::string(raiz->Value()) != "LandXML")
        return nullptr;
    if (const TiXmlElement* unidades = raiz->FirstChildElement("Units"))
        if (unidades->FirstChildElement("Metric") == nullptr)
            return nullptr;
    const TiXmlElement* ejes = raiz->FirstChildElement("Alignments");
    return ejes ? ejes->FirstChildElement("Alignment") : nullptr;
}

const TiXmlElement* Buscar(const std::string& xml, TiXmlDocument& documento)
{
    documento.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return documento.Error() ? nullptr : PrimerEje(documento);
}

bool LeerVertices(const TiXmlElement* perfil, std::vector<Vertice>& vertices)
{
    for (const TiXmlElement* e = perfil->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string tipo = e->Value();
        if (tipo == "CircCurve" || tipo == "UnsymParaCurve")
            return false;
        if (tipo != "PVI" && tipo != "ParaCurve")
            continue;
        std::vector<double> numeros;
        Vertice v;
        if (!Numeros(e, numeros) || numeros.size() != 2)
            return false;
        v.pk = numeros[0];
        v.cota = numeros[1];
        if (tipo == "ParaCurve" && (e->QueryDoubleAttribute("length", &v.longitud) != TIXML_SUCCESS
                                    || !std::isfinite(v.longitud) || v.longitud < 0))
            return false;
        if (!vertices.empty() && v.pk <= vertices.back().pk)
            return false;
        vertices.push_back(v);
    }
    return vertices.size() >= 2 && vertices.front().longitud == 0 && vertices.back().longitud == 0;
}

} // namespace

bool RasanteLandXML(const std::string& xml, std::string& rasante)
{
    TiXmlDocument documento;
    const TiXmlElement* eje = Buscar(xml, documento);
    const TiXmlElement* perfil = eje ? eje->FirstChildElement("Profile") : nullptr;
    const TiXmlElement* alineacion = perfil ? perfil->FirstChildElement("ProfAlign") : nullptr;
    std::vector<Vertice> vertices;
    if (alineacion == nullptr || !LeerVertices(alineacion, vertices))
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
        }
        char linea[1024];
        std::snprintf(linea, sizeof linea, "%0.3lf %0.3lf %0.3lf %0.3lf %0.3lf\n", v.pk, v.cota, kv, tangente, flecha);
        rasante += linea;
    }
    return true;
}

bool TransversalesLandXML(const std::string& xml, std::string& transversales)
{
    TiXmlDocument documento;
    const TiXmlElement* eje = Buscar(xml, documento);
    const TiXmlElement* secciones = eje ? eje->FirstChildElement("CrossSects") : nullptr;
    if (secciones == nullptr)
        return false;
    transversales.clear();
    for (const TiXmlElement* s = secciones->FirstChildElement("CrossSect"); s; s = s->NextSiblingElement("CrossSect")) {
        double pk;
        if (s->QueryDoubleAttribute("sta", &pk) != TIXML_SUCCESS || !std::isfinite(pk))
            return false;
        for (const TiXmlElement* superficie = s->FirstChildElement("CrossSectSurf"); superficie;
             superficie = superficie->NextSiblingElement("CrossSectSurf")) {
            const char* nombre = superficie->Attribute("name");
            // The code is one word of the program's Windows-1252.
            const std::string codigo = conversion::Sustituir(
                ostrel::platform::TrimBlanks(conversion::DeUtf8(nombre ? nombre : "")), " \t\r\n", '_').substr(0, 256);
            for (const TiXmlElement* lista = superficie->FirstChildElement("PntList2D"); lista;
                 lista = lista->NextSiblingElement("PntList2D")) {
                std::vector<double> numeros;
                if (!Numeros(lista, numeros) || numeros.size() % 2 != 0)
                    return false;
                for (std::size_t i = 0; i < numeros.size(); i += 2) {
                    char linea[1024];
                    std::snprintf(linea, sizeof linea, "%8.3lf %8.3lf %8.3lf ", pk, numeros[i], numeros[i + 1]);
                    transversales += linea + codigo + "\n";
                }
            }
        }
    }
    return !transversales.empty();
}

} // namespace merdix
