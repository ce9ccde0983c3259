#include "drivers/sorvel/CEquipoDlg.h"

#include "compartido/FicheroConfeq.h"
#include "drivers/common/AvisoConfeq.h"
#include "drivers/common/PuertoSerie.h"
#include "drivers/sorvel/Sorvel.h"
#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"

using namespace ostrel::drivers;

namespace {

const char* const AVISO_SIN_ESCRITURA =
    "No se pueden guardar los ajustes del equipo en el fichero confeq.dat. No se ha enviado nada al equipo.";

} // namespace

CEquipoDlg::CEquipoDlg() : CDialog(IDD_EQUIPO) {}

void CEquipoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_INFRARROJO_BAJA, m_tipo);
    DDX_Check(dx, IDC_PUNTERO_LASER, m_laser);
}

BOOL CEquipoDlg::OnInitDialog()
{
    int laser = 0;
    // Without its two values the dialog has nothing to show: it says why and
    // closes as cancelled, the file as it was.
    LecturaConfeq lectura;
    if (!LeerFicheroConfeq(&m_tipo, &laser, &lectura)) {
        AfxMessageBox(AvisoConfeq(lectura).c_str(), MB_OK | MB_ICONHAND);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_laser = laser == 1;
    return CDialog::OnInitDialog();
}

void CEquipoDlg::OnOK()
{
    // A type the group does not show stays as the file had it.
    const int tipoLeido = m_tipo;
    // The instrument and the file take a moment: the wait cursor shows it.
    BeginWaitCursor();
    if (!UpdateData(TRUE)) {
        EndWaitCursor();
        return;
    }
    if (m_tipo < 0)
        m_tipo = tipoLeido;
    // The file first: unwritten, the settings would come back as they were
    // while the instrument kept the new ones. Nothing is sent then, and the
    // dialog stays for another try or a cancel.
    const int laser = m_laser ? 1 : 0;
    if (!EscribirFicheroConfeq(&m_tipo, &laser)) {
        EndWaitCursor();
        AfxMessageBox(AVISO_SIN_ESCRITURA, MB_OK | MB_ICONHAND);
        return;
    }
    EscribirBytes(m_laser ? "SET/36/1\r" : "SET/36/0\r", 9);
    FijarTipoMedida(m_tipo);
    EndWaitCursor();
    EndDialog(IDOK);
}
