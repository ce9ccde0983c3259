#include "roadwork/CotasSeccionReplanteo.h"

#include "app/Formato.h"
#include "app/Mensajes.h"
#include "road/Rasante.h"
#include "roadwork/SinValor.h"

namespace {

void Mensaje(char* destino, int grupo, int numero)
{
    if (destino != nullptr)
        FormatearEn(destino, LONGITUD_MENSAJE_CARRETERA, "%s", LeeMensaje(0, grupo, numero));
}

} // namespace

int CalcularCotaTaludSeccion(double* cota, double* desplazamiento, double pk, int lado, const Ras_t* vertices,
                             int nVertices, Transversal& transversal, char* titulo, char* texto)
{
    *cota = *desplazamiento = 0.0;
    double desnivel, cotaTalud, desplazamientoTalud;
    int interpolado;
    if (!transversal.DesnivelBorde(&desnivel, &cotaTalud, &desplazamientoTalud, pk, lado, &interpolado, titulo,
                                   texto))
        return 0;
    *desplazamiento = desplazamientoTalud;
    if (!interpolado) {
        *cota = cotaTalud;
        return 1;
    }
    double cotaEje, cotaAnterior, cotaSiguiente, pkAnterior, pkSiguiente;
    int interpoladoEje;
    if (!transversal.CotaPkInterpolada(&cotaEje, &cotaAnterior, &cotaSiguiente, &pkAnterior, &pkSiguiente,
                                       &interpoladoEje, pk, titulo, texto))
        return 0;
    // The alignment is only asked whether it reaches the chainage; the
    // elevation stays the sections' own.
    double cotaRasante;
    if (nVertices != 0 && !CalcularCotaRasante(nVertices, vertices, pk, &cotaRasante)) {
        Mensaje(titulo, 8, 65);
        Mensaje(texto, 7, 68);
        return 0;
    }
    *cota = cotaEje + desnivel;
    return 1;
}

int CalcularCotaProyectoSeccion(Punto3D* p1, Punto3D* p2, double pk, double cota, int lado,
                                Transversal& transversal, const Ras_t* vertices, int nVertices, char* titulo,
                                char* texto)
{
    if (transversal.ExistePk(pk))
        return transversal.PuntosLimiteDesplazamiento(p1, p2, pk, cota, lado, titulo, texto);
    double pkAnterior, pkSiguiente;
    if (!transversal.PkAnteriorConMensaje(pk, &pkAnterior, titulo, texto)
        || !transversal.PkSiguienteConMensaje(pk, &pkSiguiente, titulo, texto))
        return 0;
    double zr = SIN_VALOR, zr1 = SIN_VALOR, zr2 = SIN_VALOR;
    if (nVertices != 0) {
        const double pks[3] = {pk, pkAnterior, pkSiguiente};
        double* cotas[3] = {&zr, &zr1, &zr2};
        for (int i = 0; i < 3; ++i) {
            if (!CalcularCotaRasante(nVertices, vertices, pks[i], cotas[i])) {
                Mensaje(titulo, 8, 66);
                Mensaje(texto, 8, 67 + i);
                return 0;
            }
        }
    }
    return transversal.CalcularPuntoCorte(p1, p2, pk, pkAnterior, pkSiguiente, zr, zr1, zr2, cota, lado, titulo,
                                          texto);
}
