#pragma once
// What a benchmark program prints after its table: each measured operation
// beside the bare version that does the same work, as a ratio of their mean
// times per iteration in the same run. A ratio near 1 means the program's
// code adds nothing over the bare loop; the goal is printed beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RazonesBench : public benchmark::ConsoleReporter {
public:
    struct Razon {
        const char* medido;
        const char* base;
        double objetivo;  // the ratio that must not be exceeded; 0 when only reported
    };

    // A counter a benchmark reports (such as memory over the file's size)
    // against the value it must not exceed.
    struct Cifra {
        const char* medido;
        const char* contador;
        double objetivo;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (!r.error_occurred && r.iterations > 0 && r.run_type == Run::RT_Iteration) {
                segundos[r.benchmark_name()] = r.cpu_accumulated_time / static_cast<double>(r.iterations);
                for (const auto& [nombre, contador] : r.counters)
                    contadores[r.benchmark_name() + " " + nombre] = contador.value;
            }
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    // Processor seconds per iteration of a benchmark of this run; 0 when it
    // did not run.
    double Segundos(const std::string& nombre) const
    {
        auto it = segundos.find(nombre);
        return it == segundos.end() ? 0.0 : it->second;
    }

    void Imprimir(const std::vector<Razon>& razones) const
    {
        std::printf("\n%-44s %-36s %8s %8s\n", "medido", "frente a", "razon", "objetivo");
        for (const Razon& r : razones) {
            const double a = Segundos(r.medido), b = Segundos(r.base);
            if (a <= 0.0 || b <= 0.0)
                continue;
            const double razon = a / b;
            if (r.objetivo > 0.0)
                std::printf("%-44s %-36s %8.2f %8.2f %s\n", r.medido, r.base, razon, r.objetivo,
                            razon <= r.objetivo ? "cumple" : "NO CUMPLE");
            else
                std::printf("%-44s %-36s %8.2f %8s\n", r.medido, r.base, razon, "-");
        }
    }

    void ImprimirCifras(const std::vector<Cifra>& cifras) const
    {
        std::printf("\n%-44s %-36s %8s %8s\n", "medido", "contador", "valor", "objetivo");
        for (const Cifra& c : cifras) {
            auto it = contadores.find(std::string(c.medido) + " " + c.contador);
            if (it == contadores.end())
                continue;
            if (c.objetivo > 0.0)
                std::printf("%-44s %-36s %8.2f %8.2f %s\n", c.medido, c.contador, it->second, c.objetivo,
                            it->second <= c.objetivo ? "cumple" : "NO CUMPLE");
            else
                std::printf("%-44s %-36s %8.2f %8s\n", c.medido, c.contador, it->second, "-");
        }
    }

private:
    std::map<std::string, double> segundos;
    std::map<std::string, double> contadores;
};

// The main of a benchmark program that prints its ratios after the table.
#define BENCH_MAIN_CON_RAZONES(...)                                                                               \
    int main(int argc, char** argv)                                                                                \
    {                                                                                                              \
        benchmark::Initialize(&argc, argv);                                                                        \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                    \
            return 1;                                                                                              \
        RazonesBench informe;                                                                                      \
        benchmark::RunSpecifiedBenchmarks(&informe);                                                               \
        informe.Imprimir({__VA_ARGS__});                                                                           \
        benchmark::Shutdown();                                                                                     \
        return 0;                                                                                                  \
    }
