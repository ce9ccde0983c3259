#pragma once
// How the stake-out tables of the road screens open a screen on the demo
// project: with the demo's design sections as the current ones, or on the
// simple section of the default values.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "datamgmt/CDibujarTraDLG.h"
#include "roadwork/DatosSeccionSencilla.h"

namespace ostrel::testing {

// The demo's design sections are the ones compared with.
inline void SeccionesDemo(const std::string& demo)
{
    std::snprintf(FicheroTransversalActual, sizeof FicheroTransversalActual, "%sdemo_proyecto.tra", demo.c_str());
}

template <class D>
void AbrirConSeccionesDemo(const std::string& demo)
{
    SeccionesDemo(demo);
    D dlg(nullptr);
    dlg.DoModal();
}

// The simple section of the default values: axis at 0, slopes of 1 reaching
// 100 m up and down.
template <class D>
void AbrirSeccionSencilla(const std::string&)
{
    D dlg(nullptr);
    dlg.FijarSeccion(SeccionReplanteo_t{});
    ASSERT_EQ(dlg.CargarDatos(), 1);
    dlg.DoModal();
}

} // namespace ostrel::testing
