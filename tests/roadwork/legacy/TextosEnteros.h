#pragma once
// What an older stake-out screen tells the rod person shows whole: every
// line of its guidance and target texts, its status line and its station
// line, as the desktop shows them.
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/legacy/CMarcoReplanteo.h"

inline void EsperarTextosEnteros(ostrel::testing::DialogDriver& d, std::initializer_list<int> textos)
{
    const auto esperar = [&](int id) {
        EXPECT_EQ(d.TextNotShown(id), "") << "control " << id << " of dialog " << d.TemplateId() << " reads \""
                                          << d.Text(id) << "\"";
    };
    esperar(IDC_MR_LINEA_ESTADO);
    esperar(IDC_MR_ESTACION);
    for (int id : textos)
        esperar(id);
}
