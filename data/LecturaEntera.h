#pragma once
// Whether a data file read whole into memory may be written back over the
// file. A read that failed part-way (the disk, no memory), or one that
// passed over a record line it could not take, leaves fewer records in
// memory than the file holds, and writing those back would replace the file
// with them: the records that memory lacks would be lost.
// A file that is not there, or holds no records, reads whole.
#include <string>

#include "data/LineasNoLeidas.h"
#include "data/RegistrosFichero.h"
#include "platform/FileStamp.h"

class LecturaEntera {
public:
    // After the reader of the whole file at `ruta` answered `leido`
    // (positive: it read the file). Readers that also answer 0 for a file
    // without records are believed when `contar` finds none in it (-1 when
    // the file cannot be read). The first read that is not whole is told to
    // the user, naming the file. Answers whether the read was whole.
    int Anotar(int leido, const char* ruta, int (*contar)(const char*) = ContarRegistros);
    // The same for a reader that also names the record lines it could not
    // take and passed over: what memory holds would drop them, so the file
    // is not whole, and the user is told the file and every line, in one
    // message (the count and the first ones when there are many).
    int AnotarLectura(int leido, const LineasNoLeidas& noLeidas, const char* ruta,
                      int (*contar)(const char*) = ContarRegistros);
    // Reads through `leer(LineasNoLeidas&)`, a reader that notes the lines
    // it passed over, and notes the read as AnotarLectura does.
    template <class Lector>
    int Leer(Lector&& leer, const char* ruta, int (*contar)(const char*) = ContarRegistros)
    {
        LineasNoLeidas noLeidas;
        const int leido = leer(noLeidas);
        return AnotarLectura(leido, noLeidas, ruta, contar);
    }
    // A record read or added after the reading found no storage in memory.
    void Perder() { entera = 0; }
    // 1 while what memory holds may replace the file.
    int Entera() const { return entera; }

    // 1 while the file still is what was read: nothing else has written it
    // since. A rewrite from memory asks this first, so that another
    // program's change is never overwritten without the user's word.
    int SinCambios() const;
    // For a window that writes back what it read when it closes: 1 when
    // what memory holds may replace the file now. It was read whole, and
    // nothing else has written it since, or the user, told so, gives up
    // that other change.
    int PuedeReescribir() const;
    // This program has written the file: what it holds now counts as read.
    void Renovar();
    // Runs `anadir`, this program's own append to the file: when the file
    // was still as read before it, it counts as read after it too.
    template <class Anadir>
    int AnadirPropio(Anadir&& anadir)
    {
        const int comoLeido = SinCambios();
        const int hecho = anadir();
        if (hecho > 0 && comoLeido)
            Renovar();
        return hecho;
    }

private:
    int entera = 1;
    // What the file was when read; no version taken, no judgement.
    std::string rutaLeida;
    ostrel::platform::FileVersion version;
    bool conVersion = false;
};
