// The sun's azimuth: Julian days against published values, the calendar's
// January/February rule, and azimuths against an independent computation
// (the NOAA general solar position formulas, written here from their
// published series, not from our code).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/Clock.h"
#include "roadwork/AzimutSolar.h"

namespace {

// Checks the solar computation from the bottom up: first the Julian day, then the sidereal time,
// then the azimuth for a given date, and last the azimuth for the clock's date.
// JulianoIndependiente and AzimutNoaa supply the reference values and call nothing under test, so
// a mistake there can't cancel out here. Angles inside the reference are in degrees and hours are
// UT, while the tested azimuths come in gon. The last test swaps the installed clock and must hand
// it back.
constexpr double RAD = 3.141592653589793 / 180.0;

// Julian day by the Fliegel - Van Flandern integer formula, plus the hour.
double JulianoIndependiente(int anio, int mes, int dia, double hora)
{
    // 1 for January and February, 0 from March on. The year is thus counted from March, which puts
    // the leap day at its end.
    const long a = (14 - mes) / 12;
    const long y = anio + 4800 - a;
    const long m = mes + 12 * a - 3;
    // The divisions must stay in integers, since their truncation places the month lengths and
    // leap days. For 1 January 2000, a = 1, y = 6799 and m = 10, so the sum is 1 + 306 + 2481635 +
    // 1699 - 67 + 16 - 32045 = 2451545.
    const long jdn = dia + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    // The integer day number belongs to noon, so half a day is taken off to count the hour from
    // midnight.
    return static_cast<double>(jdn) - 0.5 + hora / 24.0;
}


TEST(AzimutSolar, JulianDaysOfPublishedDates)
{
    struct {
        int dia, mes, anio;
        double hora, jd;
        const char* fuente;
    } casos[] = {
        {1, 1, 2000, 12.0, 2451545.0, "J2000.0"},
        {27, 1, 1987, 0.0, 2446822.5, "almanac example, January"},
        {19, 6, 1987, 12.0, 2446966.0, "almanac example, June"},
        {1, 1, 1988, 0.0, 2447161.5, "almanac example, new year"},
        {10, 4, 1987, 0.0, 2446895.5, "almanac example, sidereal time"},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(CalcularDiaJuliano(c.dia, c.mes, c.anio, c.hora), c.jd) << c.fuente;
}

TEST(AzimutSolar, MarchFollowsFebruaryByOneDay)
{
    // March keeps its month number; February counts as month 14 of the year before.
    EXPECT_DOUBLE_EQ(CalcularDiaJuliano(1, 3, 2026, 10.0) - CalcularDiaJuliano(28, 2, 2026, 10.0), 1.0);
    // 29 February lies between the two dates, hence two days.
    EXPECT_DOUBLE_EQ(CalcularDiaJuliano(1, 3, 2024, 10.0) - CalcularDiaJuliano(28, 2, 2024, 10.0), 2.0)
        << "2024 is a leap year";
    // January is reckoned with the year before, so the change of year must not leave a gap.
    EXPECT_DOUBLE_EQ(CalcularDiaJuliano(1, 1, 2026, 0.0) - CalcularDiaJuliano(31, 12, 2025, 0.0), 1.0);
    // Every month of the century against the integer formula.
    for (int anio = 1901; anio <= 2099; anio += 7)
        for (int mes = 1; mes <= 12; ++mes)
            for (int dia : {1, 28})
                ASSERT_DOUBLE_EQ(CalcularDiaJuliano(dia, mes, anio, 6.0), JulianoIndependiente(anio, mes, dia, 6.0))
                    << dia << "/" << mes << "/" << anio;
}

// The first fmod can leave a negative angle; adding 360 and reducing again brings it into 0 to
// 360.
TEST(AzimutSolar, GreenwichSiderealTimeOfAPublishedExample)
{
    // 1987 April 10, 0h UT: 13h10m46.3668s = 197.693195 degrees.
    EXPECT_NEAR(std::fmod(std::fmod(CalcularTiempoSidereo(2446895.5), 360.0) + 360.0, 360.0), 197.693195, 1e-5);
}

// Independent: the NOAA solar calculator's formulas (Julian-century series
// with the eccentricity, the apparent longitude and the equation of time),
// good to about 0.01 degree; the hour angle from the true solar time.
double AzimutNoaa(double latitud, double longitud, double jd, double horaUT)
{
    auto s = [](double g) { return std::sin(g * RAD); };
    auto c = [](double g) { return std::cos(g * RAD); };
    // Julian centuries since J2000.0, the variable of the series below.
    const double t = (jd - 2451545.0) / 36525.0;
    const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centro = s(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) + s(2 * m) * (0.019993 - 0.000101 * t)
                          + s(3 * m) * 0.000289;
    const double aparente = l0 + centro - 0.00569 - 0.00478 * s(125.04 - 1934.136 * t);
    // Degrees, minutes and seconds nested by divisions by 60: at t = 0 the first part is 23 + (26
    // + 21.448 / 60) / 60 = 23.43929 degrees.
    const double oblicuidad = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60
                              + 0.00256 * c(125.04 - 1934.136 * t);
    const double declinacion = std::asin(s(oblicuidad) * s(aparente)) / RAD;
    const double y = std::pow(std::tan(oblicuidad / 2 * RAD), 2);
    // The series gives radians; 4 / RAD turns them into minutes of time, at 4 minutes per degree.
    const double ecuacionTiempo = 4 / RAD
                                  * (y * s(2 * l0) - 2 * e * s(m) + 4 * e * y * s(m) * c(2 * l0)
                                     - 0.5 * y * y * s(4 * l0) - 1.25 * e * e * s(2 * m));
    // True solar time in minutes. The added 1440 keeps the dividend positive for west longitudes,
    // which take off up to 720.
    const double solar = std::fmod(horaUT * 60 + ecuacionTiempo + 4 * longitud + 1440.0, 1440.0);
    // Solar noon, 720 minutes, gives 0; the morning is negative and the afternoon positive.
    const double h = solar / 4 < 0 ? solar / 4 + 180 : solar / 4 - 180;
    const double cenit = std::acos(s(latitud) * s(declinacion) + c(latitud) * c(declinacion) * c(h)) / RAD;
    const double a = std::acos((s(latitud) * c(cenit) - s(declinacion)) / (c(latitud) * s(cenit))) / RAD;
    // The arc cosine can't tell east from west, so the hour angle decides: a = 30 means 210
    // degrees in the afternoon and 150 in the morning.
    return h > 0 ? std::fmod(a + 180, 360.0) : std::fmod(540 - a, 360.0);
}

TEST(AzimutSolar, AzimuthAgreesWithAnIndependentFormula)
{
    struct {
        const char* lugar;
        double latitud, longitud;
        int dia, mes, anio;
        double hora;
    } casos[] = {
        {"Madrid, winter morning", 40.4168, -3.7038, 15, 1, 2026, 9.5},
        {"Madrid, summer afternoon", 40.4168, -3.7038, 21, 6, 2026, 16.0},
        {"Sevilla, equinox morning", 37.3891, -5.9845, 20, 3, 2026, 8.0},
        {"Oviedo, autumn evening", 43.3614, -5.8494, 10, 10, 2026, 17.0},
        {"Tokyo, east longitude, morning", 35.6762, 139.6503, 5, 5, 2026, 0.5},
        {"Sydney, southern winter, afternoon", -33.8688, 151.2093, 15, 7, 2026, 5.0},
        {"Quito, near the equator, morning", -0.1807, -78.4678, 1, 3, 2026, 13.5},
        {"Madrid, 28 February", 40.4168, -3.7038, 28, 2, 2026, 10.0},
    };
    for (const auto& c : casos) {
        const double gon = CalcularAzimutSolarFecha(c.latitud, c.longitud, c.dia, c.mes, c.anio, c.hora);
        const double jd = JulianoIndependiente(c.anio, c.mes, c.dia, c.hora);
        const double grados = AzimutNoaa(c.latitud, c.longitud, jd, c.hora);
        // Apparent against geometric position: within 0.02 gon.
        EXPECT_NEAR(gon, grados * 400.0 / 360.0, 0.02) << c.lugar;
        EXPECT_GE(gon, 0.0) << c.lugar;
        EXPECT_LT(gon, 400.0) << c.lugar;
    }
}

TEST(AzimutSolar, TodaysDateComesFromTheClock)
{
    struct {
        std::int64_t medianoche;
        int dia, mes;
    } fechas[] = {{1772323200000, 1, 3}, {1772236800000, 28, 2}};
    for (const auto& f : fechas) {
        // One hour past midnight, unlike the 10.5 passed in: the date must come from the clock and
        // the hour from the argument.
        ostrel::platform::InstallClock(std::make_shared<ostrel::platform::ManualClock>(f.medianoche + 3600000));
        EXPECT_DOUBLE_EQ(CalcularAzimutSolar(4041.68, -370.38, "105000"),
                         CalcularAzimutSolarFecha(40.4168, -3.7038, f.dia, f.mes, 2026, 10.5))
            << "hundredths of a degree and hours times 10000, on " << f.dia << "/" << f.mes;
    }
    // Keeps the fixed date from reaching later tests; the checks above are EXPECTs, so a mismatch
    // still gets here.
    ostrel::platform::InstallClock(nullptr);
}

} // namespace
