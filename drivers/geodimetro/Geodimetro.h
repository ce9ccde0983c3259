#pragma once
// What the Geodimeter label libraries share: the reply lines and the prompt,
// the labels read out of a line, the label commands and the horizontal distance.

namespace ostrel::drivers::geodimetro {

constexpr int LIMITE_LINEA = 80;
// The lines of a reply that are looked at; room for all of them with their ends.
constexpr int MAXIMO_LINEAS = 8;
constexpr int LIMITE_RESPUESTA = MAXIMO_LINEAS * (LIMITE_LINEA + 2);

// The reply lines of one exchange in order, each with its line end as it
// came (CR, LF or CR LF; none for a line the prompt ends), as a line read up
// to its LF keeps it; the prompt is not one of them.
struct LineasRespuesta {
    char linea[MAXIMO_LINEAS][LIMITE_LINEA + 3];
    int cuantas;
};

// The reply to a measuring request, its lines up to the prompt ">" that ends
// it, read as one reply to a data request (PuertoSerie.h), so that a reply
// that came after its time-out is never taken for this one. 0 when it did
// not come whole within `segundos` or a line is LIMITE_LINEA characters or longer.
int LeerRespuestaMedida(LineasRespuesta* lineas, int segundos);
// The prompt ">" that ends every exchange; 0 when it did not come in time.
int EsperarIndicador(int segundos);

// The value of label `etiqueta` in `linea`: its number and "=" where no other
// digit goes before it (so label 7 is never read out of 17 or 27). false when
// the line does not carry it or its value holds no digit.
bool ValorEtiqueta(const char* linea, const char* etiqueta, double* valor);

// Writes "WG,<etiqueta>=<valor>" with the value as "%08.4lf" and CR LF; 0 when not written.
int EscribirEtiqueta(int etiqueta, double valor);

// The circle to set, brought into 0..400 gon from below.
double CirculoPositivo(double horizontal);

// The horizontal distance of a slope distance at zenith angle `vertical`
// (gon), with the value of pi the library has always used.
double DistanciaReducida(double vertical, double inclinada, double pi);

} // namespace ostrel::drivers::geodimetro
