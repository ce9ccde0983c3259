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

void DibujarEtiquetasPunto(CBrenzCAD* ventana, CPoint p, int separacion, int tamano, const EtiquetasPunto& visibles,
                           const TextosPunto& textos, bool simboloVisible)
{
    const int l = tamano, x = p.x + separacion;
    if (textos.nombre[0] != '\0' && visibles.nombres)
        DibujarEtiqueta(ventana, CPoint(x, p.y - l), textos.nombre, l, ventana->ColorContraste());
    if (visibles.cotas) {
        char cota[64];
        std::snprintf(cota, sizeof cota, "%0.3lf", textos.cota);
        DibujarEtiqueta(ventana, CPoint(x, p.y), cota, l, ColorTablaACI(ACI_COTA));
    }
    if (textos.codigo[0] != '\0' && visibles.codigos)
        DibujarEtiqueta(ventana, CPoint(x, p.y + l), textos.codigo, l, ColorTablaACI(ACI_CODIGO));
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
