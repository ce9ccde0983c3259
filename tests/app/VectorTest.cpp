/*
 * Exercises a growing vector that keeps its elements in blocks of equal size reached through a
 * table of pointers, and its variant with searching and sorting. Appending fills the current
 * block, allocates the next when needed and enlarges the table when that is full, so elements stay
 * where they are. Lowering the count keeps the blocks, while Vaciar gives them back. Faulty
 * indexes raise a message box, which a recorder catches so the tests can count and compare
 * messages.
 */
#include "app/Vector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MessageBoxRecorder.h"

namespace {

using ostrel::testing::MessageBoxRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the storage fields so the tests can watch blocks and the table.
template <class T>
struct Sonda : Vector<T> {
    using Vector<T>::Vector;
    using Vector<T>::nBloques;
    using Vector<T>::tamBloque;
    using Vector<T>::desplazamiento;
    // Counts the table entries that have a block, since the table is made larger than the blocks
    // in use. The pointers need this-> because the base class depends on T and no using line
    // brings them in.
    int BloquesAsignados() const
    {
        int n = 0;
        for (int k = 0; k < nBloques; k++)
            n += this->bloques[k] != nullptr;
        return n;
    }
};

// Copies the elements out through the const operator, staying below the count so that no message
// box is raised.
template <class T>
std::vector<T> Contenido(const Vector<T>& v)
{
    std::vector<T> out;
    for (int i = 0; i < v.NumElementos(); i++)
        out.push_back(v[i]);
    return out;
}

// Builds a vector with one character per element, which lets the insert and remove tests write
// their contents as short strings.
Vector<char> Letras(const char* texto)
{
    Vector<char> v(128);
    for (const char* p = texto; *p; p++)
        v.Anadir(*p);
    return v;
}

std::string Texto(const Vector<char>& v)
{
    std::string s;
    for (char c : Contenido(v))
        s += c;
    return s;
}

TEST(Vector, BlockSizeIsThePowerOfTwoCoveringTheRequest)
{
    // Sizes are rounded up to a power of two of at least 128, and the shift is its exponent: 300
    // becomes 512 = 2^9. Zero and negative requests get the minimum.
    struct Caso {
        int tamano, tamBloque, desplazamiento;
    } casos[] = {
        {-5, 128, 7}, {0, 128, 7}, {1, 128, 7}, {128, 128, 7},
        {129, 256, 8}, {300, 512, 9}, {1000, 1024, 10},
    };
    for (const auto& c : casos) {
        Sonda<int> v(c.tamano);
        EXPECT_EQ(v.tamBloque, c.tamBloque) << c.tamano;
        EXPECT_EQ(v.desplazamiento, c.desplazamiento) << c.tamano;
        EXPECT_EQ(v.nBloques, 0) << "no table before the first append";
    }
}

TEST(Vector, AppendsAllocateBlocksOnDemandAndGrowTheTableByAQuarter)
{
    MessageBoxRecorder cajas;
    Sonda<int> v(128);
    for (int i = 0; i < 128; i++)
        ASSERT_EQ(v.Anadir(i), i);
    EXPECT_EQ(v.nBloques, 128);
    EXPECT_EQ(v.BloquesAsignados(), 1);
    // The 129th element no longer fits the first block, so a second one appears.
    v.Anadir(128);
    EXPECT_EQ(v.BloquesAsignados(), 2);

    std::vector<int> tablas;
    for (int i = 129; i <= 250 * 128; i++) {
        const int antes = v.nBloques;
        v.Anadir(i);
        if (v.nBloques != antes)
            tablas.push_back(v.nBloques);
    }
    // The table grows by a quarter, rounded down: 128 + 32 = 160, then 200, 250 and 250 + 62 =
    // 312. The loop runs to index 250 * 128, the first element that needs a 251st block.
    EXPECT_THAT(tablas, ElementsAre(160, 200, 250, 312));
    EXPECT_EQ(v.NumElementos(), 250 * 128 + 1);
    // The first element stored after the table grew, as 128 blocks of 128 hold indexes 0 to 16383.
    EXPECT_EQ(v[16384], 16384);
    EXPECT_EQ(v.Ultimo(), 250 * 128);
    EXPECT_THAT(cajas.Texts(), IsEmpty());
}

TEST(Vector, ElementsKeepTheirAddressWhileTheVectorGrows)
{
    Vector<double> v(128);
    for (int i = 0; i < 6; i++)
        v.Anadir(i * 1.5);
    // The pointer must survive several new blocks: 1006 elements take eight of them. Moving
    // elements on growth would break callers that hold such addresses.
    const double* quinto = &v[5];
    for (int i = 0; i < 1000; i++)
        v.Anadir(-1.0);
    EXPECT_EQ(quinto, &v[5]);
    EXPECT_EQ(*quinto, 7.5);
}

TEST(Vector, OutOfRangeAccessShowsTheMessageAndAnswersTheDummy)
{
    struct Registro {
        char nombre[16];
        double x;
    };
    MessageBoxRecorder cajas;
    Vector<Registro> v(128);
    v.Anadir(Registro{"P1", 10.0});

    // With one element stored, 1 is already out of range. The answer is a blank element, so the
    // caller reads zeros and an empty name.
    EXPECT_EQ(v.Elemento(-1).x, 0.0);
    EXPECT_STREQ(v.Elemento(1).nombre, "");
    EXPECT_EQ(v[1].x, 0.0);
    const Vector<Registro>& constante = v;
    EXPECT_EQ(constante[1].x, 0.0);
    EXPECT_EQ(constante.ElementoConst(-1).x, 0.0);
    Vector<int> vacio(128);
    EXPECT_EQ(vacio.Ultimo(), 0);

    // One text per faulty access, in call order: the const forms have their own wording, and
    // Ultimo on an empty vector reports a bad subscript.
    EXPECT_THAT(cajas.Texts(), ElementsAre("Subíndice invalido", "Subíndice invalido",
                                           "Subíndice invalido", "Elemento no existe",
                                           "Elemento no existe", "Subíndice invalido"));
    EXPECT_EQ(v.NumElementos(), 1);
    EXPECT_EQ(v[0].x, 10.0);
    EXPECT_EQ(cajas.shown[0].type, static_cast<UINT>(MB_OK));
}

TEST(Vector, MessageTextsAreWindows1252)
{
    MessageBoxRecorder cajas;
    Vector<int> v(128);
    v.Elemento(0);
    ASSERT_EQ(cajas.shown.size(), 1u);
    // The accented letter is the single byte ED, written as an escape so the check does not depend
    // on this source's encoding.
    EXPECT_EQ(cajas.shown[0].text, "Sub\xEDndice invalido");
}

TEST(Vector, InsertMovesLaterElementsUp)
{
    // Inserting at the count, 3 here, appends; beyond it or below 0 the vector stays unchanged and
    // one message is shown.
    struct Caso {
        int posicion;
        const char* esperado;
        int mensajes;
    } casos[] = {
        {0, "eabc", 0}, {1, "aebc", 0}, {3, "abce", 0}, {4, "abc", 1}, {-1, "abc", 1},
    };
    for (const auto& c : casos) {
        MessageBoxRecorder cajas;
        Vector<char> v = Letras("abc");
        v.Insertar(c.posicion, 'e');
        EXPECT_EQ(Texto(v), c.esperado) << c.posicion;
        EXPECT_EQ(cajas.shown.size(), static_cast<size_t>(c.mensajes)) << c.posicion;
        for (const auto& texto : cajas.Texts())
            EXPECT_EQ(texto, "Índice fuera de rango");
    }
}

TEST(Vector, InsertingAnElementOfTheSameVectorInsertsItsValue)
{
    Vector<char> v = Letras("abc");
    // The argument refers to a slot inside the vector. Read after the shift, that slot would hold
    // b and give "babc", so the value must be taken before anything moves.
    v.Insertar(0, v[2]);
    EXPECT_EQ(Texto(v), "cabc");
}

TEST(Vector, RemoveMovesLaterElementsDown)
{
    // A start equal to the count is accepted and removes nothing, while one past it is an error. A
    // range that is too long is cut at the last element without a message.
    struct Caso {
        int desde, cuantos;
        const char* esperado;
        int mensajes;
        const char* por_que;
    } casos[] = {
        {1, 2, "ade", 0, "middle range"},
        {0, 5, "", 0, "everything"},
        {4, 1, "abcd", 0, "last element"},
        {1, 0, "abcde", 1, "fewer than one"},
        {-1, 1, "abcde", 1, "negative start"},
        {6, 1, "abcde", 1, "start past the count"},
        {3, 9, "abc", 0, "range past the end stops at the last element"},
        {5, 1, "abcde", 0, "start at the count removes nothing"},
    };
    for (const auto& c : casos) {
        MessageBoxRecorder cajas;
        Vector<char> v = Letras("abcde");
        v.Eliminar(c.desde, c.cuantos);
        EXPECT_EQ(Texto(v), c.esperado) << c.por_que;
        EXPECT_EQ(cajas.shown.size(), static_cast<size_t>(c.mensajes)) << c.por_que;
    }
}

TEST(Vector, ResetReusesBlocksAndEmptyingGivesThemBack)
{
    Sonda<int> v(128);
    for (int i = 0; i < 200; i++)
        v.Anadir(i);
    // Setting the count to 0 and Reiniciar both make appends start again at index 0 while the two
    // blocks stay allocated.
    v.FijarNumElementos(0);
    EXPECT_EQ(v.Anadir(7), 0);
    v.Reiniciar();
    EXPECT_EQ(v.Anadir(1), 0);
    EXPECT_EQ(v.Anadir(2), 1);
    EXPECT_EQ(v.Anadir(3), 2);
    EXPECT_EQ(v.BloquesAsignados(), 2);
    EXPECT_EQ(v.nBloques, 128);

    // Only indexes 0 to 2 were written again, so index 149 still holds its first value.
    v.FijarNumElementos(150);  // back over elements appended before
    EXPECT_EQ(v[149], 149);

    // Unlike a reset, this releases the blocks and the table; the next append starts over with a
    // table of 128 and one block.
    v.Vaciar();
    EXPECT_EQ(v.NumElementos(), 0);
    EXPECT_EQ(v.nBloques, 0);
    EXPECT_EQ(v.Anadir(9), 0);
    EXPECT_EQ(v.nBloques, 128);
    EXPECT_EQ(v.BloquesAsignados(), 1);
}

TEST(Vector, SetCountStaysWithinTheAllocatedBlocks)
{
    Vector<int> v(128);
    v.Anadir(1);
    v.FijarNumElementos(-3);
    EXPECT_EQ(v.NumElementos(), 0);
    // The count is capped at what the blocks can hold, here one block of 128, and a negative count
    // becomes 0.
    v.FijarNumElementos(100000);
    EXPECT_EQ(v.NumElementos(), 128);
}

TEST(Vector, AscendingSortOfReals)
{
    // Covers a repeated value, which must stay twice, as well as an empty vector and a single
    // element.
    struct Caso {
        std::vector<double> entrada, esperado;
    } casos[] = {
        {{3.0, 1.0, 2.0, 1.0}, {1.0, 1.0, 2.0, 3.0}},
        {{}, {}},
        {{4.0}, {4.0}},
        {{-1.5, -2.5, 0.0}, {-2.5, -1.5, 0.0}},
    };
    for (const auto& c : casos) {
        Vector<double> v(128);
        for (double x : c.entrada)
            v.Anadir(x);
        v.OrdenarCreciente();
        EXPECT_EQ(Contenido(v), c.esperado);
    }
}

TEST(Vector, MakingContiguousRebuildsOnlyWhenElementsSpanBlocks)
{
    Sonda<int> vacio(128);
    EXPECT_EQ(vacio.HacerContiguo(), nullptr);

    Sonda<int> pocos(128);
    for (int i = 0; i < 100; i++)
        pocos.Anadir(i);
    // A hundred elements fit in one block, so the same address comes back and nothing is rebuilt.
    const int* antes = &pocos[0];
    EXPECT_EQ(pocos.HacerContiguo(), antes);
    EXPECT_EQ(pocos.tamBloque, 128);

    Sonda<int> muchos(128);
    for (int i = 0; i < 300; i++)
        muchos.Anadir(i * 3);
    // 300 elements span three blocks and are moved into one of 512, the smallest power of two that
    // holds them. Pointers taken before this call no longer refer to the vector's elements.
    const int* plano = muchos.HacerContiguo();
    ASSERT_NE(plano, nullptr);
    EXPECT_EQ(muchos.tamBloque, 512);
    EXPECT_EQ(muchos.BloquesAsignados(), 1);
    EXPECT_EQ(muchos.NumElementos(), 300);
    for (int i = 0; i < 300; i++)
        ASSERT_EQ(plano[i], i * 3);
    // Appending goes on at the next index inside the enlarged block.
    EXPECT_EQ(muchos.Anadir(-1), 300);
}

TEST(Vector, AssignmentAndCopyKeepOrderAndTheSourceBlockSize)
{
    Sonda<int> origen(128);
    for (int i = 0; i < 3; i++)
        origen.Anadir(i + 10);
    // Starts with blocks of 512 and more elements than the source, so leftovers of either would
    // show after the assignment.
    Sonda<int> destino(500);
    for (int i = 0; i < 500; i++)
        destino.Anadir(-i);
    destino = origen;
    EXPECT_THAT(Contenido<int>(destino), ElementsAre(10, 11, 12));
    EXPECT_EQ(destino.tamBloque, 128);

    // Assigning through a reference makes this a self-assignment, which must not empty the vector
    // before copying from it.
    auto& mismo = destino;
    destino = mismo;
    EXPECT_THAT(Contenido<int>(destino), ElementsAre(10, 11, 12));

    Vector<int> copia(origen);
    // Changing the source afterwards shows that the copy has elements of its own.
    origen.Elemento(0) = 99;
    EXPECT_THAT(Contenido(copia), ElementsAre(10, 11, 12));
}

// Counts constructions and destructions to show that whole blocks are built
// and freed, and that copies go through the element's own assignment.
struct Contado {
    static inline int vivos = 0;
    std::string texto;
    Contado() { vivos++; }
    Contado(const Contado& o) : texto(o.texto) { vivos++; }
    // Assignment leaves the counter alone, because no object is created or destroyed.
    Contado& operator=(const Contado&) = default;
    ~Contado() { vivos--; }
};

TEST(Vector, ClassElementsAreConstructedPerBlockAndDestroyedWithTheVector)
{
    {
        Vector<Contado> v(128);
        Contado c;
        c.texto = "una cadena lo bastante larga para reservar memoria";
        v.Anadir(c);
        // One whole block of 128 objects plus the local c.
        EXPECT_EQ(Contado::vivos, 129);
        for (int i = 0; i < 128; i++)
            v.Anadir(c);
        // The 129th append builds a second block: 2 * 128 + 1 = 257.
        EXPECT_EQ(Contado::vivos, 257);
        Vector<Contado> copia(v);
        EXPECT_EQ(copia[128].texto, c.texto);
        // The copy added 256 objects, making 513; emptying v takes 256 away, leaving the copy's
        // two blocks and c.
        v.Vaciar();
        EXPECT_EQ(Contado::vivos, 257);
    }
    EXPECT_EQ(Contado::vivos, 0);
}

TEST(Vector, PointerElementsAreNotOwned)
{
    int valor = 5;
    {
        // The vector goes away before valor is read. Had it deleted what its elements point to, it
        // would have freed a local variable.
        Vector<int*> v(128);
        v.Anadir(&valor);
        *v[0] = 6;
    }
    EXPECT_EQ(valor, 6);
}

TEST(VectorOrdenable, AppendWithoutRepeatsUsesExactEquality)
{
    VectorOrdenable<double> v(128);
    v.Anadir(1.0);
    v.Anadir(2.5);
    // The answer is 1 for added and 0 for already present, not an index as with Anadir. There is
    // no tolerance, so 2.5000001 counts as new.
    EXPECT_EQ(v.AnadirSinRepetir(2.5), 0);
    EXPECT_EQ(v.NumElementos(), 2);
    EXPECT_EQ(v.AnadirSinRepetir(2.5000001), 1);
    EXPECT_EQ(v.NumElementos(), 3);
}

TEST(VectorOrdenable, SearchAnswersTheFirstEqualElement)
{
    VectorOrdenable<double> v(128);
    for (double x : {4.0, 2.0, 7.0, 2.0})
        v.Anadir(x);
    // 2.0 is stored at indexes 1 and 3, and the lower one is answered; a value not found gives -1.
    EXPECT_EQ(v.Buscar(2.0), 1);
    EXPECT_EQ(v.Buscar(7.0), 2);
    EXPECT_EQ(v.Buscar(3.0), -1);
}

// Follows the qsort convention of negative, zero or positive. Comparing twice avoids turning a
// difference into an int, which would make 1.2 and 1.5 look equal.
int CompararDoubles(const void* a, const void* b)
{
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    return (x > y) - (x < y);
}

int CompararTextos(const void* a, const void* b)
{
    return static_cast<const std::string*>(a)->compare(*static_cast<const std::string*>(b));
}

TEST(VectorOrdenable, SortAcrossBlocksWithTheCallersComparison)
{
    VectorOrdenable<double> v(128);
    // 37 and 400 share no factor, so the values 0 to 399 appear once each in mixed order, and
    // after sorting element i must be i. 400 elements take four blocks.
    for (int i = 0; i < 400; i++)
        v.Anadir((i * 37) % 400);
    v.Ordenar(CompararDoubles);
    ASSERT_EQ(v.NumElementos(), 400);
    for (int i = 0; i < 400; i++)
        ASSERT_EQ(v[i], i);

    // Strings manage memory of their own, so this also checks that sorting keeps such elements
    // intact.
    VectorOrdenable<std::string> textos(128);
    for (const char* t : {"pk", "eje", "cota", "base"})
        textos.Anadir(t);
    textos.Ordenar(CompararTextos);
    EXPECT_THAT(Contenido<std::string>(textos), ElementsAre("base", "cota", "eje", "pk"));
}

} // namespace
