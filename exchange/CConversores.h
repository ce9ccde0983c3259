#pragma once
// The six conversion plug-ins, one wrapper each. Constructing a wrapper loads
// its library from CarpetaFormatos (an error box when that fails) and
// destroying it unloads it, so a plug-in is held only for one conversion.
// Each method calls the export of its own name, looked up at the call, with
// the source and target paths (8-bit texts owned by the caller for the call)
// and answers the export's result; 0 when the library or the export is
// missing, and CONVERSION_RECHAZADA_AVISADA when the export answered 0 and
// the plug-in says, through its export RechazoAvisado, that it has told the
// user why (plugins/common/Conversion.h). A plug-in without that export is
// answered for as before.
#include <climits>

#include "exchange/CLibreriaDLL.h"

// Nothing was converted, and the plug-in has shown the user why: the program
// shows no box of its own. No export's own answer is passed on as this
// value: an export that answers it is answered for as 1, converted.
constexpr int CONVERSION_RECHAZADA_AVISADA = INT_MIN;

class CConversor : public CLibreriaDLL {
protected:
    // `libreria`: the library's file name, such as "Plonkar.dll".
    explicit CConversor(const char* libreria);
    int Convertir(const char* exportacion, const char* origen, const char* destino);
};

#define OSTREL_EXPORTACION_CONVERSOR(nombre)                       \
    int nombre(const char* origen, const char* destino)           \
    {                                                             \
        return Convertir(#nombre, origen, destino);               \
    }

class CConversorPlonkar : public CConversor {
public:
    CConversorPlonkar() : CConversor("Plonkar.dll") {}
    OSTREL_EXPORTACION_CONVERSOR(ImportarPuntosDeArcView)
    OSTREL_EXPORTACION_CONVERSOR(ExportarPuntosToArcView)
};

class CConversorBrisel : public CConversor {
public:
    CConversorBrisel() : CConversor("Brisel.dll") {}
    OSTREL_EXPORTACION_CONVERSOR(ImportarEjeDeClipPLT)
    OSTREL_EXPORTACION_CONVERSOR(ImportarRasDeClipALZ)
    OSTREL_EXPORTACION_CONVERSOR(ImportarTraDeClipTRV)
    OSTREL_EXPORTACION_CONVERSOR(ImportarTraDeClipPRNPlataforma)
    OSTREL_EXPORTACION_CONVERSOR(ImportarTraDeClipPRNSubrasante)
    OSTREL_EXPORTACION_CONVERSOR(ImportarPerDeClip)
};

class CConversorTundrel : public CConversor {
public:
    CConversorTundrel() : CConversor("Tundrel.dll") {}
    OSTREL_EXPORTACION_CONVERSOR(ImportarEjeDeInroads)
    OSTREL_EXPORTACION_CONVERSOR(ImportarRasDeInroads)
    OSTREL_EXPORTACION_CONVERSOR(ImportarTraDeInroads)
};

class CConversorVaskor : public CConversor {
public:
    CConversorVaskor() : CConversor("Vaskor.dll") {}
    OSTREL_EXPORTACION_CONVERSOR(ImportarPerDeISpol)
    OSTREL_EXPORTACION_CONVERSOR(ImportarEjeDeIspolAli)
    OSTREL_EXPORTACION_CONVERSOR(ImportarRasDeIspolLsr)
};

class CConversorMerdix : public CConversor {
public:
    CConversorMerdix() : CConversor("Merdix.dll") {}
    OSTREL_EXPORTACION_CONVERSOR(ImportarEjeDeLandXML)
    OSTREL_EXPORTACION_CONVERSOR(ImportarRasDeLandXML)
    OSTREL_EXPORTACION_CONVERSOR(ImportarTraDeLandXML)
    OSTREL_EXPORTACION_CONVERSOR(ImportarSupDeLandXML)
};

class CConversorSolkan : public CConversor {
public:
    CConversorSolkan() : CConversor("Solkan.dll") {}
    OSTREL_EXPORTACION_CONVERSOR(ExportaPuntosConComas)
    OSTREL_EXPORTACION_CONVERSOR(ExportaPuntosConTabulador)
    OSTREL_EXPORTACION_CONVERSOR(ExportaPuntosConEspacios)
    OSTREL_EXPORTACION_CONVERSOR(ImportarPuntos)
};

#undef OSTREL_EXPORTACION_CONVERSOR
