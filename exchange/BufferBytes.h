#pragma once
// A growable block of bytes in C memory, grown by whole steps: the JPEG
// readers collect the decoded rows in it.
#include <cstdint>

class BufferBytes {
public:
    explicit BufferBytes(std::int32_t paso);
    ~BufferBytes();
    BufferBytes(const BufferBytes&) = delete;
    BufferBytes& operator=(const BufferBytes&) = delete;

    // Appends `cuantos` bytes; false, the block as it was, when memory runs
    // out or the block would pass the 32-bit sizes.
    bool Anadir(const void* bytes, std::int32_t cuantos);
    void Liberar();

    std::int32_t Capacidad() const { return m_capacidad; }
    std::int32_t Tamano() const { return m_tamano; }
    const unsigned char* Datos() const { return m_datos; }

private:
    bool Crecer();

    std::int32_t m_capacidad = 0;
    std::int32_t m_paso;
    std::int32_t m_tamano = 0;
    unsigned char* m_datos;
};
