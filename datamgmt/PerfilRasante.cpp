#include "datamgmt/PerfilRasante.h"

#include <cmath>
#include <cstdlib>

#include "app/Configuracion.h"
#include "calc/Utilidades.h"
#include "data/RegistrosFichero.h"
#include "geometria/Angulos.h"
#include "geometria/Geometria.h"
#include "road/Rasante.h"

namespace {

constexpr double PASO_ACUERDO = 1.0;  // metres between the points of a curve

double CotaEnRecta(const Ras_t& a, const Ras_t& b, double pk)
{
    return InterpolarLineal(a.pk, b.pk, a.cota, b.cota, pk);
}

Punto3D EnPlano(double pk, double cota)
{
    return Punto3D{pk, cota, 0.0};
}

} // namespace

PerfilRasante::~PerfilRasante()
{
    std::free(vertices);
}

int PerfilRasante::Cargar()
{
    const int n = ContarRegistros(ruta);
    std::free(vertices);
    vertices = static_cast<Ras_t*>(ReservarMemoriaConAviso(static_cast<std::size_t>(std::max(n, 0)) + 1,
                                                           sizeof(Ras_t)));
    numVertices = 0;
    if (vertices == nullptr || n < 1 || !LeerFicheroRasante(vertices, ruta, std::max(n, 0) + 1))
        return 1;
    numVertices = n;
    cotaMaxima = -1e8;
    cotaMinima = 1e8;
    for (int i = 0; i < numVertices; i++) {
        cotaMaxima = std::max(cotaMaxima, vertices[i].cota);
        cotaMinima = std::min(cotaMinima, vertices[i].cota);
    }
    GenerarPolilinea();
    return 1;
}

bool PerfilRasante::EnRango(double pk) const
{
    return pk >= vertices[0].pk && pk <= vertices[numVertices - 1].pk;
}

void PerfilRasante::AnadirPunto(double pk, double cota)
{
    pks.Anadir(pk);
    cotas.Anadir(cota);
}

void PerfilRasante::GenerarPolilinea()
{
    pks.Vaciar();
    cotas.Vaciar();
    if (numVertices < 1)
        return;
    AnadirPunto(vertices[0].pk, vertices[0].cota);
    for (int i = 0; i < numVertices; i++) {
        // A curve needs a grade on each side: on an end vertex it is ignored.
        // Without a tangent length it has no extent (its three points would
        // coincide): the vertex stays a plain corner of the profile.
        const bool interior = i > 0 && i < numVertices - 1;
        if (vertices[i].parametro != 0.0 && vertices[i].tangente > 0.0 && interior)
            AnadirAcuerdo(i);
        else if (EnRango(vertices[i].pk))
            AnadirPunto(vertices[i].pk, vertices[i].cota);
    }
    AnadirPunto(vertices[numVertices - 1].pk, vertices[numVertices - 1].cota);
}

void PerfilRasante::AnadirAcuerdo(int i)
{
    Configuracion_t configuracion;
    if (i <= 0 || i >= numVertices - 1 || !CargarConfiguracion(&configuracion))
        return;
    const int sentido = SentidoCurvaVertical(vertices, i);
    if (configuracion.TipoAcuerdo == ACUERDO_PARABOLICO)
        AcuerdoParabolico(i, sentido);
    else
        AcuerdoCircular(i, sentido);
}

void PerfilRasante::AcuerdoParabolico(int i, int sentido)
{
    const Ras_t& v = vertices[i];
    const double x1 = v.pk - v.tangente;
    const double x2 = v.pk + v.tangente;
    for (double x = x1; x <= x2; x += PASO_ACUERDO) {
        if (!EnRango(x))
            continue;
        const double d = x - x1;
        AnadirPunto(x, CotaEnRecta(vertices[i - 1], v, x) + sentido * d * d / (2.0 * v.parametro));
    }
}

void PerfilRasante::AcuerdoCircular(int i, int sentido)
{
    const Ras_t& anterior = vertices[i - 1];
    const Ras_t& v = vertices[i];
    const Ras_t& siguiente = vertices[i + 1];
    const double gi = PendienteEntreVertices(&anterior, &v);
    const double go = PendienteEntreVertices(&v, &siguiente);
    const double x1 = v.pk - v.tangente * std::cos(std::atan(gi));
    const double x2 = v.pk + v.tangente * std::cos(std::atan(go));
    const Punto3D t1 = EnPlano(x1, CotaEnRecta(anterior, v, x1));
    const Punto3D t2 = EnPlano(x2, CotaEnRecta(v, siguiente, x2));
    const double externa = std::sqrt(v.parametro * v.parametro + v.tangente * v.tangente) - v.parametro;
    const Punto3D medio = PuntoMedioAcuerdo(t1, EnPlano(v.pk, v.cota), t2, externa, sentido);
    Punto3D centro;
    double r = 0.0, b1 = 0.0, b2 = 0.0;
    if (!CirculoTresPuntos(t1, medio, t2, &centro, &r, &b1, &b2) || r <= 0.0)
        return;
    // CirculoTresPuntos gives the azimuths towards its first two points.
    b2 = CalcularAzimut(&centro, &t2);
    double barrido = std::fabs(b1 - b2) * GON_A_RADIANES;
    if (barrido > PI)
        barrido = std::fabs(barrido - 2.0 * PI);
    const double largo = r * barrido;
    // Turn from T1 towards T2 the short way round.
    double giro = (b2 - b1) * GON_A_RADIANES;
    while (giro > PI)
        giro -= 2.0 * PI;
    while (giro <= -PI)
        giro += 2.0 * PI;
    const double signo = giro >= 0.0 ? 1.0 : -1.0;
    auto punto = [&](double a) {
        const double angulo = b1 * GON_A_RADIANES + signo * a / r;
        return EnPlano(centro.x + r * std::sin(angulo), centro.y + r * std::cos(angulo));
    };
    for (double a = 0.0; a < largo; a += PASO_ACUERDO)
        if (EnRango(x1 + a)) {
            const Punto3D p = punto(a);
            AnadirPunto(p.x, p.y);
        }
    if (EnRango(x1 + largo)) {
        const Punto3D p = punto(largo);
        AnadirPunto(p.x, p.y);
    }
}

void PerfilRasante::Dibujar()
{
    Dibujar(vista, exageracion);
}

void PerfilRasante::Dibujar(VistaDibujo& destino, int factor) const
{
    const double f = factor;
    for (int i = 0; i + 1 < numVertices; i++)
        destino.Anadir(new Recta(EnPlano(vertices[i].pk, f * vertices[i].cota),
                                 EnPlano(vertices[i + 1].pk, f * vertices[i + 1].cota), 1, RGB(0, 0, 0), 0, 1, 1));
    for (int i = 0; i + 1 < pks.NumElementos(); i++)
        destino.Anadir(new Recta(EnPlano(pks[i], f * cotas[i]), EnPlano(pks[i + 1], f * cotas[i + 1]), 2,
                                 RGB(0, 0, 255), 0, 1, 1));
}

int BuscarAcuerdoEnPk(double pk, const Ras_t* vertices, int n, int tipoAcuerdo, int* indice)
{
    for (int i = 1; i <= n - 2; i++) {
        const Ras_t& v = vertices[i];
        double desde = v.pk - v.tangente;
        double hasta = v.pk + v.tangente;
        if (tipoAcuerdo != ACUERDO_PARABOLICO) {
            desde = v.pk - v.tangente * std::cos(std::atan(PendienteEntreVertices(&vertices[i - 1], &v)));
            hasta = v.pk + v.tangente * std::cos(std::atan(PendienteEntreVertices(&v, &vertices[i + 1])));
        }
        if (pk >= desde && pk <= hasta) {
            *indice = i;
            return 1;
        }
    }
    return 0;
}

Punto3D PuntoMedio(const Punto3D& a, const Punto3D& b)
{
    return Punto3D{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

double FlechaArco(const VerticePolilinea& vertice, const Punto3D& siguiente)
{
    return std::hypot(siguiente.x - vertice.x, siguiente.y - vertice.y) * vertice.bulge / 2.0;
}

double BulgeArco(double cuerda, double anguloInicio, double anguloFin, double radio)
{
    if (anguloInicio > anguloFin && radio > 0.0)
        anguloFin += 2.0 * PI;
    if (anguloInicio < anguloFin && radio < 0.0)
        anguloInicio += 2.0 * PI;
    const double barrido = std::fabs(anguloFin - anguloInicio);
    if (cuerda == 0.0)
        return 0.0;
    return -CalcularSigno(radio) * 2.0 * std::fabs(radio) * (1.0 - std::cos(barrido / 2.0)) / cuerda;
}

int CirculoTresPuntos(const Punto3D& p1, const Punto3D& p2, const Punto3D& p3, Punto3D* centro, double* radio,
                      double* az1, double* az2)
{
    *radio = 0.0;
    CircunferenciaTresPuntos(centro, radio, az1, az2, p1, p2, p3);
    return *radio > 0.0 ? 1 : 0;
}

int CirculoDesdeArco(const VerticePolilinea& vertice, const Punto3D& siguiente, Punto3D* centro, double* radio,
                     double* az1, double* az2)
{
    // The polyline's own arc of a bulge vertex: the same middle point.
    *radio = 0.0;
    CalcularArcoBulge(vertice, VerticePolilinea(siguiente), centro, radio, az1, az2);
    return *radio > 0.0 ? 1 : 0;
}

Punto3D PuntoEnArco(const VerticePolilinea& vertice, const Punto3D& siguiente, double longitud)
{
    Punto3D centro;
    double r = 0.0, b1 = 0.0, b2 = 0.0;
    if (!CirculoDesdeArco(vertice, siguiente, &centro, &r, &b1, &b2))
        return Punto3D{vertice.x, vertice.y, 0.0};
    const double angulo = b1 * GON_A_RADIANES + (vertice.bulge < 0.0 ? longitud / r : -longitud / r);
    return Punto3D{centro.x + r * std::sin(angulo), centro.y + r * std::cos(angulo), 0.0};
}

Punto3D PuntoMedioAcuerdo(const Punto3D& t1, const Punto3D& v, const Punto3D& t2, double distancia, int sentido)
{
    const double a1 = CalcularAzimut(&v, &t1);
    const double a2 = CalcularAzimut(&v, &t2);
    double direccion = a1 < a2 ? (a1 + a2) / 2.0 : (a1 + a2 + 400.0) / 2.0;
    if (sentido == -1)
        direccion -= 200.0;
    const double radianes = direccion * GON_A_RADIANES;
    return Punto3D{v.x + distancia * std::sin(radianes), v.y + distancia * std::cos(radianes), 0.0};
}

double CalcularCoseno(double radianes)
{
    return std::cos(radianes);
}
