#pragma once
// Records the message boxes shown while it lives, answering each with OK.
#include <string>
#include <vector>

#include "platform/MessageBox.h"

class CajasRegistradas {
public:
    CajasRegistradas()
    {
        ostrel::platform::SetMessageBoxResponder([this](const ostrel::platform::MessageBoxRequest& r) {
            textos.push_back(r.text);
            titulos.push_back(r.caption);
            tipos.push_back(r.type);
            return IDOK;
        });
    }
    ~CajasRegistradas() { ostrel::platform::SetMessageBoxResponder(nullptr); }

    std::vector<std::string> textos;
    std::vector<std::string> titulos;
    std::vector<UINT> tipos;
};
