#include "data/FicheroPeraltes.h"

#include <cstdio>
#include <cstring>
#include <cmath>
#include <cstdlib>

#include <new>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/CamposLinea.h"
#include "data/TablasRegistros.h"
#include "geometria/Geometria.h"

namespace {

constexpr double PK_VACIO = -99999999.0;
constexpr const char* PERALTE_NORMAL = "-2.000";  // the standard cross slope of the legacy marker

bool EsMarcaBombeo(std::string_view campo)
{
    return campo.size() == 1 && (campo[0] == 'B' || campo[0] == 'b' || campo[0] == 'P' || campo[0] == 'p');
}

int LeerPeralte(const char* ruta, int indice, Per_t* peralte)
{
    return LeerRegistroConParser(ruta, indice, peralte, ParsearPeralte);
}

} // namespace

const OperacionesTipoFichero OperacionesPeraltes =
    OperacionesPorPk<Per_t, ParsearPeralte, FormatearPeralte>::Tabla();

int ParsearPeralte(Per_t* peralte, const char* linea)
{
    const char* cursor = linea;
    const std::string_view pk = SiguienteCampo(cursor);
    const std::string_view izquierda = SiguienteCampo(cursor);
    if (pk.empty() || izquierda.empty())
        return 0;
    peralte->pk = ValorCampo(pk);
    if (EsMarcaBombeo(izquierda)) {
        const char* marca = LeeMensaje(0, 4, 129);
        CopiarCampo(peralte->izquierda, sizeof peralte->izquierda, marca);
        CopiarCampo(peralte->derecha, sizeof peralte->derecha, marca);
        return 1;
    }
    const std::string_view derecha = SiguienteCampo(cursor);
    if (derecha.empty())
        return 0;
    CopiarCampo(peralte->izquierda, sizeof peralte->izquierda, izquierda);
    CopiarCampo(peralte->derecha, sizeof peralte->derecha, derecha);
    return 1;
}

int FormatearPeralte(char* texto, const Per_t* peralte)
{
    if (EsMarcaBombeo(peralte->izquierda))
        std::sprintf(texto, "%0.3lf %s %s\n", peralte->pk, PERALTE_NORMAL, PERALTE_NORMAL);
    else
        std::sprintf(texto, "%0.3lf %s %s\n", peralte->pk, peralte->izquierda, peralte->derecha);
    return 1;
}

int CompararPeraltesPorPk(const void* a, const void* b)
{
    const double pa = static_cast<const Per_t*>(a)->pk, pb = static_cast<const Per_t*>(b)->pk;
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void InicializarPeralte(Per_t* peralte)
{
    peralte->pk = PK_VACIO;
    peralte->izquierda[0] = '\0';
    peralte->derecha[0] = '\0';
}

int BuscarPkAnteriorPeralte(const char* pkTexto, const char* ruta, int* indice)
{
    return BuscarPkAnteriorTabla<Per_t>(pkTexto, ruta, indice, ParsearPeralte);
}

int BuscarPkExactoPeralte(double pk, const char* ruta, int* indice)
{
    return BuscarPkExactoTabla<Per_t>(pk, ruta, indice, ParsearPeralte);
}

int LeerPkPeralte(double* pk, const char* ruta, int indice)
{
    Per_t peralte;
    if (!LeerPeralte(ruta, indice, &peralte))
        return 0;
    *pk = peralte.pk;
    return 1;
}

int LeerPkExtremosPeraltes(const char* ruta, double* primero, double* ultimo)
{
    return LeerPkExtremosTabla<Per_t>(ruta, primero, ultimo, ParsearPeralte);
}

int LeerPeraltesTabla(Per_t* tabla, const char* ruta)
{
    if (!LeerTablaConParser(tabla, ruta, ParsearPeralte))
        return 0;
    const int n = ContarRegistros(ruta);
    for (int i = 0; i < n; ++i) {
        if (EsMarcaBombeo(tabla[i].izquierda)) {
            std::strcpy(tabla[i].izquierda, PERALTE_NORMAL);
            std::strcpy(tabla[i].derecha, PERALTE_NORMAL);
        }
    }
    return 1;
}

int CargarFicheroPeraltes(Per_t* tabla, const char* ruta)
{
    return LeerTablaConParser(tabla, ruta, ParsearPeralte);
}

int EscribirFicheroPeraltesTabla(const char* ruta, const Per_t* tabla, int n)
{
    return EscribirTablaConFormato(ruta, tabla, n, FormatearPeralte);
}

int MostrarPeralte(std::string textos[3], const char* ruta, int indice)
{
    Per_t peralte;
    if (!LeerPeralte(ruta, indice, &peralte))
        return 0;
    textos[0] = TextoDecimal(peralte.pk);
    if (peralte.izquierda[0] == LeeMensaje(1, 4, 129)[0]) {
        textos[1] = textos[2] = LeeMensaje(0, 4, 129);
    } else {
        textos[1] = TextoDecimal(std::atof(peralte.izquierda));
        textos[2] = TextoDecimal(std::atof(peralte.derecha));
    }
    return 1;
}

void TitulosColumnasPeraltes(std::string titulos[6])
{
    titulos[0] = LeeMensaje(0, 6, 130);
    titulos[1] = LeeMensaje(0, 6, 133);
    titulos[2] = LeeMensaje(0, 6, 134);
    for (int i = 3; i < 6; ++i)
        titulos[i].clear();
}

int InterpolarPeralte(double pk, double* izquierda, double* derecha, const Per_t* tabla, int n)
{
    if (tabla == nullptr || n <= 0)
        return 0;
    if (0 <= pk && pk <= tabla[0].pk) {
        *izquierda = std::atof(tabla[0].izquierda);
        *derecha = std::atof(tabla[0].derecha);
        return 1;
    }
    for (int i = 1; i < n; ++i) {
        if (tabla[i - 1].pk <= pk && pk <= tabla[i].pk) {
            *izquierda = InterpolarLineal(tabla[i - 1].pk, tabla[i].pk, std::atof(tabla[i - 1].izquierda),
                                         std::atof(tabla[i].izquierda), pk);
            *derecha = InterpolarLineal(tabla[i - 1].pk, tabla[i].pk, std::atof(tabla[i - 1].derecha),
                                       std::atof(tabla[i].derecha), pk);
            return 1;
        }
    }
    return 0;
}

int CalcularPeralteEnPk(double* izquierda, double* derecha, const char* ruta, double pk)
{
    const int n = ContarRegistros(ruta);
    if (n <= 0)
        return 0;
    std::vector<Per_t> tabla;
    try {
        tabla.resize(n + 1);
    } catch (const std::bad_alloc&) {
        MensajeError(2, 8, 94);
        return 0;
    }
    return LeerPeraltesTabla(tabla.data(), ruta) && InterpolarPeralte(pk, izquierda, derecha, tabla.data(), n);
}
