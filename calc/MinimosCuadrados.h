#pragma once
// One iterated weighted least-squares adjustment of a network: the design
// matrix, reduced observations and weights of the network's current
// equations, solved and added to the unknown points until the corrections
// fall under a millimetre.
#include <memory>
#include <vector>

#include "app/Vector.h"
#include "calc/Ecuacion.h"
#include "calc/Matriz.h"

class Red;

// Corrections under this end the iteration, metres.
constexpr double CORRECCION_CONVERGENCIA = 0.001;
// A-priori standard deviation of an unknown coordinate above which the
// readings do not determine it, metres.
constexpr double DESVIACION_MAXIMA_INCOGNITA = 1.0;
// Solutions made before an adjustment counts as not converging.
constexpr int MAXIMO_ITERACIONES = 7;

class MinimosCuadrados : public Vector<Ecuacion*> {
public:
    MinimosCuadrados(int incognitasPorPunto, int numEcuaciones, int numPuntos);
    ~MinimosCuadrados() override = default;
    MinimosCuadrados(const MinimosCuadrados&) = delete;
    // Copies the counts, the iteration, sigma0, the three arrays and the
    // contents of the matrices; each object keeps owning its own matrices.
    MinimosCuadrados& operator=(const MinimosCuadrados& otro);

    int Ajustar(Red* red, const Vector<Lev_t>* lecturas);
    // 0 when the network's equations no longer number numEcuaciones.
    int FormarSistema(Red* red);
    int Resolver();
    void ActualizarIncognitas(Vector<Bse_t>* puntos);
    double MaximaCorreccion() const;
    double SumaResiduosPonderados() const;
    double MaximoDesplazamiento(Red* red) const;

    template <class T>
    void AnadirEcuaciones(Vector<T>& lista)
    {
        for (int i = 0; i < lista.NumElementos(); i++)
            Anadir(&lista[i]);
    }

    void FormarMatrizDiseno(Vector<Bse_t>* puntos);
    void FormarTerminos(Vector<Bse_t>* puntos);
    void FormarPesos(Vector<Bse_t>* puntos);

    int incognitasPorPunto;
    int numEcuaciones;
    int numIncognitas;
    int iteracion;
    std::unique_ptr<Matriz> A;
    std::unique_ptr<Matriz> K;
    std::unique_ptr<Matriz> P;
    std::unique_ptr<Matriz> Qxx;
    std::vector<double> correcciones;  // per point in the order X, Y (Z)
    std::vector<double> residuos;      // computed minus observed
    std::vector<double> varianzas;     // diagonal of Qxx
    double sigma0;

private:
    void CentrarDirecciones();
    int primeraDireccion = 0;  // 0-based index of the first direction equation
    int numDirecciones = 0;
};
