#pragma once
// The text of a map-server failure as the WMS dialogs and the map item show it.
#include <string>

#include "exchange/ClienteWMS.h"

// "WMS Error : <code>", and on the next line what failed in words when a
// download did (no such server, no answer, the server's HTTP status, an
// answer that is no image), so that the user knows what to check.
std::string TextoErrorWMS(const ClienteWMS& cliente);
