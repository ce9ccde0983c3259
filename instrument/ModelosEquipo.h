#pragma once
// The instruments the user can choose: 12 makers and 63 models, each model
// naming the driver library "ET_%s.dll" of its word. Several models share a
// library; the "Manual" model names the manual-entry instrument, which is
// never loaded.
#include <initializer_list>
#include <string>
#include <vector>

constexpr int NUMERO_MARCAS_EQUIPO = 12;
constexpr int NUMERO_MODELOS_EQUIPO = 63;

struct ModeloEquipo_t {
    int marca;          // index into TablaMarcasEquipo
    char modelo[30];    // shown in the model list
    char driver[30];    // the library is "ET_%s.dll" of it
};

extern const char* const TablaMarcasEquipo[NUMERO_MARCAS_EQUIPO];
extern const ModeloEquipo_t TablaModelosEquipo[NUMERO_MODELOS_EQUIPO];

// The driver file name of the manual-entry instrument.
extern const char* const FICHERO_DRIVER_MANUAL;

// "ET_%s.dll" of a driver word.
std::string FicheroDriver(const char* driver);
// 1 when `fichero` is one of `lista`, compared without regard to case.
int DriverEnLista(const char* fichero, std::initializer_list<const char*> lista);

// The maker whose name equals `marca` without regard to case; -1 when none.
int BuscarMarcaEquipo(const char* marca);
// The models of maker `marca`, in table order.
std::vector<const ModeloEquipo_t*> ModelosDeMarca(int marca);
// Position in ModelosDeMarca of the first model whose name contains
// `modelo`; -1 when none.
int BuscarModeloEquipo(int marca, const char* modelo);
