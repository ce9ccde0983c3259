#pragma once
// The WMS settings of the configuration, whole. The configuration record
// keeps its layout, whose text fields for the server address, reference
// system, layers and image format hold only their first 32 characters (33
// for the format), too few for a real server's address; the full texts are
// stored beside the record, in the file "configwms.ini" in the folder of the
// configuration file, one "name=value" line each (Windows-1252). A full text
// counts only while the record's field still holds its beginning, so a
// record written without this file by an older program is taken as it is.
#include "app/Configuracion.h"

struct ConfiguracionWMS_t {
    char url[512];
    char src[128];
    char capas[257];
    char formato[128];
    double minX;
    double minY;
    double maxX;
    double maxY;
};

// The settings of `configuracion`, each text completed from the file beside
// it when that file holds it whole.
void LeerConfiguracionWMS(const Configuracion_t& configuracion, ConfiguracionWMS_t* wms);

// Puts the settings into the record (texts cut to its fields) and writes the
// full texts beside it; the caller then writes the record. 0 when the file
// could not be written.
int GuardarConfiguracionWMS(Configuracion_t* configuracion, const ConfiguracionWMS_t& wms);

// The path of the file of full texts.
void RutaConfiguracionWMS(char* destino, int tamano);
