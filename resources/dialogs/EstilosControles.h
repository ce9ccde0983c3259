// The control styles the dialog templates share, by what the control is for.
#pragma once

#include "platform/DialogTemplate.h"

// Edits: a text, a number (right-aligned), and read-only values.
constexpr DWORD EDICION_TEXTO = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD EDICION_NUMERO = EDICION_TEXTO | ES_RIGHT;
constexpr DWORD EDICION_LECTURA = WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD EDICION_LECTURA_NUMERO = WS_BORDER | ES_READONLY | ES_RIGHT;
constexpr DWORD EDICION_LECTURA_NUMERO_LARGO = EDICION_LECTURA | ES_RIGHT;

// Combo boxes: one that takes a typed value, one that only offers its list.
constexpr DWORD COMBO_EDITABLE = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD COMBO_LISTA = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Static texts: labels, and boxed values.
constexpr DWORD ETIQUETA = SS_LEFT;
constexpr DWORD ETIQUETA_DERECHA = SS_RIGHT;
constexpr DWORD VALOR_DERECHA = SS_RIGHT | WS_BORDER;
constexpr DWORD VALOR_CENTRADO = SS_CENTER | WS_BORDER;

// Buttons and check boxes.
constexpr DWORD CON_TABULADOR = WS_TABSTOP;
constexpr DWORD PRIMERO_DEL_GRUPO = WS_GROUP | WS_TABSTOP;
constexpr DWORD APAGADO = WS_TABSTOP | WS_DISABLED;
constexpr DWORD CASILLA_AUTOMATICA = BS_AUTOCHECKBOX | WS_TABSTOP;

// A report list with one selected row that stays shown.
constexpr DWORD LISTA_INFORME = WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;

// A control the template keeps but never shows.
constexpr bool OCULTO = true;
