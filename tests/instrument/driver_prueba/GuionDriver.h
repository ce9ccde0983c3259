#pragma once
// The recorder behind the test driver libraries (ET_Prueba*.so): every entry
// the program calls is recorded with its arguments and answered from a
// script. It lives in a shared library of its own, so that what it holds
// survives the driver being unloaded and loaded again.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ostrel::testing {

struct LlamadaDriver {
    std::string entrada;
    // Values as text: ints "%d", doubles "%.4f", texts as given, and for a
    // pointer argument '&' followed by the value it pointed to on entry.
    std::vector<std::string> argumentos;
};

struct RespuestaDriver {
    int resultado = 1;
    std::vector<double> reales;  // written to the double* arguments, in order
    std::vector<int> enteros;    // written to the int* arguments, in order
    std::string texto;           // written to the output text of Recibir and NumeroSerie
    int retardoMs = 0;           // real time the entry takes before it answers
    bool retenida = false;       // the entry, once recorded, answers only when let go (Soltar)
};

class GuionDriver {
public:
    static GuionDriver& Instancia();

    // Forgets calls, answers and load counts.
    void Reiniciar();
    // The next call of `entrada` gets `respuesta`; answers queue up in order.
    void Responder(const std::string& entrada, const RespuestaDriver& respuesta);
    // Every call of `entrada` with no queued answer gets `respuesta` (1 and
    // nothing written when none is given).
    void ResponderSiempre(const std::string& entrada, const RespuestaDriver& respuesta);

    // Loading and unloading of a driver appear as "(carga)" and "(descarga)".
    std::vector<LlamadaDriver> Llamadas() const;
    // The entries called, in order, without the loads and unloads.
    std::vector<std::string> Entradas() const;
    int Cargas() const;
    int Descargas() const;
    // The most entries that ran at the same time.
    int MaximoSimultaneas() const;
    // Lets the oldest held entry answer (now, or when it comes).
    void Soltar();

    // Used by the driver libraries.
    // An entry starts (recorded, answered) and ends.
    RespuestaDriver Atender(const char* entrada, std::vector<std::string> argumentos);
    void Terminar();
    // A held entry waits here for its turn to be let go.
    void EsperarSuelta();
    void AnotarCarga();
    void AnotarDescarga();

private:
    mutable std::mutex mutex_;
    std::condition_variable suelta_;
    int retenidas_ = 0;
    int soltadas_ = 0;
    std::vector<LlamadaDriver> llamadas_;
    std::map<std::string, std::deque<RespuestaDriver>> cola_;
    std::map<std::string, RespuestaDriver> siempre_;
    int cargas_ = 0;
    int descargas_ = 0;
    int enCurso_ = 0;
    int maximoSimultaneas_ = 0;
};

} // namespace ostrel::testing
