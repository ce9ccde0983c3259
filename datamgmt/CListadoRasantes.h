#pragma once
// The grid listing of a vertical alignment: chainage, elevation, curve
// parameter, tangent and mid-ordinate of each vertex. Changes made in the
// grid are never written; a row can be opened in the record editor.
#include "app/Vector.h"
#include "data/FicheroRasante.h"
#include "datamgmt/BucleEdicionListado.h"
#include "datamgmt/CListadoElementos.h"

class CWnd;

class CListadoRasantes : public CListadoElementos {
public:
    CListadoRasantes();
    explicit CListadoRasantes(const char* ruta);

    void LeerFichero();
    void Mostrar(int mostrar);

    void BorrarRegistro(int registro) override;
    void ModificarCampo(int registro, int columna, const char* texto) override;
    void AnadirRegistro() override;
    void EditarCampo(int registro, int valor) override;
    bool TieneRegistros() override;

    Vector<Ras_t> Registros;
    Vector<Campo> Columnas;
    CTabvix Rejilla;
    char RutaFichero[256];
    int FilaEditada = -1;
    unsigned char EdicionPedida = 0;

private:
    void DefinirColumnas();
};

// The listing of the vertical alignment with its edit loop: `editor` opens
// the record editor on the file at the row the user asks for.
void ListadoRasantesConEditor(const char* ruta, const EditorFilaListado& editor);
// The same loop with the vertical-alignment record editor as the editor.
void ListadoRasantesConEditor(CWnd* padre, const char* ruta);
