#pragma once
// Shared set-up of the file-reader fuzz targets: each input becomes a file in
// a private folder and is read by the reader as the program reads it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CBrenzCAD;
class Superficie;

namespace fuzz {

// Run once before the first input (from LLVMFuzzerInitialize): loads the catalogues (the readers' messages need them), answers every
// message box with its default button and sends an exit back as an error.
void Preparar();

// Writes the input as the whole content of a file named `nombre` in the
// target's private folder; answers its path.
std::string EscribirEntrada(const char* nombre, const uint8_t* datos, std::size_t tamano);

// The private folder, ending in '/'.
const std::string& Carpeta();

// A points file named `nombre` (its extension picks the parser) read into a
// list and record by record, as the editors and the record layer read it.
void LeerPuntos(const char* nombre, const uint8_t* datos, std::size_t tamano);

// Elevations and a profile asked of a surface read from an input, at its
// first point, between its first and last, and along the line joining them.
void ConsultarSuperficie(Superficie& superficie);

// A drawing window without a control, its pictures made off screen: small,
// so that each input pays little for them.
std::unique_ptr<CBrenzCAD> NuevaVentana();

// A window shows what was loaded into it: zoomed to its extent and drawn.
void MostrarDibujo(CBrenzCAD& ventana);

} // namespace fuzz
