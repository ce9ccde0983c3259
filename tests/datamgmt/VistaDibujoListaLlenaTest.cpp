// A view whose object list cannot grow: what it is handed is not lost. The
// list's storage comes from the nothrow array allocation, which this test
// program replaces with one that can be made to refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "common/ObjetoDibujo.h"
#include "common/VistaDibujo.h"
#include "platform/testing/MessageBoxQueue.h"

namespace {

bool sinMemoria = false;

// A drawable that counts its deletions.
class Sonda : public ObjetoDibujo {
public:
    explicit Sonda(int* borradas) : borradas_(borradas) {}
    ~Sonda() override { ++*borradas_; }
    void Dibujar(VistaDibujo*, const Punto3D&, const Punto3D&, CDC*) override {}
    void EscribirLisp(std::FILE*) override {}
    double MaxX() override { return 0.0; }
    double MaxY() override { return 0.0; }
    double MinX() override { return 0.0; }
    double MinY() override { return 0.0; }

private:
    int* borradas_;
};

} // namespace

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    if (sinMemoria)
        return nullptr;
    try {
        return ::operator new[](n);
    } catch (...) {
        return nullptr;
    }
}

TEST(VistaDibujo, RefusedObjectIsDeletedAndKeptOnesStay)
{
    ostrel::testing::MessageBoxQueue cuadros;
    cuadros.Answer(IDOK);
    int borradas = 0;
    {
        VistaDibujo vista;
        ASSERT_EQ(vista.Anadir(new Sonda(&borradas)), 0);
        // The first block holds 128; the 129th needs a new one.
        for (int i = 1; i < 128; i++)
            ASSERT_EQ(vista.Anadir(new Sonda(&borradas)), i);
        sinMemoria = true;
        const int refusado = vista.Anadir(new Sonda(&borradas));
        sinMemoria = false;
        EXPECT_EQ(refusado, -1);
        EXPECT_EQ(borradas, 1);
        EXPECT_EQ(vista.NumObjetos(), 128);
        EXPECT_EQ(cuadros.Shown().size(), 1u);
        // Once memory is back the list grows again.
        EXPECT_EQ(vista.Anadir(new Sonda(&borradas)), 128);
    }
    EXPECT_EQ(borradas, 130);
}
