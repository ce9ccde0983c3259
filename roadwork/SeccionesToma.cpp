#include "roadwork/SeccionesToma.h"

#include <cmath>
#include <cstring>

#include "app/Formato.h"
#include "app/Rutas.h"
#include "data/LineasFichero.h"
#include "data/ListaCodigos.h"

namespace {

bool Iguales(const char* a, const char* b) { return CompararNombres(a, b) == 0; }

void Codigos(const char* lista, Vector<codigo_t>& piezas)
{
    piezas.Reiniciar();
    SepararListaCodigos(lista, piezas);
    for (int i = 0; i < piezas.NumElementos(); i++)
        RecortarCodigo(piezas[i].texto);
}

DatosTra_t SeccionDeReferencia(const perfilpk_t& primero, const perfilpk_t& ultimo, double excesoIzquierdo,
                               double excesoDerecho)
{
    const double izquierda = primero.desplazamiento < 0 ? primero.desplazamiento - excesoIzquierdo : -excesoIzquierdo;
    const double derecha = ultimo.desplazamiento > 0 ? ultimo.desplazamiento + excesoDerecho : excesoDerecho;
    return {primero.pk, izquierda, derecha};
}

} // namespace

void SeccionesEnPks(const Vector<double>& pks, double anchoIzquierdo, double anchoDerecho,
                    Vector<DatosTra_t>& secciones)
{
    for (int i = 0; i < pks.NumElementos(); i++)
        secciones.Anadir(DatosTra_t{pks.ElementoConst(i), -anchoIzquierdo, anchoDerecho});
}

void SeccionesDeReferencia(const Vector<perfilpk_t>& puntos, double pkInicio, double pkFin, double excesoIzquierdo,
                           double excesoDerecho, Vector<DatosTra_t>& secciones)
{
    const int n = puntos.NumElementos();
    int inicio = 0;
    while (inicio < n) {
        const perfilpk_t& primero = puntos.ElementoConst(inicio);
        int fin = inicio + 1;
        while (fin < n
               && std::fabs(std::fabs(puntos.ElementoConst(fin).pk) - std::fabs(primero.pk))
                      <= TOLERANCIA_SECCION_REFERENCIA)
            fin++;
        const DatosTra_t seccion =
            SeccionDeReferencia(primero, puntos.ElementoConst(fin - 1), excesoIzquierdo, excesoDerecho);
        if (seccion.pk >= pkInicio && seccion.pk <= pkFin)
            secciones.Anadir(seccion);
        inicio = fin;
    }
}

void InvertirSecciones(Vector<DatosTra_t>& secciones)
{
    const int n = secciones.NumElementos();
    for (int i = 0; i < n / 2; i++) {
        const DatosTra_t t = secciones[i];
        secciones[i] = secciones[n - 1 - i];
        secciones[n - 1 - i] = t;
    }
}

bool FueraDeSeccion(double desplazamiento, const DatosTra_t& seccion)
{
    return (desplazamiento < 0 && desplazamiento < seccion.izquierda)
           || (desplazamiento > 0 && desplazamiento > seccion.derecha);
}

std::string NombreSinCarpetaNiExtension(const char* ruta)
{
    char nombre[512];
    NombreSinCarpeta(nombre, ruta);
    QuitarExtension(nombre);
    return nombre;
}

std::string RotuloSeccion(const char* etiqueta, double pk)
{
    return FormatearTexto("%s %d", etiqueta, static_cast<int>(pk));
}

CodigosPuntoSeccion CodigosPuntoMedido(bool primero, const char* reservado, const char* marcaInicio,
                                       const char* fichero, const char* etiqueta, int n, const char* usuario)
{
    const bool conUsuario = usuario[0] != '\0';
    CodigosPuntoSeccion codigos;
    if (primero) {
        codigos.fichero = FormatearTexto("%s,%s,%s %d", marcaInicio, fichero, etiqueta, n);
        codigos.ultimoPunto = marcaInicio;
    } else {
        codigos.fichero = reservado;
        codigos.ultimoPunto = reservado;
    }
    if (conUsuario) {
        codigos.fichero += FormatearTexto(",%s", usuario);
        codigos.ultimoPunto += FormatearTexto(",%s", usuario);
    }
    return codigos;
}

bool CodigoUsuarioValido(const char* codigo)
{
    return std::strpbrk(codigo, ", \t\r\n") == nullptr;
}

bool SeccionCerradaEnPuntos(const Vector<Pun_t>& capturados, const char* fichero, const char* rotulo,
                            const char* marcaFin)
{
    Vector<codigo_t> piezas(8);
    int apertura = -1;
    for (int i = capturados.NumElementos() - 1; i >= 0 && apertura < 0; i--) {
        Codigos(capturados.ElementoConst(i).codigo, piezas);
        if (piezas.NumElementos() > 2 && Iguales(piezas[1].texto, fichero) && Iguales(piezas[2].texto, rotulo))
            apertura = i;
    }
    if (apertura < 0)
        return false;
    for (int i = apertura + 1; i < capturados.NumElementos(); i++) {
        Codigos(capturados.ElementoConst(i).codigo, piezas);
        if (piezas.NumElementos() > 2 || (piezas.NumElementos() > 0 && Iguales(piezas[0].texto, marcaFin)))
            return true;
    }
    return false;
}

bool CodigoFinLinea(const char* codigo, const char* reservado, const char* marcaFin, std::string& nuevo)
{
    Vector<codigo_t> piezas(8);
    Codigos(codigo, piezas);
    if (piezas.NumElementos() == 0 || !Iguales(piezas[0].texto, reservado))
        return false;
    if (piezas.NumElementos() == 1) {
        nuevo = marcaFin;
        return true;
    }
    if (piezas.NumElementos() == 2) {
        nuevo = FormatearTexto("%s, %s", marcaFin, piezas[1].texto);
        return true;
    }
    return false;
}

int SeccionParaPk(const Vector<DatosTra_t>& secciones, double pk)
{
    const int n = secciones.NumElementos();
    if (n == 0)
        return -1;
    int menor = 0, mayor = 0;
    for (int i = 1; i < n; i++) {
        if (secciones.ElementoConst(i).pk < secciones.ElementoConst(menor).pk)
            menor = i;
        if (secciones.ElementoConst(i).pk > secciones.ElementoConst(mayor).pk)
            mayor = i;
    }
    if (pk <= secciones.ElementoConst(menor).pk)
        return menor;
    if (pk >= secciones.ElementoConst(mayor).pk)
        return mayor;
    for (int i = 0; i < n; i++)
        if (std::fabs(std::fabs(secciones.ElementoConst(i).pk) - std::fabs(pk)) < TOLERANCIA_IR_A_PK)
            return i;
    int elegida = menor;
    for (int i = 0; i < n; i++) {
        const double c = secciones.ElementoConst(i).pk;
        if (c <= pk && c > secciones.ElementoConst(elegida).pk)
            elegida = i;
    }
    return elegida;
}

bool MismosPuntosSeccion(const Vector<perfilpk_t>& a, const Vector<perfilpk_t>& b)
{
    if (a.NumElementos() != b.NumElementos())
        return false;
    for (int i = 0; i < a.NumElementos(); i++) {
        const perfilpk_t& p = a.ElementoConst(i);
        const perfilpk_t& q = b.ElementoConst(i);
        if (p.pk != q.pk || p.desplazamiento != q.desplazamiento || p.cota != q.cota || !Iguales(p.codigo, q.codigo))
            return false;
    }
    return true;
}
