#pragma once
// The text to look for in the grid's search column.
#include <string>

#include "platform/Dialog.h"

namespace tabvix {

class CBuscarDlg : public CDialog {
public:
    CBuscarDlg(const std::string& columna, CWnd* padre);
    BOOL OnInitDialog() override;
    void OnOK() override;
    const std::string& Texto() const { return texto; }

private:
    std::string columna;
    std::string texto;
};

} // namespace tabvix
