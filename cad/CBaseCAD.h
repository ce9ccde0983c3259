#pragma once
// A control station (base) of the project: a diamond with a cross in the
// contrast colour, labelled like a survey point but a little further out.
#include "cad/CPuntoCAD.h"

class CBaseCAD : public CPuntoCAD {
public:
    CBaseCAD() { Estilo(); }
    explicit CBaseCAD(const Punto3D& punto) : CPuntoCAD(punto) { Estilo(); }
    CBaseCAD(const Punto3D& punto, const char* nombre) : CPuntoCAD(punto, nombre) { Estilo(); }
    CBaseCAD(const Punto3D& punto, const char* nombre, const char* codigo) : CPuntoCAD(punto, nombre, codigo)
    {
        Estilo();
    }
    CBaseCAD(const Punto3D& punto, const char* nombre, const char* codigo, const char* textoSimbolo,
             const char* fuenteSimbolo, const char* capaSimbolo)
        : CPuntoCAD(punto, nombre, codigo, textoSimbolo, fuenteSimbolo, capaSimbolo)
    {
        Estilo();
    }

    void Dibujar(CBrenzCAD* ventana) override;
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

private:
    void Estilo();
};
