#pragma once
// The wrapper of a GPS receiver library: one method per export, each looked
// up by name at every call and answering false when the export is missing.
// No feature of the program constructs it.
#include "exchange/CLibreriaDLL.h"

class CLibreriaGPS : public CLibreriaDLL {
public:
    bool Iniciar();
    bool Terminar();
    bool Conectar(int a, int b, int c, int d, int e, int f, unsigned char g, int h);
    bool Desconectar(int a);
    bool LeerPosicion(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j);
    bool SetPuertoTerminal(int a);
    bool GetPuertoTerminal(int a);
    bool GetPuertoTerminal(int a, int b);
    bool SetModeloActual(int a);
    bool GetModeloActual(int a);
    bool SegundosSinRecibirDatos(int a);
    bool GetMarcaModelo(int a);
    bool EsConfigurable();
    bool InicializarVarGenericas();
    bool SegundosSinRecibirPosicion(int a);

private:
    template <class... A>
    bool Llamar(const char* nombre, A... argumentos);
};
