/*
 * Serves editable rows from two collections. An edit appends a point to the second one and
 * redirects the row's index, so the points read stay untouched as the reference for Cambiados.
 * Leer and Vaciar reset both collections and the rows together, and TomarComoLeidos folds
 * everything into one fresh collection where row i is index i again.
 */
#include "data/PuntosEnEdicion.h"

#include <cstring>

Pun_t PuntosEnEdicion::operator[](int i) const
{
    Pun_t p;
    if (i < 0 || i >= NumElementos())
        std::memset(&p, 0, sizeof p);
    else if (Leido(i))
        leidos->Punto(filas[i], p);
    else
        editados.Punto(Editado(i), p);
    return p;
}

int PuntosEnEdicion::Leer(const char* ruta, LineasNoLeidas& noLeidas)
{
    Vaciar();
    if (!LeerFicheroPuntos(*leidos, ruta, noLeidas))
        return 0;
    for (int i = 0; i < leidos->NumElementos(); ++i) {
        // A row that cannot be added drops everything, so the rows never cover just a part of the
        // file.
        if (filas.Anadir(i) < 0) {
            Vaciar();
            return 0;
        }
    }
    return 1;
}

int PuntosEnEdicion::AnadirLeido(const Pun_t& punto)
{
    const int k = leidos->Anadir(punto);
    return k < 0 ? -1 : filas.Anadir(k);
}

int PuntosEnEdicion::Fijar(int i, const Pun_t& punto)
{
    if (i < 0 || i >= NumElementos())
        return 0;
    // An edited row's earlier version stays unused in the store until the
    // rows are taken as read.
    const int k = editados.Anadir(punto);
    if (k < 0)
        return 0;
    // The extra -1 keeps index 0 apart from a point read: k = 0 gives -1 and k = 4 gives -5, which
    // Editado turns back into 4.
    filas[i] = -k - 1;
    return 1;
}

int PuntosEnEdicion::Anadir(const Pun_t& punto)
{
    const int k = editados.Anadir(punto);
    return k < 0 ? -1 : filas.Anadir(-k - 1);
}

void PuntosEnEdicion::Eliminar(int i)
{
    // Only the row goes; its point stays in its collection, which is what lets RestaurarFilas
    // bring it back.
    if (i >= 0 && i < NumElementos())
        filas.Eliminar(i, 1);
}

void PuntosEnEdicion::Vaciar()
{
    leidos->Vaciar();
    editados.Vaciar();
    filas.Vaciar();
}

bool PuntosEnEdicion::Cambiados(const std::function<bool(const Pun_t&, const Pun_t&)>& igual) const
{
    if (NumElementos() != leidos->NumElementos())
        return true;
    Pun_t leido;
    for (int i = 0; i < NumElementos(); ++i) {
        // Such a row shows the very point read, so nothing is expanded. After a deletion and an
        // addition the shifted rows are compared by value with the point read at their new place.
        if (filas[i] == i)
            continue;
        leidos->Punto(i, leido);
        if (!igual((*this)[i], leido))
            return true;
    }
    return false;
}

int PuntosEnEdicion::Escribir(const char* ruta) const
{
    return EscribirFicheroPuntos(ruta, NumElementos(), [this](int i, Pun_t& p) { p = (*this)[i]; });
}

void PuntosEnEdicion::TomarComoLeidos()
{
    bool nuevos = false;
    for (int i = 0; i < NumElementos() && !nuevos; ++i)
        nuevos = filas[i] != i;
    // The count matters too: with only the last rows deleted, the indexes left still match their
    // places.
    if (!nuevos && NumElementos() == leidos->NumElementos())
        return;
    // Built aside because operator[] still reads from the old collections; they are given up only
    // once the new one is complete.
    auto ahora = std::make_unique<PuntosCompactos>();
    for (int i = 0; i < NumElementos(); ++i) {
        if (ahora->Anadir((*this)[i]) < 0)
            return;  // the rows stay as they are, only less compact
    }
    leidos = std::move(ahora);
    editados.Vaciar();
    for (int i = 0; i < NumElementos(); ++i)
        filas[i] = i;
}

std::size_t PuntosEnEdicion::Memoria() const
{
    return leidos->Memoria() + editados.Memoria() + static_cast<std::size_t>(NumElementos()) * sizeof(int);
}
