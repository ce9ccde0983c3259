/*
 * Collects bytes in one malloc block. An append first grows the capacity by whole steps until the
 * new bytes fit, then copies them behind the old ones and only then advances the size.
 */
#include "exchange/BufferBytes.h"

#include <cstdlib>
#include <cstring>
#include <limits>

BufferBytes::BufferBytes(std::int32_t paso)
    : m_paso(paso), m_datos(static_cast<unsigned char*>(std::malloc(1)))
{
}

BufferBytes::~BufferBytes()
{
    Liberar();
}

bool BufferBytes::Crecer()
{
    // A step below 1 would leave the loop in Anadir without an end, and subtracting from the
    // maximum tests the sum without overflowing it.
    if (m_paso < 1 || m_capacidad > std::numeric_limits<std::int32_t>::max() - m_paso)
        return false;
    auto* nuevo = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(m_capacidad + m_paso)));
    if (nuevo == nullptr)
        return false;
    if (m_tamano > 0)
        std::memcpy(nuevo, m_datos, static_cast<std::size_t>(m_tamano));
    std::free(m_datos);
    m_datos = nuevo;
    m_capacidad += m_paso;
    return true;
}

bool BufferBytes::Anadir(const void* bytes, std::int32_t cuantos)
{
    if (cuantos < 0 || m_tamano > std::numeric_limits<std::int32_t>::max() - cuantos)
        return false;
    // With steps of 100, 90 bytes held and 150 more, the capacity goes from 100 to 300.
    while (m_tamano + cuantos > m_capacidad)
        if (!Crecer())
            return false;
    if (cuantos > 0)
        std::memcpy(m_datos + m_tamano, bytes, static_cast<std::size_t>(cuantos));
    m_tamano += cuantos;
    return true;
}

void BufferBytes::Liberar()
{
    std::free(m_datos);
    m_datos = nullptr;
    m_capacidad = m_tamano = 0;
}
