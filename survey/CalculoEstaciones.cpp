/*
 * Puts computed targets into the bases and edited readings into the field book, in the caller's
 * vector and in the project's files. An edited reading goes first into the vector through
 * SustituirLecturaEditada, then to disk through EscribirLibretaProyecto. Both files are written
 * whole from a table, and a LecturaEntera decides beforehand whether that may be done.
 */
#include "survey/CalculoEstaciones.h"

#include <vector>

#include "app/CuadrosMensaje.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"

namespace {

// The base of the reading's name takes the coordinates, or is added.
void ColocarBase(Vector<Bse_t>& bases, const Lev_t& lectura, const Punto3D& p)
{
    int indice = 0;
    if (BuscarBaseEnVector(lectura.nombre, bases, indice)) {
        bases[indice].x = p.x;
        bases[indice].y = p.y;
        bases[indice].z = p.z;
    } else {
        Bse_t nueva{};
        CopiarTexto(nueva.nombre, lectura.nombre, sizeof nueva.nombre - 1);
        CopiarTexto(nueva.texto, lectura.codigo, sizeof nueva.texto - 1);
        nueva.x = p.x;
        nueva.y = p.y;
        nueva.z = p.z;
        nueva.factorEscala = 1.0;
        bases.Anadir(nueva);
    }
}

} // namespace

int GrabarBaseDeLectura(Vector<Bse_t>& bases, const Lev_t& lectura, const Punto3D& p)
{
    // The caller's vector changes first and keeps the change even when the file is not written and
    // 0 is returned.
    ColocarBase(bases, lectura, p);
    // The bases file as it is now takes the same change: the dialog's copy
    // may be older than the file.
    char ruta[256];
    Vector<Bse_t> enFichero(64);
    LecturaEntera leida;
    const int hayRuta = LeerRutaProyecto(ruta, TIPO_BASES, ProyectoActual) == 1;
    if (hayRuta && leida.Anotar(LeerFicheroBases(enFichero, ruta), ruta))
        ColocarBase(enFichero, lectura, p);
    std::vector<Bse_t> tabla;
    for (int i = 0; i < enFichero.NumElementos(); ++i)
        tabla.push_back(enFichero[i]);
    // A file that was not read whole is left alone: the table would lack the bases not read, and
    // writing it would drop them.
    if (!hayRuta || !leida.Entera() ||
        !EscribirFicheroBasesTabla(ruta, tabla.data(), static_cast<int>(tabla.size()))) {
        MensajeError(2, 6, 21);
        return 0;
    }
    MensajeInformacion(2, 8, 59);
    return 1;
}

void SustituirLecturaEditada(Vector<Lev_t>& levantamiento, const Lev_t& editada)
{
    // A position outside the vector, such as -1, or 5 with five readings, changes nothing and is
    // not reported.
    if (editada.orden >= 0 && editada.orden < levantamiento.NumElementos())
        levantamiento[editada.orden] = editada;
}

int EscribirLibretaProyecto(const Vector<Lev_t>& levantamiento, LecturaEntera& leida)
{
    char ruta[256];
    if (LeerRutaProyecto(ruta, TIPO_LEVANTAMIENTO, ProyectoActual) != 1 || !leida.PuedeReescribir())
        return 0;
    std::vector<Lev_t> tabla;
    for (int i = 0; i < levantamiento.NumElementos(); ++i)
        tabla.push_back(levantamiento[i]);
    if (!EscribirFicheroLevantamientoTabla(ruta, tabla.data(), static_cast<int>(tabla.size())))
        return 0;
    leida.Renovar();
    return 1;
}
