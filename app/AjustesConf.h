#pragma once
// Settings kept one value each in the registry store: read when built (a
// missing value is created with its default; a number that does not read
// whole is told, naming the setting, and its default written in its place),
// written when assigned or, for texts, when read after a change or destroyed.
#include "app/ClaveConf.h"

// An integer setting; a minimum equal to the maximum means no limits.
class EnteroConf {
public:
    EnteroConf(const char* seccion, const char* nombre, int defecto, int minimo, int maximo);
    // Clamps to the limits and writes.
    EnteroConf& operator=(int valor);
    // The value clamped to the limits; a stored value outside them is kept.
    operator int() const;

private:
    int Valor;
    int Defecto;
    int Minimo;
    int Maximo;
    ClaveConf Clave;
};

class RealConf {
public:
    RealConf(const char* seccion, const char* nombre, double defecto, double minimo, double maximo);
    RealConf& operator=(double valor);
    operator double() const;

private:
    double Valor;
    double Defecto;
    double Minimo;
    double Maximo;
    ClaveConf Clave;
};

// A text setting of at most 999 characters.
class StrConf {
public:
    // `defecto` may be null (an empty default); it must outlive the setting.
    StrConf(const char* seccion, const char* nombre, const char* defecto);
    StrConf(const StrConf&) = delete;
    StrConf& operator=(const StrConf&) = delete;
    virtual ~StrConf();

    // The text for the caller to change in place; written at the next read
    // or at destruction.
    char* Texto();
    // Writes a changed text first.
    operator const char*();

protected:
    char TextoAjuste[1000];
    const char* Defecto;
    int Modificado = 0;
    ClaveConf Clave;
};

// A layer name: kept in the store without the common layer prefix of section
// "General", and in memory with it.
class CapaConf : public StrConf {
public:
    CapaConf(const char* seccion, const char* nombre, const char* defecto);
    ~CapaConf() override;
};
