#pragma once
// The system's growable array. Elements live in fixed blocks reached through a
// table of block pointers, so appending never moves a stored element and
// references to elements stay valid while the vector grows. Failures are shown
// to the user at once with fixed texts; callers only see the values returned.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/MessageBox.h"

template <class T>
class Vector {
public:
    explicit Vector(int tamano = 128) { CalcularTamanoBloque(tamano); }

    Vector(const Vector& origen) { Copiar(origen); }

    virtual ~Vector() { Liberar(); }

    Vector& operator=(const Vector& origen)
    {
        if (this != &origen) {
            Liberar();
            Copiar(origen);
        }
        return *this;
    }

    int NumElementos() const { return numElementos; }

    // Only lowers the count, or raises it back over elements appended before:
    // nothing is allocated, so the count is kept within the existing blocks.
    void FijarNumElementos(int n) { numElementos = std::clamp(n, 0, CapacidadAsignada()); }

    Vector& Reiniciar()
    {
        numElementos = 0;
        return *this;
    }

    Vector& Vaciar()
    {
        Liberar();
        numElementos = 0;
        nBloques = 0;
        return *this;
    }

    T& Elemento(int i)
    {
        if (i < 0 || i >= numElementos) {
            AfxMessageBox("Subíndice invalido");
            return Ficticio();
        }
        return bloques[i >> desplazamiento][i & (tamBloque - 1)];
    }

    const T& ElementoConst(int i) const
    {
        if (i < 0 || i >= numElementos) {
            AfxMessageBox("Elemento no existe");
            return FicticioConst();
        }
        return bloques[i >> desplazamiento][i & (tamBloque - 1)];
    }

    T& operator[](int i) { return Elemento(i); }
    const T& operator[](int i) const { return ElementoConst(i); }

    T& Ultimo() { return Elemento(numElementos - 1); }

    // Answers the index of the new element, or -1 when no storage could be
    // obtained for it (the user has already been told; the count is unchanged).
    int Anadir(const T& e)
    {
        const int k = numElementos >> desplazamiento;
        const int posicion = numElementos & (tamBloque - 1);
        if (k >= nBloques || bloques[k] == nullptr) {
            if (!NuevoBloque(k))
                return -1;
        }
        bloques[k][posicion] = e;
        return numElementos++;
    }

    void Insertar(int posicion, const T& e)
    {
        if (posicion < 0 || posicion > numElementos) {
            AfxMessageBox("Índice fuera de rango");
            return;
        }
        // `e` may be an element of this vector, which the moves below overwrite.
        const T copia(e);
        if (Anadir(copia) < 0)
            return;
        for (int c = numElementos - 1; c > posicion; c--)
            Elemento(c) = Elemento(c - 1);
        Elemento(posicion) = copia;
    }

    // A range running past the last element removes only up to the last one,
    // so the count never becomes negative.
    void Eliminar(int desde, int cuantos)
    {
        if (desde < 0 || desde > numElementos || cuantos < 1) {
            AfxMessageBox("Índice fuera de rango");
            return;
        }
        cuantos = std::min(cuantos, numElementos - desde);
        for (int i = desde; i < numElementos - cuantos; i++)
            Elemento(i) = Elemento(i + cuantos);
        numElementos -= cuantos;
    }

    // Puts every element in one block so that they form a plain array. The
    // answer stays valid until the next block allocation, rebuild or release.
    T* HacerContiguo()
    {
        const int m = numElementos;
        if (tamBloque < m) {
            Vector temporal(m);
            for (int i = 0; i < m; i++) {
                if (temporal.Anadir(Elemento(i)) < 0)
                    return nullptr;  // out of memory: the vector stays as it was
            }
            // Taking the rebuilt storage over is the copy without its cost and
            // without a second chance to run out of memory.
            Liberar();
            Intercambiar(temporal);
        }
        return m == 0 ? nullptr : &Elemento(0);
    }

    // Exchange sort for the short lists of reals that use it; equal values
    // are never exchanged.
    void OrdenarCreciente()
    {
        for (int i = 0; i < numElementos - 1; i++) {
            for (int j = i + 1; j < numElementos; j++) {
                if (Elemento(j) < Elemento(i))
                    std::swap(Elemento(i), Elemento(j));
            }
        }
    }

protected:
    static inline const double incremento = 0.25;

    int numElementos = 0;
    int nBloques = 0;
    int tamBloque = 128;
    int desplazamiento = 7;
    T** bloques = nullptr;

private:
    void CalcularTamanoBloque(int tamano)
    {
        tamBloque = 128;
        desplazamiento = 7;
        while (tamBloque < tamano) {
            tamBloque *= 2;
            desplazamiento++;
        }
    }

    bool NuevoBloque(int k)
    {
        while (k >= nBloques) {
            if (!AmpliarTabla())
                return false;
        }
        bloques[k] = new (std::nothrow) T[tamBloque];
        if (bloques[k] == nullptr) {
            AfxMessageBox("Creando nuevo bloque");
            return false;
        }
        return true;
    }

    bool AmpliarTabla()
    {
        if (bloques == nullptr) {
            bloques = new (std::nothrow) T*[128]();
            if (bloques == nullptr) {
                AfxMessageBox("Error creando vector");
                return false;
            }
            nBloques = 128;
            return true;
        }
        // 128, 160, 200, 250, ...; never fewer entries than before plus one.
        const int nuevoTamano = std::max(nBloques + 1, static_cast<int>(nBloques * (1 + incremento)));
        T** nuevaTabla = new (std::nothrow) T*[nuevoTamano]();
        if (nuevaTabla == nullptr) {
            AfxMessageBox("Error reasignando memoria a vector");
            return false;
        }
        for (int k = 0; k < nBloques; k++)
            nuevaTabla[k] = bloques[k];
        delete[] bloques;
        bloques = nuevaTabla;
        nBloques = nuevoTamano;
        return true;
    }

    void Liberar()
    {
        if (bloques == nullptr)
            return;
        for (int k = 0; k < nBloques; k++)
            delete[] bloques[k];
        delete[] bloques;
        bloques = nullptr;
    }

    void Copiar(const Vector& origen)
    {
        Liberar();  // callers have freed the table already; this makes it plain
        numElementos = 0;
        nBloques = 0;
        tamBloque = origen.tamBloque;
        desplazamiento = origen.desplazamiento;
        if (!AmpliarTabla())
            return;
        for (int i = 0; i < origen.numElementos; i++) {
            if (Anadir(origen.ElementoConst(i)) < 0)
                return;
        }
    }

    void Intercambiar(Vector& otro)
    {
        std::swap(numElementos, otro.numElementos);
        std::swap(nBloques, otro.nBloques);
        std::swap(tamBloque, otro.tamBloque);
        std::swap(desplazamiento, otro.desplazamiento);
        std::swap(bloques, otro.bloques);
    }

    // Elements whose blocks exist, counted from element 0.
    int CapacidadAsignada() const
    {
        int k = 0;
        while (k < nBloques && bloques[k] != nullptr)
            k++;
        return k * tamBloque;
    }

    // What an out-of-range access answers: one element per type and per kind
    // of access, zero for numbers, pointers and plain records.
    static T& Ficticio()
    {
        static T ficticio{};
        return ficticio;
    }

    static const T& FicticioConst()
    {
        static T ficticio{};
        return ficticio;
    }
};

// A Vector with search by equality of T, appending without repeats and
// sorting with a qsort-style comparison.
template <class T>
class VectorOrdenable : public Vector<T> {
public:
    explicit VectorOrdenable(int tamano = 128) : Vector<T>(tamano) {}

    int Buscar(T e) const
    {
        for (int i = 0; i < this->NumElementos(); i++) {
            if (this->ElementoConst(i) == e)
                return i;
        }
        return -1;
    }

    int AnadirSinRepetir(const T& e)
    {
        if (Buscar(e) != -1)
            return 0;
        return this->Anadir(e) >= 0 ? 1 : 0;
    }

    void Ordenar(int (*comparar)(const void*, const void*))
    {
        T* elementos = this->HacerContiguo();
        if (elementos == nullptr)
            return;
        const int n = this->NumElementos();
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::qsort(elementos, n, sizeof(T), comparar);
        } else {
            // Class elements cannot be moved bytewise: same comparison, sorted
            // through their own assignment.
            std::sort(elementos, elementos + n,
                      [comparar](const T& a, const T& b) { return comparar(&a, &b) < 0; });
        }
    }
};
