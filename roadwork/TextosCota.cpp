#include "roadwork/TextosCota.h"

#include <cmath>

#include "app/Formato.h"
#include "app/Mensajes.h"

namespace {

const char* TextoGpsCota(int numero) { return LeeMensaje(1, 4, numero); }

} // namespace

void TextoCota(char* texto, double cota)
{
    FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s %0.3lf", TextoGpsCota(41), cota);
}

void TextoCotaDiferencia(char* texto, double cota, double cotaProyecto, const char* sufijo)
{
    if (cotaProyecto == SIN_VALOR)
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s %0.2lf", TextoGpsCota(41), cota);
    else
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s %0.2lf  %s%s %0.2lf", TextoGpsCota(41), cota, "dZ", sufijo,
                    cotaProyecto - cota);
}

void TextoPk(char* texto, double pk)
{
    if (pk == SIN_VALOR)
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", LeeMensaje(0, 8, 75));
    else
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s %0.3lf", TextoGpsCota(50), pk);
}

void TextoPkDesplazamiento(char* texto, double pk, double desplazamiento)
{
    if (pk == SIN_VALOR)
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s", LeeMensaje(0, 8, 75));
    else
        FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s %0.3lf  %s %0.3lf", TextoGpsCota(50), pk, TextoGpsCota(65), desplazamiento);
}

void TextoValorGuia(char* texto, double valor)
{
    FormatearEn(texto, LONGITUD_TEXTO_GUIA, "%s %0.2lf", TextoGpsCota(63), valor);
}

void TextoComparacionCota(char* texto1, char* texto2, double cota, double cotaProyecto, double tolerancia,
                          int* dentro)
{
    *dentro = 0;
    if (cota == SIN_VALOR) {
        FormatearEn(texto1, LONGITUD_TEXTO_GUIA, "%s *  %s *", TextoGpsCota(41), TextoGpsCota(42));
        FormatearEn(texto2, LONGITUD_TEXTO_GUIA, "%s", texto1);
        return;
    }
    if (cotaProyecto == SIN_VALOR) {
        FormatearEn(texto1, LONGITUD_TEXTO_GUIA, "%s %0.3lf  %s *", TextoGpsCota(41), cota, TextoGpsCota(42));
        FormatearEn(texto2, LONGITUD_TEXTO_GUIA, "%s", texto1);
        return;
    }
    FormatearEn(texto1, LONGITUD_TEXTO_GUIA, "%s %0.3lf  %s %0.3lf", TextoGpsCota(41), cota, TextoGpsCota(42), cotaProyecto - cota);
    const double e = std::fabs(cota - cotaProyecto);
    std::string parte;
    if (tolerancia > e) {
        parte = TextoGpsCota(62);
        *dentro = 1;
    } else {
        parte = FormatearTexto("%s %0.3lf", TextoGpsCota(cotaProyecto > cota ? 60 : 61), e);
    }
    FormatearEn(texto2, LONGITUD_TEXTO_GUIA, "%s %0.3lf  %s", TextoGpsCota(41), cota, parte);
}
