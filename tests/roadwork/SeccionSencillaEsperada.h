#pragma once
// What the simple-section stake-outs should show and record, written out
// from the catalogue independently of the dialogs: the texts, with a
// comparison that allows the millimetre or two of a simulated reading's
// rounding, and the results line of a staked rod.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "geometria/Punto3D.h"
#include "platform/Encoding.h"
#include "roadwork/SinValor.h"
#include "tests/TextoUtf8.h"

namespace ostrel::testing {

// The guidance onto the offset with no section chainage: the measured
// offset, then how far inwards.
inline std::string GuiaHaciaDentro(double medido, double diferencia)
{
    return U(FormatearTexto("%s  %s %0.3lf  %s %0.3lf", LeeMensaje(2, 9, 228), LeeMensaje(2, 9, 225), medido,
                            LeeMensaje(2, 9, 227), diferencia));
}

// The rod's elevation and its level difference against the slope start;
// "dZ *" when the slope gives none.
inline std::string TextoCotaA(double zm, double dz)
{
    return U((dz == SIN_VALOR ? FormatearMensaje(2, 9, 271, zm) : FormatearMensaje(2, 9, 173, zm, dz)) +
             LeeMensaje(2, 9, 174));
}

inline std::string TextoPkSeccion(double pk) { return U(FormatearTexto("%s %0.3lf", LeeMensaje(1, 4, 50), pk)); }

// The same words, and numbers within a millimetre or two of the simulated
// reading's rounding.
inline ::testing::AssertionResult Parecido(const std::string& actual, const std::string& esperado)
{
    std::istringstream a(actual), e(esperado);
    std::string x, y;
    while (true) {
        const bool hayA = static_cast<bool>(a >> x), hayE = static_cast<bool>(e >> y);
        if (!hayA || !hayE) {
            if (hayA == hayE)
                return ::testing::AssertionSuccess();
            break;
        }
        char* finX = nullptr;
        char* finY = nullptr;
        const double vx = std::strtod(x.c_str(), &finX), vy = std::strtod(y.c_str(), &finY);
        const bool numeros = *finX == '\0' && *finY == '\0' && finX != x.c_str() && finY != y.c_str();
        if (numeros ? std::fabs(vx - vy) > 0.0025 : x != y)
            break;
    }
    return ::testing::AssertionFailure() << "\"" << actual << "\" is not \"" << esperado << "\"";
}

// The tab-separated fields of the results line of a rod staked near
// `medido` (X, Y within the reading's rounding), without a description:
// the design point lies under the rod, at `zProyecto`.
inline void ComprobarLineaSeccion(const std::vector<std::string>& c, const Punto3D& medido, const char* zMedida,
                                  const char* notas, const char* zProyecto, const char* dz)
{
    ASSERT_EQ(c.size(), 12u);
    EXPECT_NEAR(std::stod(c[1]), medido.x, 0.003);
    EXPECT_NEAR(std::stod(c[2]), medido.y, 0.003);
    EXPECT_EQ(c[3], zMedida);
    EXPECT_EQ(c[4], "-");
    EXPECT_EQ(c[5], notas);
    EXPECT_EQ(c[6], c[1]) << "the design point lies under the rod";
    EXPECT_EQ(c[7], c[2]);
    EXPECT_EQ(c[8], zProyecto);
    EXPECT_EQ(c[9], "0.000");
    EXPECT_EQ(c[10], "0.000");
    EXPECT_EQ(c[11], dz);
}

} // namespace ostrel::testing
