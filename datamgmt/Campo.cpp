/*
 * Holds the description of a grid column and turns a list of columns into the single text the grid
 * receives.
 */
#include "datamgmt/Campo.h"

#include "data/LineasFichero.h"

Campo::Campo() : Campo("", 0, 1, 0, 0, 0, 0, 0) {}

Campo::Campo(const char* titulo, int tipoCelda, int tipoValor, int decimales, int editable, int opcion5,
             int opcion6, int opcion7)
    : TipoCelda(tipoCelda), TipoValor(tipoValor), Decimales(decimales), Editable(editable), Opcion5(opcion5),
      Opcion6(opcion6), Opcion7(opcion7)
{
    CopiarTexto(Titulo, titulo, sizeof Titulo - 1);
}

void ConstruirDescripcionCampos(const Vector<Campo>& columnas, std::string& texto)
{
    texto.clear();
    for (int i = 0; i < columnas.NumElementos(); ++i) {
        const Campo& c = columnas[i];
        // Each column adds eight fields: title N with 0, 1, 3, 1, 0, 0, 0 gives N;0;1;3;1;0;0;0;
        // and so a semicolon inside a title would shift the fields after it.
        texto += c.Titulo;
        texto += ';';
        for (int valor : {c.TipoCelda, c.TipoValor, c.Decimales, c.Editable, c.Opcion5, c.Opcion6, c.Opcion7})
            texto += std::to_string(valor) + ';';
    }
}
