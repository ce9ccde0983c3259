#pragma once
// A number typed into a road dialog's field, read whole or refused.
#include "app/Validacion.h"
#include "platform/Dialog.h"

// 1 when `texto`, typed into control `id` of `dialogo`, reads whole as a
// number within the inclusive limits (SIN_LIMITE_REAL: none), and its value
// in `valor` when given; else 0 after the warning of ValidarCampoNumerico,
// the cursor back in the field and `valor` left alone.
int CampoRealValido(CDialog* dialogo, int id, const char* texto, double* valor = nullptr,
                    double minimo = SIN_LIMITE_REAL, double maximo = SIN_LIMITE_REAL);
