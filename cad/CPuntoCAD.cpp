#include "cad/CPuntoCAD.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CTextoCAD.h"
#include "cad/InfoElementoCAD.h"

namespace {
// Colour indices of the height and code labels and of the code symbol.
constexpr int ACI_COTA = 1;
constexpr int ACI_CODIGO = 5;
} // namespace

void DibujarEtiqueta(CBrenzCAD* ventana, CPoint p, const char* texto, int altura, COLORREF color,
                     const char* fuente, bool negrita, bool alturaEnMundo)
{
    // A label whose anchor lies off the drawing is left out, as a text item
    // at that point would be. Told in pixels: on a turned map the world point
    // of an edge pixel can round to just outside the view.
    int ancho, alto;
    ventana->TamanoDibujo(&ancho, &alto);
    if (p.x < 0 || p.x >= ancho || p.y < 0 || p.y >= alto)
        return;
    CTextoCAD t(Punto3D{static_cast<double>(p.x), static_cast<double>(p.y), 0.0}, texto);
    t.FijarCoordenadasMundo(false);
    t.FijarTamano(altura);
    t.FijarColor(color);
    if (fuente != nullptr)
        t.FijarFuente(fuente);
    t.FijarNegrita(negrita);
    t.FijarAlturaEnMundo(alturaEnMundo);
    t.Dibujar(ventana);
}

EtiquetasPunto EtiquetasPuntoVisibles(CBrenzCAD* ventana)
{
    EtiquetasPunto visibles;
    if (!ventana->EtiquetasVisibles())
        return visibles;
    const CListaCapas& capas = ventana->Capas();
    visibles.nombres = capas.Visible(ventana->NombreCapaNombres()) != 0;
    visibles.cotas = capas.Visible(ventana->NombreCapaCotas()) != 0;
    visibles.codigos = capas.Visible(ventana->NombreCapaCodigos()) != 0;
    return visibles;
}

namespace {

// One line of a point's labels: its text, its top relative to the point
// (pixels, down), its colour; a point has at most three, top to bottom.
struct LineaEtiqueta {
    const char* texto;
    int dy;
    COLORREF color;
};
struct LineasEtiqueta {
    LineaEtiqueta linea[3];
    int n = 0;
    void Anadir(const LineaEtiqueta& l) { linea[n++] = l; }
    const LineaEtiqueta* begin() const { return linea; }
    const LineaEtiqueta* end() const { return linea + n; }
};

int AnchoEtiqueta(CBrenzCAD* ventana, const char* texto, int altura)
{
    CDC* dc = ventana->DCDibujo();
    if (dc == nullptr)
        return 0;
    CFont* anterior = dc->SelectObject(ventana->Fuente(altura, 0, FW_NORMAL, false, false, FUENTE_POR_DEFECTO));
    const int ancho = dc->GetTextExtent(texto, static_cast<int>(std::strlen(texto))).cx;
    dc->SelectObject(anterior);
    return ancho;
}

// The labels of a point on the drawing stay whole on it: moved down from its
// top (below the host's band of texts) or up from its bottom, and set left
// of the point when they would run past the right edge. `x` is their left
// edge, `dy` their vertical shift. A point off the drawing keeps them as they
// are.
void EtiquetasDentroDelDibujo(CBrenzCAD* ventana, CPoint p, int separacion, int l,
                              const LineasEtiqueta& lineas, int* x, int* dy)
{
    int ancho, alto;
    ventana->TamanoDibujo(&ancho, &alto);
    const int techo = ventana->FranjaTextos();
    if (lineas.n == 0 || p.x < 0 || p.x >= ancho || p.y < techo || p.y >= alto)
        return;
    const int arriba = p.y + lineas.linea[0].dy, abajo = p.y + lineas.linea[lineas.n - 1].dy + l;
    if (arriba < techo)
        *dy = techo - arriba;
    else if (abajo > alto)
        *dy = std::max(techo - arriba, alto - abajo);
    // No letter is wider than the text's height: most labels need no measure.
    std::size_t letras = 0;
    for (const LineaEtiqueta& linea : lineas)
        letras = std::max(letras, std::strlen(linea.texto));
    if (*x + static_cast<int>(letras) * l <= ancho)
        return;
    int w = 0;
    for (const LineaEtiqueta& linea : lineas)
        w = std::max(w, AnchoEtiqueta(ventana, linea.texto, l));
    if (*x + w <= ancho)
        return;
    *x = p.x - separacion - w;
    if (*x < 0)
        *x = std::max(0, ancho - w);
}

} // namespace

void DibujarEtiquetasPunto(CBrenzCAD* ventana, CPoint p, int separacion, int tamano, const EtiquetasPunto& visibles,
                           const TextosPunto& textos, bool simboloVisible)
{
    const int l = tamano;
    char cota[64];
    std::snprintf(cota, sizeof cota, "%0.3lf", textos.cota);
    LineasEtiqueta lineas;
    if (textos.nombre[0] != '\0' && visibles.nombres)
        lineas.Anadir({textos.nombre, -l, ventana->ColorContraste()});
    if (visibles.cotas)
        lineas.Anadir({cota, 0, ColorTablaACI(ACI_COTA)});
    if (textos.codigo[0] != '\0' && visibles.codigos)
        lineas.Anadir({textos.codigo, l, ColorTablaACI(ACI_CODIGO)});
    int x = p.x + separacion, dy = 0;
    EtiquetasDentroDelDibujo(ventana, p, separacion, l, lineas, &x, &dy);
    for (const LineaEtiqueta& linea : lineas)
        DibujarEtiqueta(ventana, CPoint(x, p.y + linea.dy + dy), linea.texto, l, linea.color);
    if (textos.fuenteSimbolo[0] != '\0' && textos.textoSimbolo[0] != '\0' && simboloVisible)
        DibujarEtiqueta(ventana, CPoint(p.x - l / 2, p.y - l / 2), textos.textoSimbolo, ventana->TamanoTexto(),
                        ColorTablaACI(ACI_CODIGO), textos.fuenteSimbolo);
}

void InfoPuntoTopografico(InfoElementoCAD* info, const char* etiquetaNombre, const char* nombre, const Punto3D& punto,
                          const char* codigo)
{
    char coordenadas[LONGITUD_TEXTO_INFO];
    std::snprintf(coordenadas, sizeof coordenadas, LeeMensaje(0, 8, 58), punto.x, punto.y, punto.z);
    const std::string texto = FormatearTexto("%s: %s\n%s\n%s: %s", etiquetaNombre, nombre, coordenadas,
                                             LeeMensaje(0, 1, 71), codigo);
    info->detalle.Reiniciar();
    info->tipo = info->AnadirDetalle(nombre, punto.x, punto.y, punto.z, codigo);
    info->x = punto.x;
    info->y = punto.y;
    info->FijarTexto(texto.c_str());
}

CPuntoCAD::CPuntoCAD() : CPuntoCAD(Punto3D{}) {}

CPuntoCAD::CPuntoCAD(const Punto3D& punto) : CPtCAD(punto)
{
    m_simbolo = SIMBOLO_CRUZ;
    m_tamano = 2;
    m_grosor = 2;
    m_capaSimbolo[0] = '\0';
}

CPuntoCAD::CPuntoCAD(const Punto3D& punto, const char* nombre) : CPuntoCAD(punto)
{
    FijarNombre(nombre);
}

CPuntoCAD::CPuntoCAD(const Punto3D& punto, const char* nombre, const char* codigo) : CPuntoCAD(punto, nombre)
{
    FijarCodigo(codigo);
}

CPuntoCAD::CPuntoCAD(const Punto3D& punto, const char* nombre, const char* codigo, const char* textoSimbolo,
                     const char* fuenteSimbolo, const char* capaSimbolo)
    : CPuntoCAD(punto, nombre, codigo)
{
    FijarTextoSimboloCodigo(textoSimbolo);
    FijarFuenteSimboloCodigo(fuenteSimbolo);
    FijarCapaSimbolo(capaSimbolo);
}

void CPuntoCAD::Liberar()
{
    std::string().swap(m_codigo);
    std::string().swap(m_textoSimbolo);
    std::string().swap(m_fuenteSimbolo);
}

void CPuntoCAD::ObtenerCodigo(char* destino) const
{
    std::strcpy(destino, m_codigo.c_str());
}

CPuntoCAD* CPuntoCAD::FijarCodigo(const char* codigo)
{
    m_codigo = codigo ? codigo : "";
    return this;
}

void CPuntoCAD::TextoSimboloCodigo(char* destino) const
{
    std::strcpy(destino, m_textoSimbolo.c_str());
}

CPuntoCAD* CPuntoCAD::FijarTextoSimboloCodigo(const char* texto)
{
    m_textoSimbolo = texto ? texto : "";
    return this;
}

void CPuntoCAD::FuenteSimboloCodigo(char* destino) const
{
    std::strcpy(destino, m_fuenteSimbolo.c_str());
}

CPuntoCAD* CPuntoCAD::FijarFuenteSimboloCodigo(const char* fuente)
{
    m_fuenteSimbolo = fuente ? fuente : "";
    return this;
}

CPuntoCAD* CPuntoCAD::FijarCapaSimbolo(const char* capa)
{
    std::snprintf(m_capaSimbolo, sizeof m_capaSimbolo, "%s", capa ? capa : "");
    return this;
}

CPuntoCAD* CPuntoCAD::FijarTamanoEtiquetas(int pixeles)
{
    m_tamanoEtiquetas = pixeles;
    return this;
}

void CPuntoCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana))
        return;
    const CPoint p = PosicionVentana(m_punto, ventana);
    DibujarSimbolo(ventana, p, true);
    DibujarEtiquetas(ventana, p, m_tamanoEtiquetas / 2);
}

void CPuntoCAD::DibujarEtiquetas(CBrenzCAD* ventana, CPoint p, int separacion)
{
    if (!ventana->EtiquetasVisibles())
        return;
    const EtiquetasPunto visibles = EtiquetasPuntoVisibles(ventana);
    // A point without a symbol layer of its own follows its code's layer.
    if (m_capaSimbolo[0] == '\0')
        FijarCapaSimbolo(m_codigo.c_str());
    const TextosPunto textos{m_nombre.c_str(), m_punto.z, m_codigo.c_str(), m_textoSimbolo.c_str(),
                             m_fuenteSimbolo.c_str()};
    DibujarEtiquetasPunto(ventana, p, separacion, m_tamanoEtiquetas, visibles, textos,
                          ventana->Capas().Visible(m_capaSimbolo) != 0);
}

void CPuntoCAD::InfoConEtiqueta(InfoElementoCAD* info, const char* etiquetaNombre) const
{
    InfoPuntoTopografico(info, etiquetaNombre, m_nombre.c_str(), m_punto, m_codigo.c_str());
}

void CPuntoCAD::Info(InfoElementoCAD* info, const Punto3D&, CBrenzCAD*)
{
    InfoConEtiqueta(info, LeeMensaje(0, 1, 85));
}
