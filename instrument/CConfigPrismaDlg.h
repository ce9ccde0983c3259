#pragma once
// "Configuración Prisma": the prism constant of the configuration and the
// list of pole heights that the measuring dialogs offer, kept in "jalon.dat"
// beside the program, one height in metres a line.
#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/LecturaEntera.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_CONFIG_PRISMA = 263;
constexpr int IDC_CP_GRUPO_JALON = 1105;
constexpr int IDC_CP_NUEVA_ALTURA = 1426;
constexpr int IDC_CP_LISTA = 1427;
constexpr int IDC_CP_INSERTAR = 1612;
constexpr int IDC_CP_BORRAR = 1428;
constexpr int IDC_CP_ETIQUETA_VALOR = 1106;
constexpr int IDC_CP_CONSTANTE = 1430;
constexpr int IDC_CP_METROS = 1327;
constexpr int IDC_CP_AVISO_TOPCON = 1362;

class CConfigPrismaDlg : public CDialogoBRENZO {
public:
    explicit CConfigPrismaDlg(CWnd* padre = nullptr);

    void LeerJalones();
    // 0 after the error box when the file could not be written.
    int GuardarJalones();
    void RellenarLista();

    BOOL OnInitDialog() override;
    void OnOK() override;

    VectorOrdenable<double> Jalones{128};
    // Whether Jalones holds every height of the file: the accept button
    // writes the list back only then.
    LecturaEntera JalonesEnteros;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnInsertar();
    void OnBorrar();

    CListBox lista;
    CString nuevaAltura;
    CString constante;

    DECLARE_MESSAGE_MAP()
};

// The pole height typed adds to `jalones`, kept ascending, unless it is
// already there; an empty text adds 0. 0 after the warning for a text that
// is no number or a height no pole has (app/LimitesAltura.h).
int InsertarJalon(VectorOrdenable<double>& jalones, const char* texto);

// Rewrites "jalon.dat" in the program folder with one "%0.3lf" line a height;
// the old file stays whole when that fails (answer 0).
int EscribirFicheroJalones(const Vector<double>& jalones);

// True when the Topcon drivers' reminder applies to the driver file named.
bool AvisoPrismaTopcon(const char* estacion);
