#pragma once
// The stake-out maps load the project through the project-data loader. A
// fixture that opens them lets the loader's notice, which closes by itself,
// open as often as it comes, and puts the program's default codes library
// where the program folder has it, so that a project without a library of
// its own loads without the reader's message about it.
#include <cstdio>
#include <string>

#include "app/CarpetasPrograma.h"
#include "datamgmt/CBrenzcadLeyendoDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/TestFolders.h"

namespace ostrel::testing {

class CargaMapas {
public:
    explicit CargaMapas(ScriptedDialogs& dialogos) : idiomaAntes(CarpetaMslIdioma)
    {
        dialogos.Allow(IDD_LEYENDO, nullptr);
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s",
                      (SourceFolder() + "/resources/Msl/es/").c_str());
    }
    ~CargaMapas() { std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", idiomaAntes.c_str()); }
    CargaMapas(const CargaMapas&) = delete;
    CargaMapas& operator=(const CargaMapas&) = delete;

private:
    std::string idiomaAntes;
};

} // namespace ostrel::testing
