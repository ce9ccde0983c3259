#include "data/FicheroProyecto.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CuadrosMensaje.h"
#include "app/CarpetasPrograma.h"
#include "data/LargoRuta.h"
#include "data/LineasFichero.h"
#include "platform/Files.h"


namespace {

const char* const CLAVES_SIMPLES[] = {"BSE", "PUN", "EJE", "RAS", "RES", "PER",
                                      "LON", "LEA", "DXF", "SUP", "TNL", "BDC"};
const char* const CLAVES_LISTA[] = {"TRA", "IMG", "SHP"};
constexpr int PRIMERA_CLAVE = 5;  // index of line 6
constexpr int ENTRADAS_LISTA = 10;

ConversorDXF conversorDXF = nullptr;

// The key of a data kind; nullptr for a kind without one.
const char* ClaveDeTipo(int tipo)
{
    switch (tipo) {
    case 0: return "BSE";
    case 1: return "EJE";
    case 2: return "RAS";
    case 3: return "PER";
    case 4: return "PUN";
    case 5: return "TRA";
    case 6: return "BDC";
    case 7: return "LEA";
    case 8: return "LON";
    case 9: return "RES";
    case 10: return "DXF";
    case 11: return "IMG";
    case 13: return "SUP";
    case 14: return "TNL";
    case -1: return "SHP";
    default: return nullptr;
    }
}

bool EsTipoLista(int tipo)
{
    return tipo == 5 || tipo == 11 || tipo == -1;
}

bool EsClaveLista(const char* clave)
{
    for (const char* lista : CLAVES_LISTA) {
        if (CompararNombres(clave, lista) == 0)
            return true;
    }
    return false;
}

bool EsSeparador(char c)
{
    return c == '/' || c == '\\';
}

// The folder part of a path with its trailing separator; empty when none.
std::string CarpetaDe(const char* ruta)
{
    const char* ultimo = nullptr;
    for (const char* p = ruta; *p; ++p) {
        if (EsSeparador(*p))
            ultimo = p;
    }
    return ultimo ? std::string(ruta, ultimo + 1) : std::string();
}

// The value of a key line: after its first '=' up to the line end.
std::string ValorLinea(const char* linea)
{
    const char* igual = std::strchr(linea, '=');
    if (!igual)
        return {};
    ++igual;
    return std::string(igual, std::strcspn(igual, "\r\n"));
}

// The key of a key line: the text before its first '='.
std::string ClaveLinea(const char* linea)
{
    return std::string(linea, std::strcspn(linea, "=\r\n"));
}

// Stores a line of the file in its 256 characters; a line too long for them
// is cut but keeps its line break, so it never runs into the next one. Key
// lines never come here too long: Leer and PonerClave refuse them first.
void EscribirLinea(char* linea, std::string texto)
{
    if (texto.size() > 255)
        texto = texto.substr(0, 254) + "\n";
    CopiarTexto(linea, texto, 255);
}

// The longest value a key line holds with its key, '=' and line break.
std::size_t LargoMaximoValor(const std::string& clave)
{
    return LARGO_MAXIMO_RUTA - clave.size() - 2;
}

// 1 when the line, kept as one of the file's 256-character lines, is whole;
// else the user is told (the path of a key line, the line of any other) and 0.
int LineaCabe(const char* proyecto, int numero, std::string_view texto)
{
    if (texto.size() + 1 <= LARGO_MAXIMO_RUTA)
        return 1;
    const std::string linea(texto);
    if (numero > PRIMERA_CLAVE && linea.find('=') != std::string::npos)
        return RutaCabe(ValorLinea(linea.c_str()), LargoMaximoValor(ClaveLinea(linea.c_str())));
    AvisarLineaNoValida(proyecto, numero);
    return 0;
}

bool EsMarcaDatosGenerales(std::string_view texto)
{
    std::string linea(texto);
    return CompararNombres(linea.c_str(), LeeMensaje(0, 6, 146)) == 0;
}

// A text of the general data: "-", "NINGUNO" and "NONE" stand for empty.
void CopiarDatoGeneral(char* destino, const char* campo)
{
    if (CompararNombres(campo, "-") == 0 || CompararNombres(campo, "NINGUNO") == 0
        || CompararNombres(campo, "NONE") == 0)
        destino[0] = '\0';
    else
        CopiarTexto(destino, campo, 255);
}

const char* TextoOGuion(const char* texto)
{
    return texto[0] ? texto : "-";
}

// Reads the file; shows (0,5,27) when it cannot be opened.
bool LeerProyecto(const char* proyecto, std::string& contenido, std::vector<LineaTexto>& lineas)
{
    if (!LeerLineasFichero(proyecto, contenido, lineas)) {
        MensajeError(0, 5, 27);
        return false;
    }
    return true;
}

// The number on line 2; -1 when it is empty, 0 when it is no whole number
// (then `legible` is false: such a file is no project of any version).
int VersionDeLineas(const std::vector<LineaTexto>& lineas, bool* legible = nullptr)
{
    if (legible != nullptr)
        *legible = true;
    if (lineas.size() < 2 || lineas[1].texto.empty())
        return -1;
    int version = 0;
    if (lineas[1].TieneNul() || !LeerCampoEntero(SinBlancos(lineas[1].texto), version, -1000000, 1000000)) {
        if (legible != nullptr)
            *legible = false;
        return 0;
    }
    return version;
}

int DatosGeneralesEnLineas(const std::vector<LineaTexto>& lineas)
{
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (EsMarcaDatosGenerales(lineas[i].texto) && i + 1 >= lineas.size())
            return 0;
    }
    return 1;
}

} // namespace

FicheroProyecto::FicheroProyecto()
{
    std::memset(LineasFichero, 0, sizeof LineasFichero);
    LineaExtra[0] = DatoGeneral1[0] = DatoGeneral2[0] = DatoGeneral4[0] = '\0';
    DatoGeneral8[0] = DatoGeneral9[0] = LineaGeneral2[0] = '\0';
    DatoGeneral3 = DatoGeneral5 = DatoGeneral6 = DatoGeneral7 = 0.0;
    CoordenadasGenerales[0] = CoordenadasGenerales[1] = CoordenadasGenerales[2] = 0.0;
    EnteroGeneral1 = EnteroGeneral2 = 0;
    versionLeida = VERSION_PROYECTO;
}

int FicheroProyecto::LeerVersion(const char* proyecto)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerProyecto(proyecto, contenido, lineas))
        return -1;
    return VersionDeLineas(lineas);
}

int FicheroProyecto::LeerTipo(int& tipo, const char* proyecto)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerProyecto(proyecto, contenido, lineas))
        return 0;
    std::string linea = lineas.size() >= 4 ? std::string(lineas[3].texto) : std::string();
    if (linea.find("ET") != std::string::npos)
        tipo = PROYECTO_ET;
    else if (!linea.empty() && CompararNombres(linea.c_str(), "GPS") == 0)
        tipo = PROYECTO_GPS;
    else if (!linea.empty() && CompararNombres(linea.c_str(), "TUNEL") == 0)
        tipo = PROYECTO_TUNEL;
    else {
        MensajeError(0, 5, 38);
        return 0;
    }
    return 1;
}

int FicheroProyecto::Leer(const char* proyecto)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerProyecto(proyecto, contenido, lineas))
        return 0;
    bool legible;
    int version = VersionDeLineas(lineas, &legible);
    // Upgraded as an old file, a project whose version line is damaged
    // would lose its keys on the next save: it is refused instead.
    if (!legible) {
        AvisarLineaNoValida(proyecto, 2);
        return 0;
    }
    // A newer program's project is not ours to read or rewrite.
    if (version >= 9) {
        MensajeError(0, 10, 58);
        return 0;
    }
    versionLeida = version;
    bool conDatos = DatosGeneralesEnLineas(lineas) != 0;
    int leidas = 0;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (version >= 3 && conDatos && EsMarcaDatosGenerales(lineas[i].texto)) {
            if (i + 1 >= lineas.size()) {
                MensajeError(0, 5, 28);
                return 0;
            }
            if (!LeerDatosGenerales(lineas[i + 1].texto))
                return 0;
            break;
        }
        // A key line cut here would name another file once saved again.
        if (leidas < LINEAS_PROYECTO && !LineaCabe(proyecto, leidas + 1, lineas[i].texto))
            return 0;
        std::string linea(lineas[i].texto);
        linea.push_back('\n');
        if (leidas < LINEAS_PROYECTO)
            EscribirLinea(LineasFichero[leidas], linea);
        else if (leidas == LINEAS_PROYECTO)
            EscribirLinea(LineaExtra, linea);
        ++leidas;  // lines beyond the 48th are not kept
    }
    if (version < 5 && !ActualizarVersionAntigua())
        return 0;
    if (version <= 7) {
        for (int k = 0; k < ENTRADAS_LISTA; ++k)
            std::snprintf(LineasFichero[37 + k], 256, "%s%d=\n", "SHP", k + 1);
    }
    return 1;
}

int FicheroProyecto::ActualizarVersionAntigua()
{
    // Older files held 15 entries on lines 6 to 20 in another order.
    static const char* const CLAVE_ANTIGUA[15] = {"BSE", "EJE", "RAS", "PER", "PUN", "TRA", nullptr, "LEA",
                                                  "LON", "RES", "DXF", nullptr, "TRA", "SUP", "TNL"};
    std::string valores[15];
    for (int k = 0; k < 15; ++k)
        valores[k] = ValorLinea(LineasFichero[PRIMERA_CLAVE + k]);
    for (int k = 0; k < 12; ++k)
        std::snprintf(LineasFichero[PRIMERA_CLAVE + k], 256, "%s=\n", CLAVES_SIMPLES[k]);
    for (int k = 0; k < ENTRADAS_LISTA; ++k) {
        std::snprintf(LineasFichero[17 + k], 256, "%s%d=\n", "TRA", k + 1);
        std::snprintf(LineasFichero[27 + k], 256, "%s%d=\n", "IMG", k + 1);
    }
    for (int k = 0; k < 15; ++k) {
        if (CLAVE_ANTIGUA[k] && !valores[k].empty() && !PonerClave(CLAVE_ANTIGUA[k], valores[k].c_str()))
            return 0;
    }
    return 1;
}

int FicheroProyecto::LeerDatosGenerales(std::string_view texto)
{
    std::string linea(texto);
    linea.push_back('\n');
    char* cursor = linea.data();
    char* campos[9];
    for (char*& campo : campos) {
        campo = SiguienteCampo(cursor, ",\n");
        if (!campo) {
            MensajeError(0, 5, 28);
            return 0;
        }
    }
    double reales[4];
    const int columnas[4] = {2, 4, 5, 6};
    for (int k = 0; k < 4; ++k) {
        if (!LeerCampoReal(SinBlancos(campos[columnas[k]]), reales[k])) {
            MensajeError(0, 5, 28);
            return 0;
        }
    }
    CopiarDatoGeneral(DatoGeneral1, campos[0]);
    CopiarDatoGeneral(DatoGeneral2, campos[1]);
    DatoGeneral3 = reales[0];
    CopiarDatoGeneral(DatoGeneral4, campos[3]);
    DatoGeneral5 = reales[1];
    DatoGeneral6 = reales[2];
    DatoGeneral7 = reales[3];
    CopiarDatoGeneral(DatoGeneral8, campos[7]);
    CopiarDatoGeneral(DatoGeneral9, campos[8]);
    LineaExtra[0] = '\0';
    return 1;
}

void FicheroProyecto::EscribirDatosGenerales(std::string& salida) const
{
    char linea[2048];
    std::snprintf(linea, sizeof linea, "%s,%s,%0.3lf,%s,%0.3lf,%0.3lf,%0.3lf,%s,%s\n", TextoOGuion(DatoGeneral1),
                  TextoOGuion(DatoGeneral2), DatoGeneral3, TextoOGuion(DatoGeneral4), DatoGeneral5, DatoGeneral6,
                  DatoGeneral7, TextoOGuion(DatoGeneral8), TextoOGuion(DatoGeneral9));
    salida += linea;
    std::snprintf(linea, sizeof linea, "%s\n", LineaGeneral2);
    salida += linea;
    std::snprintf(linea, sizeof linea, "%0.3lf,%0.3lf,%0.3lf\n", CoordenadasGenerales[0], CoordenadasGenerales[1],
                  CoordenadasGenerales[2]);
    salida += linea;
}

int FicheroProyecto::Guardar(const char* proyecto)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    // A project file that is there but does not read is no new one: it is
    // left as it is rather than written over from what is in memory.
    if (!LeerLineasAnteriores(proyecto, contenido, lineas)) {
        MensajeError(0, 5, 37);
        return 0;
    }
    const bool existe = !lineas.empty() || ostrel::platform::FileExists(proyecto);
    if (existe && VersionDeLineas(lineas) >= 9) {
        MensajeError(0, 10, 58);
        return 0;
    }
    bool escribirDatos = !existe || DatosGeneralesEnLineas(lineas) != 0;
    std::snprintf(LineasFichero[1], 256, "%d\n", VERSION_PROYECTO);
    // The project type stays as read: a "GPS" project is not turned into "ET".
    if (!LineasFichero[3][0] || LineasFichero[3][0] == '\n')
        std::strcpy(LineasFichero[3], "ET\n");
    std::string salida;
    for (const char* linea : LineasFichero)
        salida += linea;
    salida += LeeMensaje(0, 6, 147);
    if (escribirDatos)
        EscribirDatosGenerales(salida);
    if (existe && salida == contenido)
        return 1;
    if (!ostrel::platform::ReplaceFileContents(proyecto, salida)) {
        MensajeError(0, 5, 37);
        return 0;
    }
    return 1;
}

int FicheroProyecto::Crear(const char* proyecto, int tipo)
{
    static const char* const TIPOS[] = {"ET", "GPS", "TUNEL"};
    std::string salida;
    char linea[64];
    salida += LeeMensaje(0, 6, 148);
    std::snprintf(linea, sizeof linea, "%d\n", VERSION_PROYECTO);
    salida += linea;
    salida += LeeMensaje(0, 6, 149);
    salida += TIPOS[tipo >= 0 && tipo <= 2 ? tipo : 0];
    salida += '\n';
    salida += LeeMensaje(0, 6, 150);
    for (const char* clave : CLAVES_SIMPLES) {
        std::snprintf(linea, sizeof linea, "%s=\n", clave);
        salida += linea;
    }
    for (const char* clave : CLAVES_LISTA) {
        for (int k = 1; k <= ENTRADAS_LISTA; ++k) {
            std::snprintf(linea, sizeof linea, "%s%d=\n", clave, k);
            salida += linea;
        }
    }
    salida += LeeMensaje(0, 6, 166);
    if (!ostrel::platform::ReplaceFileContents(proyecto, salida)) {
        MensajeError(0, 5, 37);
        return 0;
    }
    return 1;
}

int FicheroProyecto::LeerRuta(char* valor, int tipo, const char* proyecto)
{
    valor[0] = '\0';
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerProyecto(proyecto, contenido, lineas))
        return -1;
    const char* clave = ClaveDeTipo(tipo);
    if (!clave || EsTipoLista(tipo))
        return 0;
    std::string buscado = std::string(clave) + "=";
    for (const LineaTexto& linea : lineas) {
        std::size_t pos = linea.texto.find(buscado);
        if (pos == std::string_view::npos)
            continue;
        std::string texto(linea.texto);
        std::string resto = ValorLinea(texto.c_str());
        if (resto.empty())
            return 0;
        // Completed beyond the caller's buffer, the name would be another
        // file's: the project cannot be used as it stands.
        const std::string completa = RutaEnProyecto(resto);
        if (!RutaCabe(completa))
            return -1;
        CopiarTexto(valor, completa, LARGO_MAXIMO_RUTA);
        return 1;
    }
    return 0;
}

int FicheroProyecto::PonerClave(const char* clave, const char* valor)
{
    // A path is refused whole rather than cut into another file's name,
    // both as the project reads it back and as its line keeps it.
    if (!RutaCabe(valor))
        return 0;
    char reducido[256];
    CopiarTexto(reducido, valor, LARGO_MAXIMO_RUTA);
    QuitarCarpetaProyecto(reducido);
    bool lista = EsClaveLista(clave);
    for (int k = PRIMERA_CLAVE; k < LINEAS_PROYECTO; ++k) {
        char* linea = LineasFichero[k];
        if (std::strlen(linea) <= 2)
            continue;
        if (lista) {
            if (CompararNombres(std::string(linea, 3).c_str(), clave) != 0 || !ValorLinea(linea).empty())
                continue;
            std::string numerada = ClaveLinea(linea);
            if (!RutaCabe(reducido, LargoMaximoValor(numerada)))
                return 0;
            EscribirLinea(linea, numerada + "=" + reducido + "\n");
            return 1;
        }
        if (std::strncmp(linea, clave, 3) != 0)
            continue;
        if (!RutaCabe(reducido, LargoMaximoValor(clave)))
            return 0;
        EscribirLinea(linea, std::string(clave) + "=" + reducido + "\n");
    }
    return 1;
}

void FicheroProyecto::BorrarClave(const char* clave, const char* valor)
{
    bool lista = EsClaveLista(clave);
    // A list entry written exactly as `valor` goes first: two files whose
    // names differ only in case are two entries on this file system. Failing
    // that, the first entry equal to it without regard to case.
    for (int pasada = 0; pasada < (lista ? 2 : 1); ++pasada) {
        for (int k = PRIMERA_CLAVE; k < LINEAS_PROYECTO; ++k) {
            char* linea = LineasFichero[k];
            if (std::strlen(linea) <= 2)
                continue;
            if (lista) {
                if (CompararNombres(std::string(linea, 3).c_str(), clave) != 0)
                    continue;
                const std::string completo = RutaEnProyecto(ValorLinea(linea));
                const int distinta =
                    pasada == 0 ? std::strcmp(completo.c_str(), valor) : CompararNombres(completo.c_str(), valor);
                if (completo.empty() || distinta != 0)
                    continue;
                std::string numerada = ClaveLinea(linea);
                std::snprintf(linea, 256, "%s=\n", numerada.c_str());
                return;
            }
            if (std::strncmp(linea, clave, 3) == 0) {
                std::snprintf(linea, 256, "%s=\n", clave);
                return;
            }
        }
    }
}

int FicheroProyecto::AsignarRuta(const char* ruta, int tipo, const char* proyecto)
{
    if (!Leer(proyecto))
        return 0;
    if (const char* clave = ClaveDeTipo(tipo); clave && !PonerClave(clave, ruta))
        return 0;  // refused: the file stays as it was
    return Guardar(proyecto);
}

int FicheroProyecto::QuitarRuta(const char* ruta, int tipo, const char* proyecto)
{
    if (!Leer(proyecto))
        return 0;
    if (const char* clave = ClaveDeTipo(tipo))
        BorrarClave(clave, EsTipoLista(tipo) ? ruta : "");
    return Guardar(proyecto);
}

int FicheroProyecto::ReemplazarRuta(const char* anterior, const char* ruta, int tipo, const char* proyecto)
{
    if (!Leer(proyecto))
        return 0;
    if (const char* clave = ClaveDeTipo(tipo)) {
        BorrarClave(clave, EsTipoLista(tipo) ? anterior : "");
        if (!PonerClave(clave, ruta))
            return 0;  // refused: the file stays as it was
    }
    return Guardar(proyecto);
}

int FicheroProyecto::ComprobarFicheros(const char* proyecto)
{
    if (!Leer(proyecto))
        return 0;
    // A name the project's folder makes longer than a path the program
    // keeps would be cut into another file's: such a project is refused as
    // it is opened, before any of its files is read or written.
    for (int k = PRIMERA_CLAVE; k < LINEAS_PROYECTO; ++k) {
        if (!RutaCabe(RutaEnProyecto(ValorLinea(LineasFichero[k]))))
            return 0;
    }
    // Entries whose file is missing stay: the file may be on a card that is
    // not in the device at the moment.
    for (int k = PRIMERA_CLAVE; k < LINEAS_PROYECTO; ++k) {
        const char* linea = LineasFichero[k];
        if (CompararNombres(ClaveLinea(linea).c_str(), "DXF") != 0)
            continue;
        const std::string dxf = RutaEnProyecto(ValorLinea(linea));
        if (dxf.size() < 3 || !ostrel::platform::FileExists(dxf))
            continue;
        std::string bin(dxf);
        bin.replace(bin.size() - 3, 3, "bin");
        if (!ostrel::platform::FileExists(bin) && conversorDXF)
            conversorDXF(dxf.c_str(), bin.c_str());
    }
    // Opening leaves the file alone unless an older version was upgraded.
    if (versionLeida == VERSION_PROYECTO)
        return 1;
    return Guardar(proyecto);
}

int FicheroProyecto::LeerRutas(RutasProyecto_t& rutas, const char* proyecto)
{
    if (!Leer(proyecto))
        return 0;
    std::memset(&rutas, 0, sizeof rutas);
    auto nombreSinCarpeta = [](const std::string& ruta) {
        std::size_t corte = ruta.find_last_of("/\\");
        return corte == std::string::npos ? ruta : ruta.substr(corte + 1);
    };
    auto sinExtension = [](std::string nombre) {
        std::size_t punto = nombre.rfind('.');
        return punto == std::string::npos ? nombre : nombre.substr(0, punto);
    };
    auto anadirALista = [](char* lista, const std::string& nombre) {
        std::size_t largo = std::strlen(lista);
        std::size_t necesario = largo + (largo ? 1 : 0) + nombre.size();
        if (necesario > 256)
            return;  // a name that does not fit is left out, not cut
        if (largo)
            std::strcat(lista, ",");
        std::strcat(lista, nombre.c_str());
    };
    CopiarTexto(rutas.rutas[13], sinExtension(nombreSinCarpeta(proyecto)), 256);
    for (int k = PRIMERA_CLAVE; k < LINEAS_PROYECTO; ++k) {
        const char* linea = LineasFichero[k];
        if (std::strlen(linea) < 3)
            continue;
        std::string valor = ValorLinea(linea);
        if (valor.empty())
            continue;
        std::string clave(linea, 3);
        std::string nombre = nombreSinCarpeta(valor);
        static const struct {
            const char* clave;
            int indice;
        } SIMPLES[] = {{"BSE", 0}, {"EJE", 1}, {"RAS", 2}, {"PER", 3}, {"PUN", 4}, {"BDC", 6}, {"LEA", 7},
                       {"LON", 8}, {"RES", 9}, {"DXF", 10}, {"SUP", 14}, {"TNL", 15}};
        for (const auto& simple : SIMPLES) {
            if (clave == simple.clave)
                CopiarTexto(rutas.rutas[simple.indice], sinExtension(nombre), 256);
        }
        if (clave == "TRA")
            anadirALista(rutas.rutas[5], sinExtension(nombre));
        else if (clave == "SHP")
            anadirALista(rutas.rutas[16], sinExtension(nombre));
        else if (clave == "IMG")
            anadirALista(rutas.rutas[11], nombre);
    }
    return 1;
}

int FicheroProyecto::LeerLista(Vector<Cadena_t>& lista, const char* clave, const char* proyecto)
{
    if (!Leer(proyecto))
        return 0;
    lista.Vaciar();
    for (int k = PRIMERA_CLAVE; k < LINEAS_PROYECTO; ++k) {
        const char* linea = LineasFichero[k];
        if (std::strlen(linea) <= 2 || std::strncmp(linea, clave, 3) != 0)
            continue;
        const std::string valor = RutaEnProyecto(ValorLinea(linea));
        if (valor.empty())
            continue;
        if (!RutaCabe(valor))
            return 0;
        lista.Anadir(Cadena_t(valor.c_str()));
    }
    return 1;
}

int FicheroProyecto::LeerListaTransversales(Vector<Cadena_t>& lista, const char* proyecto)
{
    return LeerLista(lista, "TRA", proyecto);
}

int FicheroProyecto::LeerListaImagenes(Vector<Cadena_t>& lista, const char* proyecto)
{
    return LeerLista(lista, "IMG", proyecto);
}

int FicheroProyecto::LeerListaShapes(Vector<Cadena_t>& lista, const char* proyecto)
{
    return LeerLista(lista, "SHP", proyecto);
}

int TieneDatosGeneralesProyecto(const char* proyecto)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerProyecto(proyecto, contenido, lineas))
        return -1;
    return DatosGeneralesEnLineas(lineas);
}

int LeerRutaProyecto(char* valor, int tipo, const char* proyecto)
{
    FicheroProyecto fichero;
    return fichero.LeerRuta(valor, tipo, proyecto);
}

int AsignarRutaProyecto(const char* ruta, int tipo)
{
    FicheroProyecto fichero;
    return fichero.AsignarRuta(ruta, tipo, ProyectoActual);
}

int RutaCabeEnProyecto(const char* ruta, int tipo)
{
    if (!RutaCabe(ruta))
        return 0;
    const char* clave = ClaveDeTipo(tipo);
    if (!clave)
        return 1;
    char reducido[256];
    CopiarTexto(reducido, ruta, LARGO_MAXIMO_RUTA);
    QuitarCarpetaProyecto(reducido);
    // A list's entry may take the longest numbered key.
    const std::string linea = EsClaveLista(clave) ? clave + std::to_string(ENTRADAS_LISTA) : std::string(clave);
    return RutaCabe(reducido, LargoMaximoValor(linea));
}

int QuitarRutaProyecto(const char* ruta, int tipo)
{
    FicheroProyecto fichero;
    return fichero.QuitarRuta(ruta, tipo, ProyectoActual);
}

int ReemplazarRutaProyecto(const char* anterior, const char* ruta, int tipo)
{
    FicheroProyecto fichero;
    return fichero.ReemplazarRuta(anterior, ruta, tipo, ProyectoActual);
}

int ComprobarFicherosProyecto(const char* proyecto)
{
    FicheroProyecto fichero;
    return fichero.ComprobarFicheros(proyecto);
}

int CrearProyecto(const char* proyecto, int tipo)
{
    FicheroProyecto fichero;
    return fichero.Crear(proyecto, tipo);
}

int LeerRutasProyecto(RutasProyecto_t& rutas, const char* proyecto)
{
    FicheroProyecto fichero;
    return fichero.LeerRutas(rutas, proyecto);
}

int LeerTipoProyecto(int& tipo, const char* proyecto)
{
    FicheroProyecto fichero;
    return fichero.LeerTipo(tipo, proyecto);
}

int LeerTransversalesProyecto(Vector<Cadena_t>& lista)
{
    FicheroProyecto fichero;
    return fichero.LeerListaTransversales(lista, ProyectoActual);
}

int LeerImagenesProyecto(Vector<Cadena_t>& lista)
{
    FicheroProyecto fichero;
    return fichero.LeerListaImagenes(lista, ProyectoActual);
}

int LeerShapesProyecto(Vector<Cadena_t>& lista)
{
    FicheroProyecto fichero;
    return fichero.LeerListaShapes(lista, ProyectoActual);
}

int ComprobarVersionProyecto(const char* proyecto)
{
    FicheroProyecto fichero;
    if (fichero.LeerVersion(proyecto) < 9)
        return 1;
    MensajeError(0, 10, 58);
    return 0;
}

void QuitarCarpetaProyecto(char* ruta)
{
    std::string carpeta = CarpetaDe(ruta);
    if (carpeta.empty() || CompararNombres(carpeta.c_str(), CarpetaProyecto) != 0)
        return;
    std::memmove(ruta, ruta + carpeta.size(), std::strlen(ruta) - carpeta.size() + 1);
}

std::string RutaEnProyecto(const std::string& ruta)
{
    if (ruta.empty() || ruta.find_first_of("/\\") != std::string::npos)
        return ruta;
    return CarpetaDe(ProyectoActual) + ruta;
}

namespace {

int RutaDeTipo(char* ruta, int tipo, int c, int g, int n)
{
    int resultado = LeerRutaProyecto(ruta, tipo, ProyectoActual);
    if (resultado == 1)
        return 1;
    if (resultado == 0 && n)
        MensajeError(c, g, n);
    return 0;
}

} // namespace

int RutaBases(char* ruta)
{
    return RutaDeTipo(ruta, 0, 0, 5, 39);
}

int RutaEje(char* ruta, int avisar)
{
    return avisar ? RutaDeTipo(ruta, 1, 0, 5, 40) : RutaDeTipo(ruta, 1, 0, 0, 0);
}

int HayEje()
{
    char ruta[256];
    return RutaDeTipo(ruta, 1, 0, 0, 0);
}

int RutaLevantamiento(char* ruta)
{
    return RutaDeTipo(ruta, 7, 0, 5, 41);
}

int HaySuperficie()
{
    char ruta[256];
    return RutaDeTipo(ruta, 13, 0, 0, 0);
}

int RutaRasante(char* ruta)
{
    return RutaDeTipo(ruta, 2, 0, 5, 42);
}

int RutaPeraltes(char* ruta)
{
    return RutaDeTipo(ruta, 3, 0, 5, 43);
}

int RutaCodigos(char* ruta)
{
    int resultado = LeerRutaProyecto(ruta, 6, ProyectoActual);
    if (resultado == 1)
        return 1;
    if (resultado == -1)
        return 0;
    // A folder path too long for the buffer cannot name the default library.
    const std::string defecto = RutaCodigosPorDefecto();
    if (defecto.size() < 256 && ostrel::platform::FileExists(defecto.c_str())) {
        std::snprintf(ruta, 256, "%s", defecto.c_str());
        return 1;
    }
    MensajeError(0, 10, 11);
    return 0;
}

int RutaPuntos(char* ruta)
{
    return RutaDeTipo(ruta, 4, 0, 5, 47);
}

int RutaTunel(char* ruta)
{
    return RutaDeTipo(ruta, 14, 0, 5, 48);
}

ConversorDXF FijarConversorDXF(ConversorDXF conversor) { return std::exchange(conversorDXF, conversor); }
