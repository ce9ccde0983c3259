#pragma once
// The grid listing of an alignment table: one row per element start, read
// only; a row can be opened in the alignment editor.
#include "app/Vector.h"
#include "data/FicheroEje.h"
#include "datamgmt/CListadoElementos.h"

class CWnd;

class CListadoEjes : public CListadoElementos {
public:
    CListadoEjes();
    explicit CListadoEjes(const char* ruta);

    void LeerFichero();
    void Mostrar(int mostrar);
    // The element kind of row i as the grid shows it; the row's kind is set
    // to match (clothoid when it has a parameter, arc when it has a radius).
    const char* TextoTipoElemento(int i);

    void EditarCampo(int registro, int valor) override;
    bool TieneRegistros() override;

    Vector<Eje_t> Registros;
    Vector<Campo> Columnas;
    int FilaEditada = -1;
    unsigned char EdicionPedida = 0;
    CTabvix Rejilla;
    char RutaFichero[257];

private:
    void DefinirColumnas();
};

// The element length the grid shows for row i: the next row's chainage
// minus this one's, both taken at the millimetre as shown; "0.000" for the
// last row.
std::string TextoLongitudElemento(const Vector<Eje_t>& filas, int i);

// The listing of the alignment table with its edit loop: the alignment
// editor on the row the user asks for.
void ListadoEjesConEditor(CWnd* padre, const char* ruta);
