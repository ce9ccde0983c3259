#include "stakeout/AvisosLectura.h"

AvisosLectura::Sondeo::Sondeo(AvisosLectura& a) : avisos(a), anidado(a.sondeos > 0 || a.cuadrosAbiertos > 0)
{
    ++avisos.sondeos;
    if (anidado)
        return;
    avisos.conFallo = false;
    avisos.sinLectura = false;
}

AvisosLectura::Sondeo::~Sondeo()
{
    --avisos.sondeos;
    if (!anidado && !avisos.conFallo && !avisos.sinLectura)
        avisos.ultimo.clear();
}

void AvisosLectura::Avisar(const std::string& texto, const std::function<void(const std::string&)>& mostrar)
{
    if (sondeos > 0) {
        conFallo = true;
        if (texto == ultimo)
            return;
    }
    // The user has seen it now, whichever reading brought it.
    ultimo = texto;
    ++cuadrosAbiertos;
    mostrar(texto);
    --cuadrosAbiertos;
}

void AvisosLectura::SinLectura()
{
    if (sondeos > 0)
        sinLectura = true;
}
