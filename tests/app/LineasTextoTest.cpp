#include "app/LineasTexto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Catalogos.h"

namespace {

using namespace ostrel::testing;

struct Vista {
    std::string texto, bytes;
    bool conSalto;
    bool operator==(const Vista&) const = default;
};

std::vector<Vista> DeMemoria(const std::string& datos)
{
    std::vector<Vista> v;
    LineasTexto lineas(datos);
    LineaTexto l;
    while (lineas.Siguiente(l))
        v.push_back({std::string(l.texto), std::string(l.bytes), l.conSalto});
    return v;
}

std::vector<Vista> DeFichero(const std::string& datos)
{
    const std::string ruta = std::string(PrivateFolder()) + "lineas.txt";
    EscribirFichero(ruta, datos);
    std::FILE* f = std::fopen(ruta.c_str(), "rb");
    std::vector<Vista> v;
    LineasFichero lineas(f);
    LineaTexto l;
    while (lineas.Siguiente(l))
        v.push_back({std::string(l.texto), std::string(l.bytes), l.conSalto});
    EXPECT_TRUE(lineas.SinErrores());
    std::fclose(f);
    return v;
}

// Lines of every length up to a few hundred, so that line breaks, and the
// CR of a CR LF, fall on both sides of every 64 KiB block boundary.
TEST(LineasTexto, FileAndMemoryReadersSeeTheSameLines)
{
    std::string datos;
    for (int i = 0; datos.size() < 200000; i++)
        datos += std::string(static_cast<std::size_t>(i % 300), 'a' + i % 26) + (i % 3 ? "\n" : "\r\n");
    for (const std::string& caso : {datos, datos + "sin salto", std::string(), std::string("\n"),
                                    std::string(70000, 'x') + "\r\n" + std::string(70000, 'y')}) {
        const auto memoria = DeMemoria(caso);
        EXPECT_EQ(DeFichero(caso), memoria);
        std::string unidas;
        for (const auto& v : memoria)
            unidas += v.bytes;
        EXPECT_EQ(unidas, caso) << "the bytes of the lines make up the file";
    }
}

// Every line end a surveyor's files come with, and the byte-order mark some
// editors put first; both readers see the same lines.
TEST(LineasTexto, LineEndsAndByteOrderMark)
{
    const struct {
        const char* porque;
        std::string datos;
        std::vector<std::string> textos;
    } casos[] = {
        {"LF, CR LF and a lone CR each end a line", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"a CR at the end ends the last line", "ab\r\ncd\r", {"ab", "cd"}},
        {"CR CR LF: a line, then an empty one", "a\r\r\nb", {"a", "", "b"}},
        {"a byte-order mark is no text of the first line", "\xEF\xBB\xBF" "a\nb", {"a", "b"}},
        {"only at the start of the file", "a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> memoria, fichero;
        for (const auto& v : DeMemoria(c.datos))
            memoria.push_back(v.texto);
        for (const auto& v : DeFichero(c.datos))
            fichero.push_back(v.texto);
        EXPECT_EQ(memoria, c.textos) << c.porque;
        EXPECT_EQ(fichero, c.textos) << c.porque;
    }
    // Old Mac files have CR alone: a CR falling on the last byte of a block
    // is a line end whether or not an LF starts the next block.
    for (const char* fin : {"\r", "\r\n"}) {
        std::string datos;
        while (datos.size() < 65535)
            datos += "12345 1.000 2.000 3.000" + std::string(fin);
        datos.resize(65535);
        datos += std::string("\r\nultima\r");
        EXPECT_EQ(DeFichero(datos), DeMemoria(datos)) << "line end " << (fin[1] ? "CR LF" : "CR");
    }
}

} // namespace
