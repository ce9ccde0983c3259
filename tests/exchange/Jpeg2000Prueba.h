#pragma once
// JPEG 2000 test images, made by Debian's opj_compress (libopenjp2-tools)
// from the portable pixmaps of ImagenesPrueba.h, and the georeference boxes
// the tests append to them: a GeoJP2 box (a small GeoTIFF) or a GML box, as
// a geographic information system writes them.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ImagenesPrueba.h"

namespace prueba_intercambio {

inline ::testing::AssertionResult HayOpjCompress()
{
    if (Ejecutar({"opj_compress", "-h"}, true) != -1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "opj_compress is missing: install the Debian package libopenjp2-tools (scripts/setup)";
}

// A lossless JP2 (or J2K, by the extension) with `niveles` resolution
// levels, of the picture `color`.
inline ::testing::AssertionResult JP2De(const std::string& ruta, int ancho, int alto, const ColorPixel& color,
                                        int niveles = 3, bool gris = false)
{
    if (::testing::AssertionResult hay = HayOpjCompress(); !hay)
        return hay;
    const std::string pixmap = ruta + (gris ? ".pgm" : ".ppm");
    EscribirPixmap(pixmap, ancho, alto, gris, color);
    if (Ejecutar({"opj_compress", "-i", pixmap, "-o", ruta, "-n", std::to_string(niveles)}, true) != 0)
        return ::testing::AssertionFailure() << "opj_compress failed on " << pixmap;
    return ::testing::AssertionSuccess();
}

// The same of the quadrant image.
inline ::testing::AssertionResult JP2Cuadrantes(const std::string& ruta, int ancho, int alto, int niveles = 3,
                                                bool gris = false)
{
    return JP2De(
        ruta, ancho, alto, [&](int x, int y) { return Cuadrante(x, y, ancho, alto); }, niveles, gris);
}

inline void AnadirBytes(std::string& s, std::uint64_t v, int n, bool little)
{
    for (int i = 0; i < n; i++)
        s.push_back(static_cast<char>(v >> (8 * (little ? i : n - 1 - i)) & 0xFF));
}

inline std::string Caja(const char* tipo, const std::string& contenido)
{
    std::string caja;
    AnadirBytes(caja, contenido.size() + 8, 4, false);
    caja += std::string(tipo, 4);
    return caja + contenido;
}

// A bare codestream of one 8-bit component declaring `ancho` x `alto` pixels
// in tiles of `anchoTesela` x `altoTesela` and `descomposiciones` wavelet
// levels, whose one tile-part holds `relleno` zero bytes (empty packets),
// whatever the size it declares. Its code-blocks are 2^(bloque + 2) samples
// wide and high (64 by default).
inline std::string FlujoDeclarado(std::uint32_t ancho, std::uint32_t alto, std::uint32_t anchoTesela,
                                  std::uint32_t altoTesela, int descomposiciones, std::size_t relleno,
                                  int bloque = 4)
{
    auto marcador = [](int codigo, const std::string& contenido) {
        std::string m;
        AnadirBytes(m, 0xFF00 | codigo, 2, false);
        AnadirBytes(m, contenido.size() + 2, 2, false);
        return m + contenido;
    };
    std::string siz;
    AnadirBytes(siz, 0, 2, false);
    for (std::uint32_t v : {ancho, alto, 0u, 0u, anchoTesela, altoTesela, 0u, 0u})  // image, offset, tile, tile offset
        AnadirBytes(siz, v, 4, false);
    AnadirBytes(siz, 1, 2, false);
    siz += std::string("\x07\x01\x01", 3);  // one 8-bit component
    // One layer, the code-blocks, the reversible wavelet; no quantisation.
    std::string cod("\x00\x00\x00\x01\x00", 5);
    cod += static_cast<char>(descomposiciones);
    cod += static_cast<char>(bloque);
    cod += static_cast<char>(bloque);
    cod += std::string("\x00\x01", 2);
    // Exponents of the bands: 8 bits plus the gain of LL (0), HL and LH (1), HH (2).
    std::string qcd("\x40", 1);
    for (int banda = 0; banda < 3 * descomposiciones + 1; banda++) {
        const int ganancia = banda == 0 ? 0 : (banda - 1) % 3 == 2 ? 2 : 1;
        qcd += static_cast<char>((8 + ganancia) << 3);
    }
    const std::string sot("\x00\x00\x00\x00\x00\x00\x00\x01", 8);
    return std::string("\xFF\x4F", 2) + marcador(0x51, siz) + marcador(0x52, cod) + marcador(0x5C, qcd)
           + marcador(0x90, sot) + std::string("\xFF\x93", 2) + std::string(relleno, '\0') + std::string("\xFF\xD9", 2);
}

inline void AnadirAlFichero(const std::string& ruta, const std::string& datos)
{
    std::FILE* f = std::fopen(ruta.c_str(), "ab");
    std::fwrite(datos.data(), 1, datos.size(), f);
    std::fclose(f);
}

struct ClaveGeo {
    int clave, valor;
};

// A GeoJP2 box: pixel scale, one tie point (pixel 0,0 at x, y) and the
// GeoKey directory, in a little-endian GeoTIFF.
inline std::string CajaGeoJP2(double escalaX, double escalaY, double x, double y, const std::vector<ClaveGeo>& claves)
{
    std::vector<std::uint16_t> directorio = {1, 1, 0, static_cast<std::uint16_t>(claves.size())};
    for (const ClaveGeo& c : claves)
        directorio.insert(directorio.end(), {static_cast<std::uint16_t>(c.clave), 0, 1, static_cast<std::uint16_t>(c.valor)});
    const std::vector<double> escala = {escalaX, escalaY, 0.0};
    const std::vector<double> punto = {0.0, 0.0, 0.0, x, y, 0.0};
    // Header, then an IFD of three entries, then the values.
    std::string t = "II";
    AnadirBytes(t, 42, 2, true);
    AnadirBytes(t, 8, 4, true);
    const std::uint32_t datos = 8 + 2 + 3 * 12 + 4;
    AnadirBytes(t, 3, 2, true);
    auto entrada = [&](int tag, int tipo, std::uint32_t n, std::uint32_t desplazamiento) {
        AnadirBytes(t, tag, 2, true);
        AnadirBytes(t, tipo, 2, true);
        AnadirBytes(t, n, 4, true);
        AnadirBytes(t, desplazamiento, 4, true);
    };
    entrada(33550, 12, 3, datos);
    entrada(33922, 12, 6, datos + 24);
    entrada(34735, 3, static_cast<std::uint32_t>(directorio.size()), datos + 24 + 48);
    AnadirBytes(t, 0, 4, true);
    for (double d : escala) {
        std::uint64_t b;
        std::memcpy(&b, &d, 8);
        AnadirBytes(t, b, 8, true);
    }
    for (double d : punto) {
        std::uint64_t b;
        std::memcpy(&b, &d, 8);
        AnadirBytes(t, b, 8, true);
    }
    for (std::uint16_t s : directorio)
        AnadirBytes(t, s, 2, true);
    static const unsigned char uuid[16] = {0xB1, 0x4B, 0xF8, 0xBD, 0x08, 0x3D, 0x4B, 0x43,
                                           0xA5, 0xAE, 0x8C, 0xD7, 0xD5, 0xA6, 0xCE, 0x03};
    return Caja("uuid", std::string(reinterpret_cast<const char*>(uuid), 16) + t);
}

// A GML box as GDAL writes it, of the texts given: the origin's element
// ("<gml:pos>x y</gml:pos>" or a gml:coordinates tuple) and the two offset
// vectors' texts.
inline std::string CajaGMLTextos(const std::string& srs, const std::string& origen, const std::string& v1,
                                 const std::string& v2)
{
    const std::string xml =
        "<gml:FeatureCollection><gml:featureMember><gml:FeatureCollection><gml:featureMember>"
        "<gml:RectifiedGridCoverage><gml:rectifiedGridDomain>"
        "<gml:RectifiedGrid dimension=\"2\"><gml:limits><gml:GridEnvelope><gml:low>0 0</gml:low>"
        "<gml:high>39 29</gml:high></gml:GridEnvelope></gml:limits>"
        "<gml:axisName>x</gml:axisName><gml:axisName>y</gml:axisName>"
        "<gml:origin><gml:Point gml:id=\"P0001\" srsName=\"" + srs + "\">" + origen + "</gml:Point>"
        "</gml:origin><gml:offsetVector srsName=\"" + srs + "\">" + v1 + "</gml:offsetVector>"
        "<gml:offsetVector srsName=\"" + srs + "\">" + v2 + "</gml:offsetVector></gml:RectifiedGrid>"
        "</gml:rectifiedGridDomain></gml:RectifiedGridCoverage></gml:featureMember>"
        "</gml:FeatureCollection></gml:featureMember></gml:FeatureCollection>";
    const std::string etiqueta = Caja("lbl ", "gml.data");
    const std::string interior = Caja("asoc", Caja("lbl ", "gml.root-instance") + Caja("xml ", xml));
    return Caja("asoc", etiqueta + interior);
}

// The same of numbers: the origin is the centre of the first pixel.
inline std::string CajaGML(const std::string& srs, double origen1, double origen2, double v1a, double v1b, double v2a,
                           double v2b)
{
    const auto par = [](double a, double b) {
        char texto[128];
        std::snprintf(texto, sizeof texto, "%.9f %.9f", a, b);
        return std::string(texto);
    };
    return CajaGMLTextos(srs, "<gml:pos>" + par(origen1, origen2) + "</gml:pos>", par(v1a, v1b), par(v2a, v2b));
}

} // namespace prueba_intercambio
