// A library with plain exported entries, as a driver library has.
extern "C" int Suma(int a, int b)
{
    return a + b;
}

extern "C" int Contador()
{
    static int calls = 0;
    return ++calls;
}

// Exported only under its decorated C++ name, as some drivers export entries:
// a look-up by the plain name must not find it.
int Enviar(char* text)
{
    return text != nullptr;
}
