/*
 * Trims, tests, cuts and extends code texts in place, and splits lists of them. A suffix here is a
 * blank and one letter at the end, the letter coming from the message catalogue. The configured
 * SufCodigo is a separate mark, put in front of a code and used as a separator when cutting; both
 * functions that use it reload the shared ConfiguracionLeida first. Texts that are extended need
 * room for 256 bytes.
 */
#include "data/ListaCodigos.h"

#include <cctype>
#include <cstring>

#include "app/Cadenas.h"
#include "app/Configuracion.h"
#include "app/Mensajes.h"
#include "data/LineasFichero.h"

namespace {

constexpr int LONGITUD_CODIGO = 256;

bool EsEspacio(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A text ending in a blank and `letra`, trailing white space not counted.
int TerminaEnLetra(const char* texto, char letra)
{
    std::size_t n = std::strlen(texto);
    while (n > 0 && EsEspacio(texto[n - 1]))
        --n;
    // With letter X, "AB X " passes and "ABX" does not; an empty catalogue text gives '\0', which
    // matches nothing.
    return letra != '\0' && n >= 2 && texto[n - 1] == letra && texto[n - 2] == ' ' ? 1 : 0;
}

char LetraSufijo(int grupo, int numero) { return LeeMensaje(1, grupo, numero)[0]; }

void AnadirSufijo(char* texto, int grupo, int numero)
{
    // Trimming takes off any final blank and none is added back, so the catalogue text must bring
    // the blank the suffix tests look for.
    RecortarCodigo(texto);
    const std::size_t n = std::strlen(texto);
    CopiarTexto(texto + n, LeeMensaje(1, grupo, numero), LONGITUD_CODIGO - 1 - static_cast<int>(n));
}

// The text becomes its first piece between any of `separadores`; unchanged
// when it holds none.
void PrimeraPieza(char* texto, const char* separadores)
{
    // Leading separators are skipped first, so ",A,B" gives "A"; the piece may overlap its new
    // place, hence memmove.
    const char* p = texto + std::strspn(texto, separadores);
    const std::size_t n = std::strcspn(p, separadores);
    if (n == 0)
        return;
    std::memmove(texto, p, n);
    texto[n] = '\0';
}

} // namespace

void QuitarEspaciosFinales(char* texto)
{
    std::size_t n = std::strlen(texto);
    while (n > 0 && EsEspacio(texto[n - 1]))
        --n;
    texto[n] = '\0';
}

void QuitarEspaciosIniciales(char* texto)
{
    std::size_t i = 0;
    while (texto[i] && EsEspacio(texto[i]))
        ++i;
    // An all-blank text is left alone here; in RecortarCodigo the trailing trim then empties it.
    if (texto[i] == '\0' || i == 0)
        return;
    std::memmove(texto, texto + i, std::strlen(texto + i) + 1);
}

void RecortarCodigo(char* texto)
{
    if (texto[0] == '\0')
        return;
    QuitarEspaciosIniciales(texto);
    QuitarEspaciosFinales(texto);
}

int TieneSufijoInicio(const char* texto) { return TerminaEnLetra(texto, LetraSufijo(5, 72)); }
int TieneSufijoFin(const char* texto) { return TerminaEnLetra(texto, LetraSufijo(5, 73)); }
int TieneSufijoCierre(const char* texto) { return TerminaEnLetra(texto, LetraSufijo(8, 205)); }

int TieneSufijoCodigo(char* texto)
{
    if (texto[0] == '\0')
        return 0;
    // The caller's text stays trimmed even when the answer is 0, which is why QuitarSufijoCodigo
    // tests a copy.
    RecortarCodigo(texto);
    return TieneSufijoInicio(texto) || TieneSufijoFin(texto) || TieneSufijoCierre(texto) ? 1 : 0;
}

int QuitarSufijoCodigo(char* texto)
{
    if (texto[0] == '\0')
        return 0;
    char recortado[LONGITUD_CODIGO];
    CopiarTexto(recortado, texto, LONGITUD_CODIGO - 1);
    if (!TieneSufijoCodigo(recortado))
        return 0;
    // The trimmed copy is known to end in blank and letter, so two characters go: "AB X" becomes
    // "AB".
    recortado[std::strlen(recortado) - 2] = '\0';
    std::strcpy(texto, recortado);
    return 1;
}

void AnadirSufijoInicio(char* texto) { AnadirSufijo(texto, 8, 46); }
void AnadirSufijoFin(char* texto) { AnadirSufijo(texto, 8, 47); }
void AnadirSufijoCierre(char* texto) { AnadirSufijo(texto, 8, 206); }

int CodigoSinSufijo(char* texto)
{
    if (!CargarConfiguracion(&ConfiguracionLeida) || ConfiguracionLeida.SufCodigo[0] == '\0')
        return 0;
    std::string separadores = ",\t";
    // Each character of SufCodigo separates by itself; with "-", both "-A" and "A-1" give "A".
    separadores += ConfiguracionLeida.SufCodigo;
    separadores += "\r\n";
    PrimeraPieza(texto, separadores.c_str());
    return 0;
}

void MarcarCodigo(char* texto)
{
    if (!CargarConfiguracion(&ConfiguracionLeida) || ConfiguracionLeida.SufCodigo[0] == '\0')
        return;
    // Built apart because the old text is part of the result, which is cut to 255 characters.
    std::string marcado = ConfiguracionLeida.SufCodigo;
    marcado += texto;
    CopiarTexto(texto, marcado.c_str(), LONGITUD_CODIGO - 1);
}

void SepararListaCodigos(const char* lista, Vector<codigo_t>& codigos)
{
    codigos.FijarNumElementos(0);
    const char* p = lista;
    while (*p) {
        const std::size_t n = std::strcspn(p, ",\r\n");
        // Empty pieces are dropped, so "A,,B" gives two codes; blanks around a code are kept.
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

void PrimerCodigo(char* texto) { PrimeraPieza(texto, ",\r\n"); }

void PrimerCodigoSinSufijo(char* texto)
{
    // The list is cut first because a suffix counts only at the end: "AB X,CD" becomes "AB X",
    // then "AB".
    PrimerCodigo(texto);
    QuitarSufijoCodigo(texto);
}

void PrimeraPalabra(char* texto) { PrimeraPieza(texto, " "); }
