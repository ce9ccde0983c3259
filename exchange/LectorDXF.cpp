#include "exchange/LectorDXF.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "compartido/CamposNumericos.h"
#include "platform/FileHandle.h"

namespace {

constexpr std::size_t LONGITUD_MAXIMA_LINEA = 255;
constexpr char MARCA_UTF8[] = "\xEF\xBB\xBF";

} // namespace

LectorDXF::~LectorDXF()
{
    Cerrar();
}

bool LectorDXF::Abrir(const char* ruta)
{
    Cerrar();
    m_fichero = ostrel::platform::FileHandle(ruta, "rb");
    if (!m_fichero)
        return false;
    if (std::fseek(m_fichero.Get(), 0, SEEK_END) == 0)
        m_tamano = std::ftell(m_fichero.Get());
    std::fseek(m_fichero.Get(), 0, SEEK_SET);
    m_base = 0;
    m_indice = m_longitud = 0;
    m_posicionValor = m_rechazada = -1;
    return true;
}

void LectorDXF::Cerrar()
{
    m_fichero = {};
    m_tamano = -1;
}

bool LectorDXF::Rellenar()
{
    m_base += static_cast<long long>(m_longitud);
    m_indice = 0;
    m_longitud = std::fread(m_bloque, 1, sizeof m_bloque, m_fichero.Get());
    return m_longitud > 0;
}

void LectorDXF::IrA(long long posicion)
{
    // Entities of one kind lie in file order: most jumps land in the block
    // already read.
    if (posicion >= m_base && posicion <= m_base + static_cast<long long>(m_longitud)) {
        m_indice = static_cast<std::size_t>(posicion - m_base);
        return;
    }
    std::fseek(m_fichero.Get(), static_cast<long>(posicion), SEEK_SET);
    m_base = posicion;
    m_indice = m_longitud = 0;
}

bool LectorDXF::LeerLinea(std::string& linea)
{
    linea.clear();
    if (!m_fichero)
        return false;
    const bool primera = Posicion() == 0;
    bool leido = false;
    for (;;) {
        if (m_indice == m_longitud && !Rellenar())
            break;
        leido = true;
        const char* inicio = m_bloque + m_indice;
        const std::size_t resto = m_longitud - m_indice;
        const auto* salto = static_cast<const char*>(std::memchr(inicio, '\n', resto));
        const std::size_t n = salto != nullptr ? static_cast<std::size_t>(salto - inicio) : resto;
        if (linea.size() < LONGITUD_MAXIMA_LINEA + 1)
            linea.append(inicio, std::min(n, LONGITUD_MAXIMA_LINEA + 1 - linea.size()));
        m_indice += n;
        if (salto != nullptr) {
            m_indice++;
            break;
        }
    }
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    if (primera && linea.compare(0, 3, MARCA_UTF8) == 0)
        linea.erase(0, 3);
    if (linea.size() > LONGITUD_MAXIMA_LINEA)
        linea.resize(LONGITUD_MAXIMA_LINEA);
    return leido;
}

bool LectorDXF::LeerPar(int* codigo, std::string& valor)
{
    if (m_rechazada >= 0)
        return false;
    const long long posicionCodigo = Posicion();
    if (!LeerLinea(m_codigo))
        return false;
    m_posicionValor = Posicion();
    if (!LeerLinea(valor))
        return false;
    if (!LeerCampoEntero(SinBlancos(m_codigo), *codigo, ENTERO16_MINIMO_DXF, ENTERO16_MAXIMO_DXF)) {
        Rechazar(posicionCodigo);
        return false;
    }
    return true;
}

void LectorDXF::Rechazar(long long posicion)
{
    if (m_rechazada < 0)
        m_rechazada = posicion;
}

long long LectorDXF::NumeroLinea(long long posicion, std::string* texto)
{
    if (!m_fichero || std::fseek(m_fichero.Get(), 0, SEEK_SET) != 0)
        return 0;
    // The reading stops here: the block is read afresh by any later jump.
    m_base = 0;
    m_indice = m_longitud = 0;
    long long linea = 1;
    long long inicioLinea = 0;
    for (long long leidos = 0; leidos < posicion;) {
        const std::size_t pedir = static_cast<std::size_t>(std::min<long long>(sizeof m_bloque, posicion - leidos));
        const std::size_t n = std::fread(m_bloque, 1, pedir, m_fichero.Get());
        if (n == 0)
            return 0;
        linea += std::count(m_bloque, m_bloque + n, '\n');
        // The line starts after the last line end read.
        const auto ultimo = std::find(std::make_reverse_iterator(m_bloque + n), std::make_reverse_iterator(m_bloque), '\n');
        if (ultimo.base() != m_bloque)
            inicioLinea = leidos + (ultimo.base() - m_bloque);
        leidos += static_cast<long long>(n);
    }
    std::fseek(m_fichero.Get(), 0, SEEK_SET);
    if (texto != nullptr) {
        IrA(inicioLinea);
        LeerLinea(*texto);
        IrA(0);
    }
    return linea;
}

bool EsNombreDXF(const std::string& linea, const char* nombre)
{
    std::size_t a = 0, b = linea.size();
    while (a < b && (linea[a] == ' ' || linea[a] == '\t'))
        a++;
    while (b > a && (linea[b - 1] == ' ' || linea[b - 1] == '\t'))
        b--;
    if (b - a != std::strlen(nombre))
        return false;
    for (std::size_t i = a; i < b; i++) {
        const int x = std::tolower(static_cast<unsigned char>(linea[i]));
        if (x != std::tolower(static_cast<unsigned char>(nombre[i - a])))
            return false;
    }
    return true;
}
