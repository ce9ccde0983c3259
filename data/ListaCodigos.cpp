#include "data/ListaCodigos.h"

#include <cstring>

#include "app/Cadenas.h"
#include "app/Mensajes.h"
#include "data/LineasFichero.h"

void RecortarCodigo(char* texto)
{
    if (texto[0] == '\0')
        return;
    QuitarBlancosIniciales(texto);
    QuitarBlancosFinales(texto);
}

void SepararListaCodigos(const char* lista, Vector<codigo_t>& codigos)
{
    codigos.FijarNumElementos(0);
    const char* p = lista;
    while (*p) {
        const std::size_t n = std::strcspn(p, ",\r\n");
        if (n > 0) {
            codigo_t codigo;
            CopiarTexto(codigo.texto, std::string_view(p, n), sizeof codigo.texto - 1);
            codigos.Anadir(codigo);
        }
        p += n;
        if (*p)
            ++p;
    }
}

namespace {

// A line suffix is a blank and the first letter of the suffix's name.
bool TerminaEnSufijo(const char* texto, std::size_t n)
{
    if (n < 2 || texto[n - 2] != ' ')
        return false;
    const char letras[3] = {LeeMensaje(1, 5, 72)[0], LeeMensaje(1, 5, 73)[0], LeeMensaje(1, 8, 205)[0]};
    for (char letra : letras)
        if (letra != '\0' && texto[n - 1] == letra)
            return true;
    return false;
}

} // namespace

int QuitarSufijoCodigo(char* texto)
{
    if (texto[0] == '\0')
        return 0;
    char recortado[256];
    CopiarTexto(recortado, texto, sizeof recortado - 1);
    RecortarCodigo(recortado);
    const std::size_t n = std::strlen(recortado);
    if (!TerminaEnSufijo(recortado, n))
        return 0;
    recortado[n - 2] = '\0';
    std::strcpy(texto, recortado);
    return 1;
}
