#include "cad/CPuntoCAD.h"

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
    // A label whose anchor lies outside the view is left out, as a text item
    // at that world point would be.
    Punto3D mundo;
    ventana->PantallaAMundo(&mundo, Punto3D{static_cast<double>(p.x), static_cast<double>(p.y), 0.0});
    if (!ventana->PuntoEnVista(mundo))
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
    const CListaCapas& capas = ventana->Capas();
    const int l = m_tamanoEtiquetas, x = p.x + separacion;
    if (!m_nombre.empty() && capas.Visible(ventana->NombreCapaNombres()))
        DibujarEtiqueta(ventana, CPoint(x, p.y - l), m_nombre.c_str(), l, ventana->ColorContraste());
    if (capas.Visible(ventana->NombreCapaCotas())) {
        char cota[64];
        std::snprintf(cota, sizeof cota, "%0.3lf", m_punto.z);
        DibujarEtiqueta(ventana, CPoint(x, p.y), cota, l, ColorTablaACI(ACI_COTA));
    }
    if (!m_codigo.empty() && capas.Visible(ventana->NombreCapaCodigos()))
        DibujarEtiqueta(ventana, CPoint(x, p.y + l), m_codigo.c_str(), l, ColorTablaACI(ACI_CODIGO));
    // A point without a symbol layer of its own follows its code's layer.
    if (m_capaSimbolo[0] == '\0')
        FijarCapaSimbolo(m_codigo.c_str());
    if (!m_fuenteSimbolo.empty() && !m_textoSimbolo.empty() && capas.Visible(m_capaSimbolo))
        DibujarEtiqueta(ventana, CPoint(p.x - l / 2, p.y - l / 2), m_textoSimbolo.c_str(), ventana->TamanoTexto(),
                        ColorTablaACI(ACI_CODIGO), m_fuenteSimbolo.c_str());
}

void CPuntoCAD::InfoConEtiqueta(InfoElementoCAD* info, const char* etiquetaNombre) const
{
    char coordenadas[LONGITUD_TEXTO_INFO];
    TextoCoordenadas(coordenadas, sizeof coordenadas);
    const std::string texto = FormatearTexto("%s: %s\n%s\n%s: %s", etiquetaNombre, m_nombre.c_str(), coordenadas,
                                             LeeMensaje(0, 1, 71), m_codigo.c_str());
    InfoPunto(info, texto.c_str(), m_codigo.c_str());
}

void CPuntoCAD::Info(InfoElementoCAD* info, const Punto3D&, CBrenzCAD*)
{
    InfoConEtiqueta(info, LeeMensaje(0, 1, 85));
}
