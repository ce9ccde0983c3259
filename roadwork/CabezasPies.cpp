#include "roadwork/CabezasPies.h"

#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/RegistrosFichero.h"
#include "data/TiposFicheroDatos.h"
#include "geometria/Geometria.h"
#include "road/PuntoPkDesplazamiento.h"
#include "road/TablaEje.h"
#include "roadwork/TablasCarretera.h"
#include "common/CCotaReferenciaDlg.h"

namespace {

constexpr double DISTANCIA_MINIMA_LECTURA = 0.1;

bool SinValor(double x) { return x == SIN_VALOR; }

} // namespace

CabezasPies_t::CabezasPies_t() = default;
CabezasPies_t::~CabezasPies_t() = default;

int CargarProyectoCabezasPies(CabezasPies_t& e, const char* rutaSecciones)
{
    static const int lecturaEje[2] = {7, 45};
    static const int proyectoIlegible[2] = {7, 49};
    static const int lecturaRasante[2] = {7, 50};
    if (!CargarEjeCarretera(e.eje, &e.nEje, lecturaEje))
        return 0;
    e.indiceEje.Construir(e.nEje, e.eje.data());
    if (e.secciones.Leer(rutaSecciones) == 0) {
        MensajeError(2, 7, 28);
        return 0;
    }
    // The section index tells the first and the last section apart when stepping.
    e.secciones.LeerIndice(rutaSecciones);
    if (!CargarRasanteCarretera(e.rasante, &e.nRasante, lecturaRasante, proyectoIlegible))
        return 0;
    // The height rules read one record even when there is no vertical alignment.
    if (e.rasante.empty())
        e.rasante.assign(1, Ras_t{});
    return 1;
}

int CalcularPuntosPk(CabezasPies_t& e, double pk)
{
    for (int lado = 0; lado < 2; ++lado) {
        Punto3D& diseno = lado == 0 ? e.puntoIzquierdo : e.puntoDerecho;
        std::string* textos = lado == 0 ? e.textosIzquierda : e.textosDerecha;
        diseno = Punto3D{SIN_VALOR, SIN_VALOR, SIN_VALOR};
        for (int i = 0; i < 3; ++i)
            textos[i].assign(1, '-');
        // The outermost design point of the side: where its slope meets the ground.
        int extremo = 0;
        if (!e.secciones.BuscarExtremo(&extremo, pk, lado)) {
            MensajeError(2, lado == 0 ? 7 : 8, lado == 0 ? 54 : 70);
            continue;
        }
        const perfilpk_t& p = e.secciones.puntos[extremo];
        Punto3D plano;
        double azimutEje = 0.0, radio = 0.0;
        if (!CalcularPuntoPkDesplazamiento(e.nEje, e.eje.data(), pk, p.desplazamiento, &plano, &azimutEje, &radio)) {
            MensajeError(2, lado == 0 ? 8 : 7, lado == 0 ? 69 : 55);
            continue;
        }
        // The horizontal-circle reading towards it: the reduction adds the
        // orientation correction to a reading, so it comes off here.
        double azimut = 0.0, distancia = 0.0;
        const Punto3D objetivo{plano.x, plano.y, p.cota};
        CalcularAzimutDistancia(&azimut, &distancia, &PuntoEstacion, &objetivo, FactorEscala, -CorreccionOrientacion);
        textos[0] = FormatearTexto("%0.4lf", GonAAngulo(UnidadAngulos, azimut));
        textos[1] = FormatearTexto("%0.3lf", distancia);
        textos[2] = FormatearTexto("%0.3lf", p.cota);
        diseno = objetivo;
    }
    return 1;
}

void TextoPkDesplazamientoMedido(char* texto, std::size_t tamano, double pk, double desplazamiento)
{
    if (SinValor(pk))
        FormatearEn(texto, tamano, "%s", LeeMensaje(2, 9, 125));
    else
        FormatearEn(texto, tamano, LeeMensaje(2, 9, 124), pk, desplazamiento);
}

bool LecturaCicloValida(double distancia, double horizontal, double vertical)
{
    return distancia > DISTANCIA_MINIMA_LECTURA && horizontal >= 0.0 && vertical > 0.0;
}

int ContarLecturaFallida(CabezasPies_t& e)
{
    if (e.lecturasFallidas < LECTURAS_FALLIDAS_TOLERADAS) {
        ++e.lecturasFallidas;
        return 0;
    }
    e.puntoMedido = Punto3D{SIN_VALOR, SIN_VALOR, SIN_VALOR};
    return 1;
}

void FijarDatosCabezasPies(CabezasPies_t& estado, const DatosCabezasPies_t& datos)
{
    estado.pkActual = datos.pk;
    estado.taludDesmonte = datos.taludDesmonte;
    estado.taludTerraplen = datos.taludTerraplen;
    estado.modoReferencia = datos.modoReferencia;
    CopiarTexto(estado.codigoReferencia, datos.codigoReferencia, sizeof estado.codigoReferencia - 1);
}

PuntoRes_t ResultadoCabezasPies(const Punto3D& medido, const Punto3D& objetivo, double pk,
                                const std::string& descripcion)
{
    PuntoRes_t resultado{};
    resultado.xMedido = medido.x;
    resultado.yMedido = medido.y;
    resultado.zMedido = medido.z;
    CopiarTexto(resultado.descripcion, descripcion, sizeof resultado.descripcion - 1);
    FormatearEn(resultado.notas, sizeof resultado.notas, LeeMensaje(2, 9, 157), pk);
    resultado.xProyecto = objetivo.x;
    resultado.yProyecto = objetivo.y;
    resultado.zProyecto = objetivo.z;
    return resultado;
}
