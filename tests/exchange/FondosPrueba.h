#pragma once
// A raster background item of a test image, placed by its world file: a
// geo-referenced JPEG for "jpg", a JPEG 2000 for any other extension.
#include <gtest/gtest.h>

#include <string>

#include "exchange/CImagenEcw.h"
#include "exchange/CImagenGeoJPG.h"

namespace prueba_intercambio {

inline CItemCAD* FondoCargado(const std::string& extension, const std::string& ruta)
{
    if (extension == "jpg") {
        auto* imagen = new CImagenGeoJPG;
        EXPECT_TRUE(imagen->Cargar(ruta.c_str()));
        return imagen;
    }
    auto* imagen = new CImagenEcw;
    EXPECT_TRUE(imagen->Cargar(ruta.c_str()));
    return imagen;
}

} // namespace prueba_intercambio
