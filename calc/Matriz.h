#pragma once
// Dense matrices and column vectors of doubles with 1-based element access,
// and the least-squares solvers every adjustment of the system calls.
// Inverses and normal equations are solved by newmat; the rest is our own.
//
// Misuse (sizes that do not match, an index out of range) shows an error box
// and the operation goes on. A singular or badly conditioned system is never
// an exception: the solvers answer it as a failed solution.

class Matriz {
public:
    Matriz();
    Matriz(int filas, int columnas);
    Matriz(const Matriz& otra);
    virtual ~Matriz();

    void Dimensionar(int filas, int columnas);
    void Liberar();
    int Filas() const { return filas; }
    int Columnas() const { return columnas; }

    double& operator()(int i, int j);
    double operator()(int i, int j) const;

    void Anular();
    void Identidad();
    int EsCuadrada() const;
    double Traza() const;

    Matriz& operator=(const Matriz& otra);
    Matriz& operator+=(const Matriz& b);
    Matriz& operator-=(const Matriz& b);
    Matriz& operator*=(const Matriz& b);
    Matriz& operator*=(double x);

    void Guardar(const char* ruta) const;

protected:
    // The arithmetic below runs over the storage directly: the sizes are
    // checked once per operation, not once per element.
    friend Matriz operator+(const Matriz& a, const Matriz& b);
    friend Matriz operator-(const Matriz& a, const Matriz& b);
    friend Matriz operator*(const Matriz& a, const Matriz& b);
    friend Matriz Transpuesta(const Matriz& a);

    int sinDatos;
    int filas;
    int columnas;
    double* datos;

    // The element's slot when (i, j) is inside a matrix with storage, after
    // showing the boxes of a bad index or of a matrix without storage.
    double* Direccion(int i, int j) const;
};

class Vect : public Matriz {
public:
    Vect() = default;
    explicit Vect(int n);
    Vect(const Vect& otro) = default;
    ~Vect() override = default;

    using Matriz::operator();
    double& operator()(int i);
    double operator()(int i) const;

    Vect& operator=(const Matriz& otra);
    Vect& operator=(const Vect& otro);
    Vect& operator*=(double x);
};

Matriz operator+(const Matriz& a, const Matriz& b);
Matriz operator-(const Matriz& a, const Matriz& b);
Matriz operator*(const Matriz& a, const Matriz& b);
Matriz operator*(double x, const Matriz& a);
bool operator==(const Matriz& a, const Matriz& b);
bool operator!=(const Matriz& a, const Matriz& b);

Matriz Transpuesta(const Matriz& a);
// Inverse of a square matrix; `rango` receives its order and `det` the
// determinant of the inverse. A matrix that is not square, singular or too
// badly conditioned to invert gives an empty matrix, `rango` 0 and `det` 0.
Matriz Inversa(const Matriz& a, int* rango, double* det);
Matriz Elevar(const Matriz& a, int n);
// Gauss-Jordan elimination of m x = b for a square m; `det` receives det(m).
Vect ResolverSistema(const Matriz& m, const Vect& b, double* det);

// Least-squares solution of A x = K written into x[0..n-1]; 1 when solved,
// 0 when the normal equations are singular or badly conditioned.
int ResolverEcuacionesNormales(const Matriz& A, const Matriz& K, double* x);
// Unweighted least squares with the cofactor matrix, its diagonal and the
// standard deviation of unit weight; 1 when solved, 0 otherwise.
int ResolverMinimosCuadrados(const Matriz& A, const Matriz& K, Matriz* Qxx, double* x, double* varianzas,
                             double* sigma0);
// Weighted least squares; answers the standard deviation of unit weight, or
// SOLUCION_FALLIDA (negative) when the normal equations cannot be solved,
// leaving Qxx empty and x, varianzas and residuos untouched.
double ResolverMinimosCuadradosPonderados(const Matriz& A, const Matriz& K, const Matriz& P, Matriz* Qxx, double* x,
                                          double* varianzas, double* residuos);
constexpr double SOLUCION_FALLIDA = -1.0;

Vect operator*(double x, const Vect& a);
double ProductoEscalar(const Vect& a, const Vect& b);
Vect ProductoVectorialVect(const Vect& a, const Vect& b);
