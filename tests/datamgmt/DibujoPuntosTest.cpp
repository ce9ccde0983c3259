// The point view's plain functions: the nearest point, the code pieces, the
// coded lines through them, the staked marks and the drawables of a paint.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/VistaDibujo.h"
#include "datamgmt/DibujoPuntos.h"

namespace {

// The elevation follows from x (z = 100 + x), so a test can tell from z alone which record a
// search copied out. A point at x = 10 has z = 110.
Pun_t Punto(const char* nombre, double x, double y, const char* codigo = "", const char* marca = "")
{
    Pun_t p{};
    std::strcpy(p.nombre, nombre);
    p.x = x;
    p.y = y;
    p.z = 100.0 + x;
    // The value-initialised record is all zeros, so copying at most one byte less than the field
    // leaves a terminator. A longer code list is cut here instead of running into the next field,
    // which the full list of a later test depends on.
    std::strncpy(p.codigo, codigo, sizeof p.codigo - 1);
    std::strcpy(p.marca, marca);
    return p;
}

def_codigo_t Definicion(const char* codigo, const char* texto)
{
    def_codigo_t d{};
    std::strcpy(d.codigo, codigo);
    d.tipo = 1;
    std::strcpy(d.texto, texto);
    return d;
}

TEST(DibujoPuntos, NearestPointAndPointByNumber)
{
    // From (9, 1) the squared distances are 82 for "1", 2 for "2", 162 for "A" and 2 for "3". The
    // tie between "2" and "3" is deliberate: the earlier record has to win.
    const Pun_t puntos[] = {Punto("1", 0, 0), Punto("2", 10, 0), Punto("A", 0, 10), Punto("3", 10, 0)};
    Pun_t elegido = Punto("previo", 0, 0);
    BuscarPuntoMasCercano(puntos, 4, Punto3D{9, 1, 0}, &elegido);
    EXPECT_STREQ(elegido.nombre, "2") << "the first of equally near points";
    Pun_t lejano = Punto("L", 2e8, 0);
    elegido = Punto("previo", 0, 0);
    BuscarPuntoMasCercano(&lejano, 1, Punto3D{0, 0, 0}, &elegido);
    EXPECT_STREQ(elegido.nombre, "previo") << "a point 1e8 m away is never taken";
    BuscarPuntoMasCercano(puntos, 0, Punto3D{0, 0, 0}, &elegido);
    EXPECT_STREQ(elegido.nombre, "previo") << "no points: the record stays";

    Punto3D p;
    // Number 3 is matched against the name, not the position: the record named "3" is the fourth
    // one, after "A", which is no number. Its x of 10 gives the 110 expected below.
    EXPECT_EQ(BuscarPuntoPorNumero(puntos, 4, &p, 3), 1);
    EXPECT_DOUBLE_EQ(p.z, 110.0);
    EXPECT_EQ(BuscarPuntoPorNumero(puntos, 4, &p, 7), 0);
}

TEST(DibujoPuntos, CodePiecesOfTheNumberedPoints)
{
    std::string largo;
    for (int i = 0; i < 256; i++)  // a full code list: "%s@" of it no longer fits 256 characters
        largo += i % 2 ? "," : "X";
    // Both the comma and the @ separate pieces. Points 1 and 2 give two pieces each and point 3
    // gives 128, one for each X, even if its trailing comma is cut off. "ABC" is no number and "9"
    // lies outside the range 1 to 3, so neither adds a piece.
    const Pun_t puntos[] = {Punto("1", 0, 0, "BORDE I,ARBOL"), Punto("ABC", 0, 0, "BORDE"),
                            Punto("2", 0, 0, " BORDE @x"),     Punto("9", 0, 0, "FUERA"),
                            Punto("3", 0, 0, largo.c_str())};
    Vector<char*> piezas(128);
    Vector<int> numeros(128);
    SepararCodigosPuntos(piezas, numeros, 1, 3, puntos, 5);
    std::vector<std::string> texto;
    for (int i = 0; i < piezas.NumElementos(); i++)
        texto.push_back(std::to_string(numeros[i]) + ":" + piezas[i]);
    // Stops the test on a wrong count, because the checks below index the first five entries.
    ASSERT_EQ(texto.size(), 4u + 128u) << "the whole of a full code list, without overrunning";
    EXPECT_EQ(texto[0], "1:BORDE I");
    EXPECT_EQ(texto[1], "1:ARBOL");
    EXPECT_EQ(texto[2], "2: BORDE ") << "pieces keep their blanks";
    EXPECT_EQ(texto[3], "2:x");
    EXPECT_EQ(texto[4], "3:X");
    // The pieces are separately allocated strings, so they are released before the vector is
    // filled again.
    LiberarCadenas(piezas);
    EXPECT_EQ(piezas.NumElementos(), 0);

    // A number past what a piece keeps (2^32 + 1, which cut down is 1) is
    // no point of the line: point 1's piece stays the only one.
    const Pun_t grandes[] = {Punto("1", 0, 0, "BORDE"), Punto("4294967297", 5, 5, "BORDE")};
    // The upper limit is itself 4294967297, so the range alone would let the second point in. It
    // has to be left out because its number doesn't fit the int kept beside each piece.
    SepararCodigosPuntos(piezas, numeros, 1, 4294967297L, grandes, 2);
    ASSERT_EQ(piezas.NumElementos(), 1);
    EXPECT_EQ(numeros[0], 1);
    LiberarCadenas(piezas);
}

TEST(DibujoPuntos, CodedLinesOfOneCode)
{
    const Pun_t puntos[] = {Punto("1", 0, 0, "BORDE_I"), Punto("2", 10, 0, "BORDE"),   Punto("3", 10, 10, "BORDE_F"),
                            Punto("4", 20, 0, "BORDE"),  Punto("5", 30, 0, "BORDE I"), Punto("6", 40, 0, "BORDE_C")};
    Vector<def_codigo_t> biblioteca(128);
    // The definition is in lower case while the points carry BORDE, so the match must ignore case.
    biblioteca.Anadir(Definicion("borde", "x"));
    Vector<char*> piezas(128);
    Vector<int> numeros(128);
    SepararCodigosPuntos(piezas, numeros, 1, 6, puntos, 6);
    Vector<Polilinea> lineas(128);
    ConstruirLineasDeCodigo(piezas, numeros, "BORDE", biblioteca, puntos, 6, lineas);
    std::vector<int> vertices;
    for (int i = 0; i < lineas.NumElementos(); i++)
        vertices.push_back(lineas[i].NumElementos());
    // empty before the start, points 1-3, then point 4 opens nothing but joins
    // the line built after the end, which the next start closes; 5-6 closed.
    EXPECT_EQ(vertices, (std::vector<int>{0, 3, 1, 2, 0}));
    EXPECT_DOUBLE_EQ(lineas[1].Vertice(2).y, 10.0);

    Vector<def_codigo_t> sinTexto(128);
    sinTexto.Anadir(Definicion("BORDE", ""));
    Vector<Polilinea> ninguna(128);
    ConstruirLineasDeCodigo(piezas, numeros, "BORDE", sinTexto, puntos, 6, ninguna);
    EXPECT_EQ(ninguna.NumElementos(), 1) << "a definition without a second text joins nothing";
    EXPECT_EQ(ninguna[0].NumElementos(), 0);
    LiberarCadenas(piezas);
}

TEST(DibujoPuntos, StakedMarksNeedTheExactName)
{
    Vector<PuntoRes_t> resultados(128);
    PuntoRes_t r{};
    // The name has to equal a whole word of the note. "1" and "2" are only parts of "12" and don't
    // count, while "PUNTO" does because it is a word of the note like the other. An empty name
    // matches nothing.
    std::strcpy(r.notas, "PUNTO 12");
    resultados.Anadir(r);
    const struct {
        const char* nombre;
        int replanteado;
    } casos[] = {{"12", 1}, {"1", 0}, {"2", 0}, {"PUNTO", 1}, {"", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(EsPuntoReplanteado(Punto(c.nombre, 0, 0), resultados), c.replanteado) << c.nombre;
}

TEST(DibujoPuntos, DrawablesOfAPaint)
{
    // Point 2 is both marked "no" and named in the results, which separates the two rules: the
    // mark hides the point itself but not its staked mark.
    const Pun_t puntos[] = {Punto("1", 0, 0, "BORDE I"), Punto("2", 10, 0, "BORDE", "no"),
                            Punto("3", 10, 10, "BORDE F")};
    Vector<PuntoRes_t> resultados(128);
    PuntoRes_t r{};
    std::strcpy(r.notas, "PUNTO 2");
    resultados.Anadir(r);
    Vector<def_codigo_t> biblioteca(128);
    biblioteca.Anadir(Definicion("BORDE", "x"));
    // The scene is given the addresses of the locals above, so they have to outlive each call that
    // uses it.
    EscenaPuntos e;
    e.puntos = puntos;
    e.n = 3;
    e.biblioteca = &biblioteca;
    e.conObjetivo = 1;
    e.resultados = &resultados;
    VistaDibujo vista;
    Vector<Polilinea> lineas(128);
    ASSERT_EQ(AnadirObjetosPuntos(vista, e, ModoEscena::Pintura, lineas), 1);
    EXPECT_EQ(vista.NumObjetos(), 2 + 1) << "two points drawn (not the one marked NO) and the target";
    // The same view is passed again and holds 4 objects afterwards, not 3 + 4, so the call
    // replaces what the view had.
    ASSERT_EQ(AnadirObjetosPuntos(vista, e, ModoEscena::Preparacion, lineas), 1);
    ASSERT_EQ(vista.NumObjetos(), 2 + 1 + 1) << "a staked mark on the NO point too";
    // The staked mark comes last, after the two points and the target, hence index 3. The cast is
    // unchecked and relies on that order.
    auto* marca = static_cast<CPunto*>(vista.Objeto(3));
    EXPECT_EQ(marca->simbolo, FIGURA_MAS);
    EXPECT_EQ(marca->tamano, 8);

    // With this option on, the coded lines join the scene. They come right after the two points,
    // so the first one is at index 2.
    e.opciones[OPCION_ROTURA] = 1;
    ASSERT_EQ(AnadirObjetosPuntos(vista, e, ModoEscena::Pintura, lineas), 1);
    EXPECT_EQ(vista.Objeto(2)->tipo, OBJETO_POLILINEA);
    Vector<def_codigo_t> vacia(128);
    e.biblioteca = &vacia;
    // The call reports 0 for the empty library, yet the two points and the target are still in the
    // view.
    EXPECT_EQ(AnadirObjetosPuntos(vista, e, ModoEscena::Pintura, lineas), 0) << "no library: no coded lines";
    EXPECT_EQ(vista.NumObjetos(), 3);
}

} // namespace
