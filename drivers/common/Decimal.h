#pragma once
// Reading numbers out of instrument replies: leading blanks, a sign, digits,
// a point and digits; whatever follows (a unit, the next field) ends it.
// Unlike strtod, no exponent, hexadecimal or "inf" is ever taken from a reply.

namespace ostrel::drivers {

inline double LeerDecimal(const char* texto)
{
    while (*texto == ' ')
        ++texto;
    double signo = 1;
    if (*texto == '-' || *texto == '+')
        signo = *texto++ == '-' ? -1 : 1;
    double valor = 0;
    for (; *texto >= '0' && *texto <= '9'; ++texto)
        valor = valor * 10 + (*texto - '0');
    if (*texto == '.') {
        double escala = 0.1;
        for (++texto; *texto >= '0' && *texto <= '9'; ++texto, escala /= 10)
            valor += (*texto - '0') * escala;
    }
    return signo * valor;
}

} // namespace ostrel::drivers
