#pragma once
// What a benchmark program prints after its table: each measured operation
// beside the bare version that does the same work, as a ratio of their wall
// times per iteration in the same run. With repetitions
// (--benchmark_repetitions=N) each side is the median of its repetitions, so
// one slow repetition on a busy machine does not decide the ratio. Wall time,
// not the thread's processor time: fsync waits and worker threads count.
// A ratio near 1 means the program's code adds nothing over the bare loop;
// the goal is printed beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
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
            // With --benchmark_report_aggregates_only the repetitions are
            // not reported, only their median among the aggregates.
            if (!r.error_occurred && r.iterations > 0 && r.run_type == Run::RT_Aggregate
                && r.aggregate_name == "median" && r.aggregate_unit == benchmark::kTime) {
                medianas[r.run_name.str()] = r.real_accumulated_time / static_cast<double>(r.iterations);
                for (const auto& [nombre, contador] : r.counters)
                    contadoresMedianos[r.run_name.str() + " " + nombre] = contador.value;
            }
            if (!r.error_occurred && r.iterations > 0 && r.run_type == Run::RT_Iteration) {
                // real_accumulated_time is the manual time for benchmarks that set it.
                repeticiones[r.benchmark_name()].push_back(r.real_accumulated_time /
                                                           static_cast<double>(r.iterations));
                for (const auto& [nombre, contador] : r.counters)
                    contadoresRepeticiones[r.benchmark_name() + " " + nombre].push_back(contador.value);
            }
        }
        benchmark::ConsoleReporter::ReportRuns(runs);
    }

    // Median over the repetitions of the wall seconds per iteration of a
    // benchmark of this run; 0 when it did not run.
    double Segundos(const std::string& nombre) const
    {
        auto it = repeticiones.find(nombre);
        if (it != repeticiones.end())
            return Mediana(it->second);
        auto m = medianas.find(nombre);
        return m == medianas.end() ? 0.0 : m->second;
    }

    // Median over the repetitions of a counter; false when not reported.
    bool Contador(const std::string& nombre, double& valor) const
    {
        auto it = contadoresRepeticiones.find(nombre);
        if (it == contadoresRepeticiones.end() || it->second.empty()) {
            auto m = contadoresMedianos.find(nombre);
            if (m == contadoresMedianos.end())
                return false;
            valor = m->second;
            return true;
        }
        valor = Mediana(it->second);
        return true;
    }

    static double Mediana(std::vector<double> valores)
    {
        if (valores.empty())
            return 0.0;
        std::sort(valores.begin(), valores.end());
        const size_t n = valores.size();
        return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2.0;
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
            double valor = 0.0;
            if (!Contador(std::string(c.medido) + " " + c.contador, valor))
                continue;
            if (c.objetivo > 0.0)
                std::printf("%-44s %-36s %8.2f %8.2f %s\n", c.medido, c.contador, valor, c.objetivo,
                            valor <= c.objetivo ? "cumple" : "NO CUMPLE");
            else
                std::printf("%-44s %-36s %8.2f %8s\n", c.medido, c.contador, valor, "-");
        }
    }

private:
    std::map<std::string, std::vector<double>> repeticiones;
    std::map<std::string, std::vector<double>> contadoresRepeticiones;
    std::map<std::string, double> medianas;
    std::map<std::string, double> contadoresMedianos;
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
