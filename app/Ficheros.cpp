/*
 * Opens, probes and deletes files through the platform layer. Failure comes back as null or 0,
 * except for a mandatory file, whose absence ends the program.
 */
#include "app/Ficheros.h"

#include <string>

#include "app/Formato.h"
#include "platform/Exit.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

std::FILE* AbrirFicheroObligatorio(const char* ruta)
{
    std::FILE* f = nullptr;
    if (ruta != nullptr && ruta[0] != '\0')
        f = ostrel::platform::OpenFile(ruta, "r");
    if (f == nullptr) {
        const std::string texto = FormatearTexto("ERROR FATAL: Archivo %s no encontrado", ruta ? ruta : "");
        AfxMessageBox(texto.c_str(), MB_OK);
        ostrel::platform::ExitProcess(1);
    }
    return f;
}

int ComprobarFichero(const char* ruta)
{
    // The handle is a temporary, so it lasts only for this statement.
    return ostrel::platform::FileHandle(ruta, "rb") ? 1 : 0;
}

std::FILE* AbrirFicheroEscritura(const char* ruta)
{
    if (ruta == nullptr || ruta[0] == '\0')
        return nullptr;
    return ostrel::platform::OpenFile(ruta, "w");
}

// Accepts null, so the result of a failed open can be passed on unchecked.
void CerrarFichero(std::FILE* fichero)
{
    if (fichero != nullptr)
        std::fclose(fichero);
}

int EliminarFichero(const char* ruta)
{
    return ruta != nullptr && ostrel::platform::RemoveFile(ruta) ? 1 : 0;
}
