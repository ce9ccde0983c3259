#pragma once
// The framework's controls. GetDlgItem answers a control no object is bound
// to as an object of its kind's class (an edit as CEdit, a check box as
// CButton, ...), so the system's casts of its answer are valid.
#include "platform/CBitmapButton.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CProgressCtrl.h"
#include "platform/CStatic.h"
#include "platform/CTreeCtrl.h"
