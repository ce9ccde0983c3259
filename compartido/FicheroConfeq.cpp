#include "compartido/FicheroConfeq.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "compartido/CamposNumericos.h"
#include "compartido/LineasTexto.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

const char* const FICHERO_CONFEQ = "confeq.dat";

struct Rango {
    int minimo;
    int maximo;
};

// Each form as the ranges of its lines, in the file's order.
const Rango FORMA_DOS_LINEAS[] = {{0, 3}, {0, 1}};
const Rango FORMA_RADIO[] = {
    {1, CANALES_RADIO}, {0, 1}, {0, MODELOS_BUSQUEDA - 1}, {0, 2}, {0, RANGO_BUSQUEDA_MAXIMO}, {0, RANGO_BUSQUEDA_MAXIMO},
};

struct Forma {
    const Rango* rangos;
    int lineas;
};

constexpr Forma DOS_LINEAS {FORMA_DOS_LINEAS, 2};
constexpr Forma RADIO {FORMA_RADIO, 6};
// One line past the longer form is enough to tell a file too long for it.
constexpr int LINEAS_LEIDAS_MAXIMAS = 7;

// The texts of the file's lines, without the empty lines at its end, up to
// LINEAS_LEIDAS_MAXIMAS: an empty line holds no setting, whatever an editor
// left after the last one.
int LeerLineas(std::vector<std::string>& lineas, LecturaConfeq& lectura)
{
    ostrel::platform::FileHandle f(FICHERO_CONFEQ, "rb");
    if (!f) {
        const bool existe =
            ostrel::platform::FileExists(FICHERO_CONFEQ) || ostrel::platform::FolderExists(FICHERO_CONFEQ);
        lectura.estado = existe ? CONFEQ_ILEGIBLE : CONFEQ_SIN_FICHERO;
        return 0;
    }
    LineasFichero fichero(f.Get());
    LineaTexto linea;
    int vacias = 0;  // empty lines not yet followed by a setting
    while (static_cast<int>(lineas.size()) < LINEAS_LEIDAS_MAXIMAS && fichero.Siguiente(linea)) {
        const std::string_view texto = SinBlancos(linea.texto);
        if (texto.empty()) {
            ++vacias;
            continue;
        }
        for (; vacias > 0 && static_cast<int>(lineas.size()) < LINEAS_LEIDAS_MAXIMAS; --vacias)
            lineas.emplace_back();
        if (static_cast<int>(lineas.size()) < LINEAS_LEIDAS_MAXIMAS)
            lineas.emplace_back(texto);
    }
    if (!fichero.SinErrores()) {
        lectura.estado = CONFEQ_ILEGIBLE;
        return 0;
    }
    return 1;
}

// The lines as `forma` holds them, into `valores` in turn while they read
// (null: a check alone); 1 when the lines are that form whole.
int LeerForma(const std::vector<std::string>& lineas, const Forma& forma, int* const* valores, LecturaConfeq& lectura)
{
    for (int i = 0; i < forma.lineas; ++i) {
        if (i >= static_cast<int>(lineas.size())) {
            lectura = {CONFEQ_FALTAN_LINEAS, i + 1};
            return 0;
        }
        int valor = 0;
        if (!LeerCampoEntero(lineas[i], valor, forma.rangos[i].minimo, forma.rangos[i].maximo)) {
            lectura = {CONFEQ_LINEA_NO_VALIDA, i + 1};
            return 0;
        }
        if (valores != nullptr)
            *valores[i] = valor;
    }
    if (static_cast<int>(lineas.size()) > forma.lineas) {
        lectura = {CONFEQ_LINEA_NO_VALIDA, forma.lineas + 1};
        return 0;
    }
    return 1;
}

// The file read as `forma`; what went wrong in `lectura` (may be null).
int LeerEnteros(const Forma& forma, const Forma& otra, std::initializer_list<int*> valores, LecturaConfeq* lectura)
{
    LecturaConfeq resultado;
    std::vector<std::string> lineas;
    if (LeerLineas(lineas, resultado) && !LeerForma(lineas, forma, valores.begin(), resultado)) {
        LecturaConfeq comoOtra;
        if (LeerForma(lineas, otra, nullptr, comoOtra))
            resultado = {CONFEQ_OTRA_FORMA, 0};
    }
    if (lectura != nullptr)
        *lectura = resultado;
    return resultado.estado == CONFEQ_LEIDO ? 1 : 0;
}

int EscribirEnteros(std::initializer_list<int> valores)
{
    // snprintf rather than std::to_string: the standard library's digit
    // table would otherwise be exported from every driver library.
    std::string texto;
    for (int v : valores) {
        char linea[16];
        std::snprintf(linea, sizeof linea, "%d\n", v);
        texto += linea;
    }
    return ostrel::platform::ReplaceFileContents(FICHERO_CONFEQ, texto) ? 1 : 0;
}

} // namespace

int LeerFicheroConfeq(int* medicion, int* laser, LecturaConfeq* lectura)
{
    return LeerEnteros(DOS_LINEAS, RADIO, {medicion, laser}, lectura);
}

int EscribirFicheroConfeq(const int* medicion, const int* laser)
{
    return EscribirEnteros({*medicion, *laser});
}

int LeerFicheroConfeqRadio(ConfeqRadio& v, LecturaConfeq* lectura)
{
    return LeerEnteros(RADIO, DOS_LINEAS,
                       {&v.canal, &v.sentidoGiro, &v.modeloBusqueda, &v.precisionTracking, &v.rangoVertical,
                        &v.rangoHorizontal},
                       lectura);
}

int EscribirFicheroConfeqRadio(const ConfeqRadio& v)
{
    return EscribirEnteros({v.canal, v.sentidoGiro, v.modeloBusqueda, v.precisionTracking, v.rangoVertical,
                            v.rangoHorizontal});
}
