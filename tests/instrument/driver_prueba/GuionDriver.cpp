#include "GuionDriver.h"

#include <algorithm>

namespace ostrel::testing {

GuionDriver& GuionDriver::Instancia()
{
    static GuionDriver guion;
    return guion;
}

void GuionDriver::Reiniciar()
{
    std::lock_guard cerrojo(mutex_);
    llamadas_.clear();
    cola_.clear();
    siempre_.clear();
    cargas_ = 0;
    descargas_ = 0;
    maximoSimultaneas_ = 0;
    retenidas_ = 0;
    soltadas_ = 0;
}

void GuionDriver::Responder(const std::string& entrada, const RespuestaDriver& respuesta)
{
    std::lock_guard cerrojo(mutex_);
    cola_[entrada].push_back(respuesta);
}

void GuionDriver::ResponderSiempre(const std::string& entrada, const RespuestaDriver& respuesta)
{
    std::lock_guard cerrojo(mutex_);
    siempre_[entrada] = respuesta;
}

std::vector<LlamadaDriver> GuionDriver::Llamadas() const
{
    std::lock_guard cerrojo(mutex_);
    return llamadas_;
}

std::vector<std::string> GuionDriver::Entradas() const
{
    std::lock_guard cerrojo(mutex_);
    std::vector<std::string> entradas;
    for (const auto& llamada : llamadas_)
        if (llamada.entrada[0] != '(')
            entradas.push_back(llamada.entrada);
    return entradas;
}

int GuionDriver::Cargas() const
{
    std::lock_guard cerrojo(mutex_);
    return cargas_;
}

int GuionDriver::Descargas() const
{
    std::lock_guard cerrojo(mutex_);
    return descargas_;
}

RespuestaDriver GuionDriver::Atender(const char* entrada, std::vector<std::string> argumentos)
{
    std::lock_guard cerrojo(mutex_);
    llamadas_.push_back({entrada, std::move(argumentos)});
    maximoSimultaneas_ = std::max(maximoSimultaneas_, ++enCurso_);
    auto cola = cola_.find(entrada);
    if (cola != cola_.end() && !cola->second.empty()) {
        RespuestaDriver respuesta = cola->second.front();
        cola->second.pop_front();
        return respuesta;
    }
    auto siempre = siempre_.find(entrada);
    return siempre != siempre_.end() ? siempre->second : RespuestaDriver{};
}

void GuionDriver::Terminar()
{
    std::lock_guard cerrojo(mutex_);
    enCurso_--;
}

void GuionDriver::EsperarSuelta()
{
    std::unique_lock cerrojo(mutex_);
    const int turno = retenidas_++;
    suelta_.wait(cerrojo, [&] { return soltadas_ > turno; });
}

void GuionDriver::Soltar()
{
    {
        std::lock_guard cerrojo(mutex_);
        soltadas_++;
    }
    suelta_.notify_all();
}

int GuionDriver::MaximoSimultaneas() const
{
    std::lock_guard cerrojo(mutex_);
    return maximoSimultaneas_;
}

void GuionDriver::AnotarCarga()
{
    std::lock_guard cerrojo(mutex_);
    llamadas_.push_back({"(carga)", {}});
    cargas_++;
}

void GuionDriver::AnotarDescarga()
{
    std::lock_guard cerrojo(mutex_);
    llamadas_.push_back({"(descarga)", {}});
    descargas_++;
}

} // namespace ostrel::testing
