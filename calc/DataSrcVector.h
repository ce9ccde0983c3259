#pragma once
// What a list view needs of a table of records: its columns, its rows as
// texts, and the commands to add, edit, delete and copy a row. Texts stay
// valid while the table is unchanged.

class DataSrcVector {
public:
    virtual ~DataSrcVector() = default;

    virtual int NumCampos() = 0;
    virtual const char* NombreCampo(int campo) = 0;
    virtual const char* TituloCampo(int campo) = 0;
    virtual double AnchoCampo(int campo) = 0;  // share of the view's width
    virtual int NumRegistros() = 0;
    virtual const char* ValorCampo(int registro, int campo) = 0;
    virtual const char* TextoCampo(int registro, int campo) = 0;
    virtual int AnadirRegistro() = 0;
    virtual int EditarRegistro(int registro) = 0;
    virtual int EliminarRegistro(int registro) = 0;
    virtual int DuplicarRegistro(int registro) = 0;
};
