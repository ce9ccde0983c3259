#pragma once
// Programs of other makers that the exchange tests make their input with:
// DXF drawings with Debian's python3-ezdxf, JPEG images with cjpeg
// (libjpeg-turbo-progs). scripts/setup installs both; a test that needs one
// fails with the package's name when it is missing, never skips.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/TestFolders.h"

extern char** environ;

namespace prueba_intercambio {

// Runs the program with its arguments (no shell) and waits; its exit code,
// or -1 when it did not start. Its standard output goes into the file
// `salida` when one is named, and its errors with it when `errores` is set.
inline int EjecutarHacia(const std::vector<std::string>& argumentos, const std::string& salida, bool errores)
{
    std::vector<char*> argv;
    for (const std::string& a : argumentos)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    if (!salida.empty()) {
        posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errores)
            posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    }
    pid_t pid;
    const int arranque = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (arranque != 0)
        return -1;
    int estado = 0;
    if (waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado))
        return -1;
    return WEXITSTATUS(estado);
}

// The same; a quiet run sends its output nowhere.
inline int Ejecutar(const std::vector<std::string>& argumentos, bool callado = false)
{
    return EjecutarHacia(argumentos, callado ? "/dev/null" : "", true);
}

// Debian's interpreter, where python3-ezdxf installs its module.
constexpr const char* PYTHON_DEBIAN = "/usr/bin/python3";

inline ::testing::AssertionResult HayEzdxf()
{
    if (Ejecutar({PYTHON_DEBIAN, "-c", "import ezdxf"}, true) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "ezdxf is missing: install the Debian package python3-ezdxf (scripts/setup)";
}

inline ::testing::AssertionResult HayCjpeg()
{
    if (Ejecutar({"cjpeg", "-version"}, true) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cjpeg is missing: install the Debian package libjpeg-turbo-progs (scripts/setup)";
}

// The test drawings of dibujos_dxf.py, written into `carpeta`.
inline ::testing::AssertionResult HacerDibujosDXF(const std::string& carpeta)
{
    if (::testing::AssertionResult hay = HayEzdxf(); !hay)
        return hay;
    if (Ejecutar({PYTHON_DEBIAN, ostrel::testing::SourceFolder() + "/tests/exchange/dibujos_dxf.py", carpeta}) != 0)
        return ::testing::AssertionFailure() << "dibujos_dxf.py failed";
    return ::testing::AssertionSuccess();
}

// A JPEG made by cjpeg from a PPM (colour) or PGM (grey) image.
inline ::testing::AssertionResult HacerJPEG(const std::string& entrada, const std::string& salida,
                                            const std::vector<std::string>& opciones = {})
{
    if (::testing::AssertionResult hay = HayCjpeg(); !hay)
        return hay;
    std::vector<std::string> argumentos{"cjpeg", "-quality", "95"};
    argumentos.insert(argumentos.end(), opciones.begin(), opciones.end());
    argumentos.insert(argumentos.end(), {"-outfile", salida, entrada});
    if (Ejecutar(argumentos) != 0)
        return ::testing::AssertionFailure() << "cjpeg failed on " << entrada;
    return ::testing::AssertionSuccess();
}

} // namespace prueba_intercambio
