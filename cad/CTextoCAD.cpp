#include "cad/CTextoCAD.h"

#include <cmath>
#include <cstring>

#include "cad/CBrenzCAD.h"

CTextoCAD::CTextoCAD()
{
    m_tamano = 12;
    ActualizarExtension();
}

CTextoCAD::CTextoCAD(const Punto3D& ancla, const char* texto) : m_ancla(ancla), m_texto(texto ? texto : "")
{
    m_tamano = 12;
    ActualizarExtension();
}

void CTextoCAD::ActualizarExtension()
{
    const Punto3D p{m_ancla.x, m_ancla.y, 0.0};
    m_extension = RectanguloEnvolvente(p, p);
}

void CTextoCAD::Liberar()
{
    std::string().swap(m_texto);
    std::string().swap(m_fuente);
    CItemCAD::Liberar();
}

CTextoCAD* CTextoCAD::FijarPunto(const Punto3D& ancla)
{
    m_ancla = ancla;
    ActualizarExtension();
    return this;
}

void CTextoCAD::ObtenerTexto(char* destino) const
{
    std::strcpy(destino, m_texto.c_str());
}

CTextoCAD* CTextoCAD::FijarTexto(const char* texto)
{
    m_texto = texto ? texto : "";
    ActualizarExtension();
    return this;
}

CTextoCAD* CTextoCAD::FijarFuente(const char* fuente)
{
    m_fuente = fuente ? fuente : "";
    return this;
}

CTextoCAD* CTextoCAD::FijarNegrita(bool negrita)
{
    m_peso = negrita ? FW_BOLD : FW_NORMAL;
    return this;
}

CTextoCAD* CTextoCAD::FijarAlineacion(int alineacion)
{
    m_alineacion = alineacion == ALINEACION_IZQUIERDA || alineacion == ALINEACION_DERECHA ? alineacion
                                                                                          : ALINEACION_CENTRO;
    return this;
}

CTextoCAD* CTextoCAD::FijarCursiva(bool cursiva)
{
    m_cursiva = cursiva ? 1 : 0;
    return this;
}

CTextoCAD* CTextoCAD::FijarSubrayado(bool subrayado)
{
    m_subrayado = subrayado ? 1 : 0;
    return this;
}

CTextoCAD* CTextoCAD::FijarFondoTransparente(bool transparente)
{
    m_fondoTransparente = transparente ? 1 : 0;
    return this;
}

CTextoCAD* CTextoCAD::FijarAngulo(double grados)
{
    m_angulo = grados;
    return this;
}

CTextoCAD* CTextoCAD::FijarDC(CDC* dc)
{
    m_dc = dc;
    return this;
}

CTextoCAD* CTextoCAD::FijarAlturaEnMundo(bool enMundo)
{
    m_alturaEnMundo = enMundo ? 1 : 0;
    return this;
}

CTextoCAD* CTextoCAD::FijarAlturaMundo(double metros)
{
    m_alturaMundo = metros;
    return this;
}

void CTextoCAD::Dibujar(CBrenzCAD* ventana)
{
    if (!EstaEnVista(ventana) || m_texto.empty())
        return;
    CDC* dc = m_dc ? m_dc : ventana->DCDibujo();
    m_dc = nullptr;
    dc->SetTextColor(ColorDibujo(ventana));
    // The mode persists on the context: a text that asks for its background
    // sets it, or it would inherit a transparent one from the item before
    // and a new value drawn over an old one would leave both readable.
    dc->SetBkMode(m_fondoTransparente ? TRANSPARENT : OPAQUE);

    double pixeles = m_tamano;
    if (m_alturaEnMundo) {
        int ancho, alto;
        ventana->TamanoVentana(&ancho, &alto);
        const double altoVista = ventana->VentanaVista().Alto();
        pixeles = altoVista > 0.0 ? 2.0 * m_alturaMundo * alto / altoVista : 0.0;
    }
    // Told before the height becomes a whole number: a world height of any
    // size, or none, never overflows it.
    if (!(pixeles >= ALTURA_MINIMA_TEXTO && pixeles <= ALTURA_MAXIMA_TEXTO))
        return;
    const int altura = static_cast<int>(pixeles);

    // The angle within a turn, in the tenths of a degree a font takes.
    const double grados = std::isfinite(m_angulo) ? std::fmod(m_angulo, 360.0) : 0.0;
    // The window keeps one font per look, so no drawing creates one.
    CFont* fuente = ventana->Fuente(altura, static_cast<int>(grados * 10.0), m_peso, m_cursiva != 0,
                                    m_subrayado != 0, m_fuente.empty() ? FUENTE_POR_DEFECTO : m_fuente.c_str());
    CFont* anterior = dc->SelectObject(fuente);
    const CPoint p = PosicionVentana(m_ancla, ventana);
    CRect caja(p.x, p.y, p.x + static_cast<int>(m_texto.size()) * altura, p.y + altura);
    UINT formato = DT_NOCLIP | DT_NOPREFIX;
    if (m_alineacion == ALINEACION_DERECHA)
        formato |= DT_RIGHT;
    else if (m_alineacion == ALINEACION_CENTRO)
        formato |= DT_CENTER;
    dc->DrawText(m_texto.c_str(), static_cast<int>(m_texto.size()), &caja, formato);
    dc->SelectObject(anterior);
}
