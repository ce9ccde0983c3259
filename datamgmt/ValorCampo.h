#pragma once
// The number typed into an edit of the record editors. An empty or
// non-numeric text is refused with the field warning, so that a field left
// blank never turns into a stored 0.

// 1 with the value when the text is a real number; else 0 after the warning.
int LeerValorCampo(const char* texto, double& valor);
