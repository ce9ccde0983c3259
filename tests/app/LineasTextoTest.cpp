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
    const auto crlf = DeMemoria("ab\r\ncd\r");
    ASSERT_EQ(crlf.size(), 2u);
    EXPECT_EQ(crlf[0].texto, "ab");
    EXPECT_EQ(crlf[1].texto, "cd\r") << "a lone CR at the end is no line break";
}

} // namespace
